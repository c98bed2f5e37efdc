// HairSalonViewConfig: the hair salon's layout, read from "HairSalonConfig.plist" so that
// artists can place the character's parts and several hundred hair strands without touching
// the program.
//
// The file's root dictionary holds two kinds of entries, each value written as decimal text:
//   a named object   name -> { PosX: x, PosY: y }
//   a numbered set   name -> { PosX: { "0": x0, "1": x1, ... }, PosY: { "0": y0, ... } }
// Items are found by the decimal text of their number, so an item stored as "007" is not
// item 7. Positions come back on the screen: (x·PX, y·PY).
//
// Start-up reads the file once; it is kept for the rest of the run. A missing file, object or
// set is logged and gives zero positions and counts; an item missing from an existing set
// reads as 0 for that coordinate, without a word (the count follows the x list alone).
#pragma once

#include <string>

#include "base/math.h"

class HairSalonViewConfig {
public:
    // Reads (or reads again) the layout file through the engine's file lookup.
    static void Initialize();

    static tide::Vec2 PositionOfObject(const std::string& name);

    // The number of strand roots of the front and back hair: the size of the set's x list.
    static int totalFrontHair();
    static int totalBackHair();
    static tide::Vec2 PositionOfFrontHair(int i);
    static tide::Vec2 PositionOfBackHair(int i);
};
