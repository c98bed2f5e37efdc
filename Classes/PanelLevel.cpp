/*
 * Creates a level's settings panel and adds it to the level, using the level table for its z-order
 * and, on the tall screen, its place and squash; a level without a row still gets its panel.
 */
#include "PanelLevel.h"

#include "GameGlobals.h"
#include "LevelScenes.h"
#include "ScreenClassification.h"
#include "ScreenMetrics.h"
#include "SettingPanel.h"
#include "base/log.h"

namespace {

// Above everything a level draws, for a level the table does not place.
constexpr int kUnplacedPanelZ = 1000000;

}  // namespace

SettingPanel* PanelLevel::addSettingPanel() {
    SettingPanel* panel = SettingPanel::create(whichLevel);
    const Level* row = findLevel(whichLevel);
    if (!row) {
        tide::logMessage(tide::LogLevel::Error, "game",
                         "level %d is not in the level table; its settings panel stays unplaced", whichLevel);
        addChild(panel, kUnplacedPanelZ);
        return panel;
    }
    const PanelPlacement& place = row->panel;
    addChild(panel, place.z);
    if (screenClass.isIphone5) {
        panel->setScaleY(place.scaleY);
        // The shift is relative to the panel's own x, while y is absolute: a shiftX of 10 with PX
        // at 2 moves it 20 to the right.
        panel->setPosition(panel->getPositionX() + place.shiftX * PX(), place.y * PY());
    }
    return panel;
}
