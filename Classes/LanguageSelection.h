// LanguageSelection: the popup the main menu and level selection put over themselves for the
// player to choose the game's language. Eleven buttons, one per language with title artwork,
// and a close button; a tap anywhere else is caught by the popup's background and goes no
// further. A choice is stored, told to the host, and restarts the main menu, whose title then
// shows the new language.
#pragma once

#include <array>

#include "ScreenLayer.h"

namespace tide {
class MenuItemImage;
class Ref;
}  // namespace tide

class LanguageSelection : public ScreenLayer {
public:
    // The tag the opener adds the popup with, so that its back key can find it.
    static constexpr int kPopupTag = 2525;
    static constexpr int kBackgroundTag = 1000;
    static constexpr int kCloseTag = 1001;
    static constexpr int kLanguageCount = 11;  // the language buttons' tags are 0 to 10

    static LanguageSelection* create() { return tide::createInitialized<LanguageSelection>(); }
    bool init() override;
    // However the popup goes (closed, chosen, or with the screen under it), no popup is over the
    // menus any more.
    void onExit() override;

    // The one callback of every item, dispatched on its tag.
    void Button_TouchMethod(tide::Ref* sender);
    // A new main menu, without a transition.
    void navigate();

    // The language index each button sets, by its tag.
    static int languageOfButton(int tag);

    // A language was chosen and the main menu is about to restart in it: the popup stays until
    // then, whatever the back key says, since the menu below has stopped taking taps.
    bool isLeaving() const { return leaving; }

    float popupScaleX = 1.0f;
    float popupScaleY = 1.0f;
    tide::MenuItemImage* popupBackground = nullptr;
    tide::MenuItemImage* closeButton = nullptr;
    std::array<tide::MenuItemImage*, kLanguageCount> languageButtons{};

private:
    bool leaving = false;

    tide::MenuItemImage* addButton(const char* image, int tag, float x, float y);
    void close();
    void choose(int tag);
};
