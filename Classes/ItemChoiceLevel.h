// ItemChoiceLevel: what the makeup level and the dress-up level have in common. Both show the
// character with one part per category, a column of tools that choose the category, and on the
// right an item panel of ten thumbnails, three to a page, paged with an up and a down arrow.
//
//  - Tapping a tool makes its category current: the item panel goes back to page 1 and the
//    tool wobbles. The tool that is current already does nothing, not even a sound.
//  - Tapping a thumbnail puts its item on her, with a cheer voice and a small burst, and makes
//    it wobble; tapping the item she wears already takes it off again, quietly. Every choice
//    is kept in the look (GameGlobals.h), so the next level shows it too.
//  - Only one cheer voice plays at a time: a choice made while one is playing has its burst
//    but no voice.
//  - Once every category has had an item chosen during this visit (even if some were taken
//    off again), the level is told that the look is complete, once.
//  - While a finger moves outside the panels her eyes lean towards it; they come back home
//    when it lifts.
//  - After a page, a tool or an item, touches rest a moment so the animation is not cut short.
//  - The back key leaves for level selection.
//
// A level builds its own scene in init() with the helpers below, in the order its pictures
// must be drawn, and says what differs: what a touch that begins does, where the eyes may
// follow, and what a complete look does.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "ItemPart.h"
#include "PanelLevel.h"
#include "platform/audio_engine.h"

namespace tide {
class Layer;
class Sprite;
}  // namespace tide

class ParticleSetup;
class SettingPanel;

class ItemChoiceLevel : public PanelLevel {
public:
    static constexpr int kItemsPerCategory = 10;
    // The ten thumbnails of one category by item number (index 0 unused).
    using ThumbColumn = std::array<tide::Sprite*, kItemsPerCategory + 1>;

    // true: shows the item panel with the thumbnails of whichThumb on page VisiblePart;
    // false: hides the panel.
    void whiThumbVisible(bool show);
    // Makes category `index` current.
    void MainToolBtnsClick(int index);
    // Puts on, or takes off, the item of `column` under touchPoint, if there is one.
    void chechBondingBox(const ThumbColumn& column);
    // The eyes lean from their home towards touchPoint, and go home again.
    void DoEyeRotation();
    void StopEyeRotation();
    // A cheer voice, chosen at random; play_sound() marks it over when its time is up.
    void randum_voice();
    void play_sound();
    void TapSound();

    // The sprite showing category `category`'s item (`half` 1 for the second sprite of a
    // category drawn in two halves).
    tide::Sprite* partOf(int category, int half = 0) const;

    const int categoryCount;

    tide::Layer* rightLayer = nullptr;  // the item panel and its arrows
    tide::Sprite* rightPanel = nullptr;
    tide::Sprite* upArrow = nullptr;
    tide::Sprite* downArrow = nullptr;
    tide::Layer* thumbLayer = nullptr;
    std::vector<ThumbColumn> thumbs;   // thumbs[category][item], from 1
    std::vector<tide::Sprite*> tools;  // tools[category], from 1
    ParticleSetup* celebration = nullptr;
    tide::Sprite* eyeBall = nullptr;
    tide::Vec2 eyeHome;

    int whichThumb = 1;    // the category whose thumbnails are shown
    int VisiblePart = 1;   // their page, 1 to 4
    int currentTool = 1;   // the tool marked as current
    std::vector<int> chosenItem;    // by category: the item she wears, 0 none
    std::vector<int> categoryUsed;  // by category: 0 never chosen, 1 chosen, 2 or more: the look was complete
    tide::SoundId voicePlaying = 0;  // the cheer voice playing, 0 none
    tide::SoundId lastVoiceLine = 0;  // the voice line started last, which the next one stops
    tide::Vec2 touchPoint;           // the last touch, in the level's space

protected:
    static constexpr float kArrowLock = 0.3f;
    static constexpr float kToolLock = 0.3f;
    static constexpr float kItemLock = 0.5f;
    static constexpr uint8_t kDimmed = 150;
    static constexpr uint8_t kLit = 255;

    ItemChoiceLevel(int level, int categories);

    // --- building ------------------------------------------------------------------------
    // The level's greeting, one second after it opens, lasting `seconds`. Touches rest until
    // it is over: the first choice's cheer would cut it short.
    void greet(const char* voice, float seconds, bool loop);
    void addCelebration();
    // The bubbles rising from the bottom of the screen, over the background.
    void addBubbles();
    // The part of `category` made on `parent`, showing the item the look holds.
    tide::Sprite* addCategoryPart(tide::Node* parent, int category, const ItemPart& part);
    // rightLayer with its panel, the up arrow dimmed at (699, 925) and the down arrow.
    void addItemPanel(const char* panelImage, tide::Vec2 panelAt, float downArrowY);
    // thumbLayer with every category's thumbnails (`patterns` in category order), at scale 0:
    // item i of a page at x, y - k·spacing with k = (i - 1) mod 3 (item 10 at the top), where
    // y is `top` less `drop`, all in design units, the drop and offsets cut to whole points.
    void addThumbnails(std::span<const char* const> patterns, float x, float top, float drop, float spacing);
    void setTool(int category, tide::Sprite* tool);
    // The current tool's wobble, swinging each way in `seconds`.
    static void wobble(tide::Node* node, float seconds);
    static void stopWobble(tide::Node* node);
    void listenForTouchesAndKeys();

    // --- the touch's rules, for the level's own order --------------------------------------
    // Whether the touch is on the node, in the node's parent's space.
    bool touches(const tide::Node* node) const;
    // The lit up or down arrow under the touch turns the thumbnail page.
    bool tapThumbArrows();
    // The lit one of a panel's two page arrows under the touch: `turn` goes a page back (-1)
    // or forward (+1).
    bool tapPageArrows(tide::Sprite* back, tide::Sprite* forward, const std::function<void(int)>& turn);
    // The arrows of a panel on `page` of `lastPage`, dimmed where there is nowhere to go: a
    // dimmed arrow does not answer, which keeps the page within 1 to lastPage.
    static void lightPageArrows(tide::Sprite* back, tide::Sprite* forward, int page, int lastPage);
    // The press of a page arrow: touches rest while the page slides in.
    void pressPageArrow(tide::Sprite* arrow);
    // The touch on the item panel goes to chechBondingBox.
    bool tapItemPanel();
    // The first tool under the touch becomes current.
    bool tapTools();
    // The press of a button: its tap sound and its click effect.
    void pressButton(tide::Node* button);
    // A voice line other than a cheer: the line before it stops, whether or not its cheer's
    // time is over, so she never says two things at once.
    void sayVoiceLine(const char* file);

    // Where the burst of a choice in `category` goes; the category's part by default.
    virtual tide::Vec2 burstPosition(int category) const;

private:
    struct WornPart {
        const ItemPart* part;
        tide::Sprite* sprite;
    };

    // What the touch that begins does, with touchPoint set; touches that begin while the
    // level is locked never get here.
    virtual void touchBegan() = 0;
    // Whether the eyes follow a finger moving at touchPoint.
    virtual bool eyesFollow() const = 0;
    // How far the eyes lean for each unit the finger is away.
    virtual float eyeLean() const = 0;
    // Every category has been chosen once: the level points the way on.
    virtual void lookComplete() = 0;
    void turnThumbPage(int step);
    void wearItem(int category, int item);
    void takeOffItem(tide::Sprite* thumbnail, int category);
    void checkLookComplete();
    void backKey();

    std::vector<std::vector<WornPart>> worn_;  // by category
};
