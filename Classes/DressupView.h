// DressupView: the wardrobe, level 4. The mermaid at full length in the middle, wearing the
// makeup chosen in the studio; six wardrobe tools down the left (hair, necklace, top, tail,
// hand jewellery, crown) with ten items each on the item panel at the right; a button that
// changes the scene behind her and a done button.
//
// Done shows the finished look: a big celebration, the panels put away, the done button turned
// into a way home and a share button that takes her photo ("Image_Save.png", a JPEG) and hands
// it to the host's share sheet once it is written. Once every wardrobe category has been tried
// the done button pulses, inviting the child to finish.
#pragma once

#include <array>

#include "ItemChoiceLevel.h"
#include "LevelTable.h"

class SettingPanel;

class DressupView : public ItemChoiceLevel {
public:
    // The wardrobe's categories, each also its tool's number.
    enum Category { Hair = 1, Necklace, Top, Tail, Hand, Crown };
    static constexpr int kCategories = 6;
    // The studio's makeup she wears here, which this level does not change.
    enum MakeupShown { EyeColour, Lips, Eyelashes, Earrings, Eyeshadow, Blush, FaceSticker, kMakeupShown };
    static constexpr int kBackgrounds = 4;

    static DressupView* create() { return tide::createInitialized<DressupView>(); }
    static tide::Scene* scene() { return screenScene<DressupView>(); }

    DressupView() : ItemChoiceLevel(kDressupLevel, kCategories) {}
    bool init() override;

    // Shows or hides the item panel, its arrows, the background button and the tools.
    void isallToolsVisible(bool show);
    // For the settings panel's share: the panels and the done button.
    void showToolPanels(bool shown) override;

    tide::Layer* characterLayer = nullptr;
    std::array<tide::Sprite*, kMakeupShown> makeupParts{};
    tide::Sprite* background = nullptr;
    tide::Sprite* backgroundButton = nullptr;
    tide::Sprite* doneButton = nullptr;
    tide::Sprite* shareButton = nullptr;
    SettingPanel* setting_DV = nullptr;
    int backgroundIndex = 1;  // the scene behind her, 1 to 4
    bool doneMode = false;    // the finished look is shown
    float buttonLift = 0.0f;  // screen points the tools and buttons are raised on a tall screen

private:
    void addScenery();
    void addCharacter();
    void addWardrobe(int category);
    void addMakeup(MakeupShown part);
    void addTools();
    void addDoneAndShare();

    void touchBegan() override;
    bool eyesFollow() const override;
    float eyeLean() const override;
    void lookComplete() override;

    void nextBackground();
    void pressDone();
    // The finished look: the celebration, the done button leading home, the share button.
    void finishLook();
    void pulseDoneButton();
    // The photo of her, without the done and share buttons, for the host to share.
    void takePhoto();
    bool savePhoto();
    void goHome();
};
