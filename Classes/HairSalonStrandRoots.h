// Where the salon shows the strand roots its layout file lists: the tall screen's corrections of
// each root, each tested on the position the one before left. `unitX` and `unitY` are the
// screen points of a design unit (PX and PY in the game), so the thresholds and moves are
// design units.
//
// Plain numbers over any point with x and y, so that the asset generator writes the file's roots
// where these corrections take them back onto her head, and draws them where the salon shows
// them.
#pragma once

namespace hair_salon {

// Front roots high on the screen move down (above 660, then above 780), and those far right
// move left (beyond 580).
template <class Point>
Point placedFrontRoot(Point root, float unitX = 1.0f, float unitY = 1.0f) {
    if (root.y > 660.0f * unitY) root.y -= 68.0f * unitY;
    if (root.y > 780.0f * unitY) root.y -= 10.0f * unitY;
    if (root.x > 580.0f * unitX) root.x -= 7.0f * unitX;
    return root;
}

// Back roots low on the screen move up (below 450), and high ones down (above 720 by more than
// those above 660).
template <class Point>
Point placedBackRoot(Point root, float unitY = 1.0f) {
    if (root.y < 450.0f * unitY) {
        root.y += 35.0f * unitY;
    } else if (root.y > 720.0f * unitY) {
        root.y -= 67.0f * unitY;
    } else if (root.y > 660.0f * unitY) {
        root.y -= 50.0f * unitY;
    }
    return root;
}

}  // namespace hair_salon
