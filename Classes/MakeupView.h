// MakeupView: the makeup studio, level 3. Her face close up in the middle, the item panel on
// the right and, at the bottom, the eight makeup tools two to a page: hair, eye colour, blush,
// eyelashes, eyeshadow, lips, face stickers and earrings, ten items each. What she wears is
// kept in the look, so the dress-up level shows the same makeup on her full figure and
// the studio shows it again when she comes back.
//
// Once every kind of makeup has been tried, the settings panel's next arrow pulses, pointing
// to the dress-up level. The panel's share leaves the tool panels out of its picture
// (allTooVisible).
#pragma once

#include "ItemChoiceLevel.h"
#include "LevelTable.h"

class SettingPanel;

class MakeupView : public ItemChoiceLevel {
public:
    // The categories, each also its tool's number.
    enum Category { Hair = 1, EyeColour, Blush, Eyelashes, Eyeshadow, Lips, FaceSticker, Earrings };
    static constexpr int kCategories = 8;
    static constexpr int kToolPages = 4;

    static MakeupView* create() { return tide::createInitialized<MakeupView>(); }
    static tide::Scene* scene() { return screenScene<MakeupView>(); }

    MakeupView() : ItemChoiceLevel(kMakeupLevel, kCategories) {}
    bool init() override;

    // The bottom panel with its page arrows and the tool buttons.
    void bottomPanelCreted();
    // true: shows the tool panel with the two tools of page PageCounter; false: hides it.
    void mainToolVisible(bool show);
    // Shows or hides every panel of the level: tools, items and their arrows.
    void allTooVisible(bool show);
    void showToolPanels(bool shown) override { allTooVisible(shown); }

    tide::Layer* bottomLayer = nullptr;
    tide::Sprite* bottomPanel = nullptr;
    tide::Sprite* prevButton = nullptr;
    tide::Sprite* nextButton = nullptr;
    tide::Layer* toolLayer = nullptr;
    tide::Sprite* background = nullptr;
    SettingPanel* settingPanel = nullptr;
    int PageCounter = 1;  // the tool page, 1 to 4

private:
    void addScenery();
    void addFace();
    void addTools();

    void touchBegan() override;
    bool tapToolArrows();
    void turnToolPage(int step);
    bool eyesFollow() const override;
    float eyeLean() const override;
    void lookComplete() override;
    tide::Vec2 burstPosition(int category) const override;
};
