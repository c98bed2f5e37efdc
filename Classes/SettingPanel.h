// SettingPanel: the small layer every level puts on top of itself. A gear unfolds four
// buttons (home, music, voices, share) to its right; two arrows lead to the next and the
// previous level. It is the only way from one level to another, and it never has a scene of
// its own.
//
// How a level uses the panel:
//
//  1. Be a PanelLevel (PanelLevel.h), which knows its own number, and make the panel with its
//     addSettingPanel(): the panel is made for that level (SettingPanel::create(level)) and
//     added to the level's own layer as a direct child, at the z of the level's row in the
//     level table (LevelScenes.h), above everything it must cover; in the tall-screen layout
//     it is squashed and placed as the row says. Keep it in a member (settingHS, setting_DV,
//     settingPanel) to call it later. The panel leaves out the previous arrow on the first
//     level and the next arrow on the last, by the numbers the table has.
//  2. The panel reaches the level through its parent. Before it leaves the level it cancels
//     the level's scheduled callbacks, stops its actions and switches its touch lock on; for
//     the share it hides what the level offers through toolPageArrows() and
//     showToolPanels(bool), and restores it afterwards.
//  3. If wanted, call HideSettingPanel() while a tool is being dragged and ShowSettingPanel()
//     when the finger lifts, and Open_Setting_Panel() once the look is complete, which makes
//     the next arrow pulse.
//  4. Read the panel's isTap_Share if the level's back key must wait while a share is under
//     way (it is 1 for 2.0 s after the share button).
#pragma once

#include <array>
#include <span>

#include "ScreenLayer.h"
#include "platform/audio_engine.h"

namespace tide {
class Menu;
class MenuItem;
class MenuItemImage;
class Ref;
}  // namespace tide

class PanelLevel;

class SettingPanel : public ScreenLayer {
public:
    // The item tags ActionOnSettingPanel dispatches on.
    static constexpr int kGearTag = 1000;
    static constexpr int kHomeTag = 1001;
    static constexpr int kMusicTag = 1002;
    static constexpr int kEffectsTag = 1003;
    static constexpr int kShareTag = 1004;
    static constexpr int kNextTag = 5000;
    static constexpr int kPrevTag = 5001;
    static constexpr int kReplayTag = 5002;
    static constexpr std::size_t kItemCount = 8;  // the gear, its four sub-buttons, the arrows, replay

    // The panel of level `level` (its number).
    static SettingPanel* create(int level) { return tide::createInitialized<SettingPanel>(level); }
    bool init(int level);

    // Hides all eight items, and shows them again: the gear, the arrows and the replay item,
    // and the four sub-buttons only while unfolded.
    void HideSettingPanel();
    void ShowSettingPanel();
    // The next arrow pulses from now on, inviting the player to the next level.
    void Open_Setting_Panel();

    // Enables and shows (or disables and hides) home, music, voices and share.
    void EnabledPanel();
    void DisabledPanel();
    // Starts the level numbered whichLevel through the 0.5 s iris; a number no level has
    // changes nothing.
    void Redirect();
    // The level's back key is live again after a share.
    void EnabledKeyBack();

    // The one callback of every item, dispatched on its tag.
    void ActionOnSettingPanel(tide::Ref* sender);

    // The level the panel serves, and once an arrow is pressed the one it leads to.
    int whichLevel = 0;
    int subMenuOpen = 0;  // 1 while the four sub-buttons are unfolded
    int isTap_Share = 0;  // 1 from the share button until the level's back key is live again

    tide::MenuItemImage* gearButton = nullptr;
    tide::MenuItemImage* homeButton = nullptr;
    tide::MenuItemImage* musicItem = nullptr;
    tide::MenuItemImage* effectsItem = nullptr;
    tide::MenuItemImage* shareButton = nullptr;
    tide::MenuItemImage* nextButton = nullptr;
    tide::MenuItemImage* prevButton = nullptr;
    tide::MenuItemImage* replayItem = nullptr;
    tide::Menu* panelMenu = nullptr;

private:
    // A panel is always made for a level: the layer's own init is not for callers.
    using ScreenLayer::init;

    tide::MenuItemImage* addItem(const char* image, int tag, float x, float y);
    void placeArrows();
    bool isBusy() const;

    void toggleGear();
    void unfold();
    void fold();
    void goHome();
    // The music or the voice switch, by its item's tag.
    void flipSwitch(int tag);
    void share();
    void walkLevels(tide::MenuItem* arrow, int step);

    // Cancels the level's callbacks and actions and locks its touches, before leaving it.
    void holdLevel();
    void playTapSound();
    void resetGearGroupScales();
    bool captureLevel(PanelLevel* level);
    void hidePageArrows(PanelLevel* level);
    void restorePageArrows(PanelLevel* level);

    PanelLevel* level() const;
    // Home, music, voices and share, in the order they fan out from the gear.
    std::span<tide::MenuItemImage* const> subButtons() const;

    // The eight items in the order of panelMenu: home, music, voices, share, gear, next,
    // previous, replay.
    std::array<tide::MenuItemImage*, kItemCount> items_{};
    tide::SoundId tapSoundId = 0;
};
