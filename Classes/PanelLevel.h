// PanelLevel: a level screen, the kind of screen that carries the settings panel (see
// SettingPanel.h for how a level uses it). A level knows its own number, and puts its panel
// where its row of the level table (LevelScenes.h) says.
//
// Besides the touch lock, the scheduled callbacks and the actions every screen has, and which
// the panel stops before it leaves the level, a level offers the panel what must stay out of
// the picture its share button takes: the page arrows of a tool panel that has pages (the hair
// salon, the spa), or whole tool panels (the makeup and dress-up levels). The panel hides
// them just before it draws the level and puts them back right after.
#pragma once

#include <optional>

#include "ScreenLayer.h"

namespace tide {
class Node;
}

class SettingPanel;

class PanelLevel : public ScreenLayer {
public:
    // The level's number (1 hair salon, 2 spa, 3 makeup, 4 dress-up).
    const int whichLevel;

    // The arrows that page a level's tool panel and where the paging stands. After a capture
    // the panel shows them as the page asks: only the next arrow on the first page, only the
    // previous one on the last, both in between.
    struct ToolPageArrows {
        tide::Node* previous = nullptr;
        tide::Node* next = nullptr;
        int page = 1;
        int firstPage = 1;
        int lastPage = 1;
    };

    // The level's page arrows, for a level whose tools come in pages; none by default.
    virtual std::optional<ToolPageArrows> toolPageArrows() const { return std::nullopt; }

    // Hides (false) or shows again (true) the tool panels the shared picture leaves out: the
    // makeup level's allTooVisible(bool), the dress-up level's isallToolsVisible(bool) and its
    // "done" button. Nothing by default.
    virtual void showToolPanels(bool) {}

protected:
    explicit PanelLevel(int level) : whichLevel(level) {}

    // A new settings panel for this level, added on top of it as its row places it.
    SettingPanel* addSettingPanel();
};
