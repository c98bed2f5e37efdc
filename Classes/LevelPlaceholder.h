// LevelPlaceholder: the stand-in of a level that is not built yet (the hair salon, the spa).
// It shows the level's background, its picture card from level selection and the bare frame
// of its tool panel with the page arrows, carries the settings panel placed as that level
// places it, and leaves for level selection on the back key, so that the way through the game
// can be played whole.
#pragma once

#include "PanelLevel.h"

namespace tide {
class Sprite;
}

class SettingPanel;

class LevelPlaceholder : public PanelLevel {
public:
    static LevelPlaceholder* create(int level) { return tide::createInitialized<LevelPlaceholder>(level); }
    static tide::Scene* scene(int level);

    using PanelLevel::init;
    bool init(int level);

    std::optional<ToolPageArrows> toolPageArrows() const override;

    int getLevel() const { return level_; }
    int getPage() const { return page_; }
    SettingPanel* getSettingPanel() const { return settingPanel_; }

private:
    struct Layout;
    static const Layout& layoutOf(int level);

    void addScenery(const Layout& layout);
    void addSettingPanel(const Layout& layout);
    void addPageArrows(const Layout& layout);

    bool touchBegan(tide::Vec2 point);
    void turnPage(int step);
    void backKey();

    int level_ = 0;
    int page_ = 1;
    int lastPage_ = 1;
    SettingPanel* settingPanel_ = nullptr;
    tide::Sprite* prevArrow_ = nullptr;
    tide::Sprite* nextArrow_ = nullptr;
};
