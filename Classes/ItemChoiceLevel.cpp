/*
 * Runs a dressing screen where the player picks a category with a tool button, pages through its
 * thumbnails and puts items on the character or takes them off. The input callbacks store
 * touchPoint and then call touchBegan; the tap methods test nodes against that stored point and
 * return whether they took the touch. whichThumb and VisiblePart decide which thumbnails have a
 * size, while chosenItem, look and the sprites in worn_ have to change together. Parts, panel,
 * thumbnails, tools and celebration must be built before taps are handled, since their pointers
 * are used unchecked.
 */
#include "ItemChoiceLevel.h"

#include <cmath>
#include <iterator>

#include "CCActionEffects.h"
#include "CCEffects.h"
#include "CCSoundAction.h"
#include "GameGlobals.h"
#include "IrisTransition.h"
#include "LevelScreen.h"
#include "NodeBuilders.h"
#include "ParticleSetup.h"
#include "ScreenInput.h"
#include "ScreenMetrics.h"
#include "SettingPanel.h"
#include "action/composite_actions.h"
#include "action/motion_actions.h"
#include "base/random.h"
#include "platform/services.h"
#include "render/particle_system.h"
#include "scene/layer.h"
#include "scene/sprite.h"

namespace {

const char* const kTapSound = "Other button.mp3";
const char* const kVoiceOverKey = "play_sound";

struct CheerVoice {
    const char* file;
    // This figure, not the audio engine, decides when the next cheer may start, so it has to be
    // changed along with the recording.
    float seconds;
};

// Equally likely, each marked over when its own time is up.
constexpr CheerVoice kCheerVoices[] = {
    {"COOL .mp3", 1.2f},          {"FANTASTIC .mp3", 1.25f},     {"PERFECT .mp3", 1.0f},
    {"SPLENDED .mp3", 1.22f},     {"TERRIFIC .mp3", 1.07f},      {"THAT'S AWESOME .mp3", 1.33f},
    {"THAT'S UNIQUE .mp3", 1.3f}, {"THIS IS AWESOME .mp3", 1.62f}, {"WOW .mp3", 1.22f},
};

constexpr int kItemsPerPage = 3;
constexpr int kLastThumbPage = 4;
constexpr float kToolSwing = 5.0f;
constexpr float kToolWobbleSeconds = 0.3f;
constexpr float kGreetingDelay = 1.0f;
constexpr float kBackSeconds = 0.5f;
// The eyes lean towards the finger as seen from this point of the face.
constexpr tide::Vec2 kEyeReference{312.0f, 770.0f};

// Lets stopWobble pick out the swing among the other actions on the same node.
constexpr int kWobbleTag = 7301;

// Items 1-3 are on page 1, 4-6 on page 2, 7-9 on page 3 and 10 alone on page 4.
int pageOf(int item) { return (item - 1) / kItemsPerPage + 1; }

// A whole number of screen points, as the panels' offsets are placed.
float wholePoints(float points) { return std::trunc(points); }

}  // namespace

// Categories count from 1 and index the arrays directly, hence one extra slot: 6 categories give 7
// slots, with slot 0 unused. Thumbnail and tool pointers stay null until addThumbnails and setTool
// fill them.
ItemChoiceLevel::ItemChoiceLevel(int level, int categories)
    : PanelLevel(level),
      categoryCount(categories),
      thumbs(categories + 1, ThumbColumn{}),
      tools(categories + 1, nullptr),
      chosenItem(categories + 1, 0),
      categoryUsed(categories + 1, 0),
      worn_(categories + 1) {}

// --- building --------------------------------------------------------------------------------

void ItemChoiceLevel::greet(const char* voice, float seconds, bool loop) {
    runAction(tide::Sequence::create(tide::DelayTime::create(kGreetingDelay), CCSoundAction::create(voice, seconds, loop)));
    // Covers the wait as well as the voice: a 2.5 s greeting asks for 3.5 s.
    TouchActiveDelay(kGreetingDelay + seconds);
}

void ItemChoiceLevel::addCelebration() {
    celebration = ParticleSetup::create();
    addChild(celebration, 100);
}

void ItemChoiceLevel::addBubbles() {
    tide::ParticleSystemQuad* bubbles = AddParticle(this, "BubbleInTheDipSee.plist", designPoint(384, 0), false, false, 0);
    bubbles->setScale(PX(), PY());
}

tide::Sprite* ItemChoiceLevel::addCategoryPart(tide::Node* parent, int category, const ItemPart& part) {
    tide::Sprite* sprite = addItemPart(parent, part);
    // Stores the address of `part`, so the ItemPart must outlive this screen; a temporary would
    // leave a dangling pointer. The order of calls fixes the index that partOf takes as `half`.
    worn_[category].push_back({&part, sprite});
    // Starts from the item already in the look. With several parts in a category, the last one
    // added decides.
    chosenItem[category] = look.*part.choice;
    return sprite;
}

void ItemChoiceLevel::addItemPanel(const char* panelImage, tide::Vec2 panelAt, float downArrowY) {
    rightLayer = tide::Layer::create();
    addChild(rightLayer, 12);
    rightPanel = createSprite(rightLayer, panelImage, designPoint(panelAt.x, panelAt.y), 1);
    upArrow = createSprite(rightLayer, "up_arrow.png", designPoint(699, 925), 2);
    upArrow->setOpacity(kDimmed);  // page 1 has nothing above it
    downArrow = createSprite(rightLayer, "down_arrow.png", designPoint(699, downArrowY), 2);
}

void ItemChoiceLevel::addThumbnails(std::span<const char* const> patterns, float x, float top, float drop,
                                    float spacing) {
    thumbLayer = tide::Layer::create();
    addChild(thumbLayer, 13);
    float firstY = top * PY() - wholePoints(drop * PY());
    for (int item = 1; item <= kItemsPerCategory; ++item) {
        // The pages share the same three places, and scale alone decides which thumbnails show.
        // Items 2, 5 and 8 all get slot 1; item 10 is back in slot 0.
        int slot = item < kItemsPerCategory ? (item - 1) % kItemsPerPage : 0;
        // The whole offset is cut to whole points, not the single step: with a spacing of 150 and
        // PY = 0.75, slot 1 lies 112 points down and slot 2 lies 225, not 224.
        float y = firstY - wholePoints(static_cast<float>(slot) * spacing * PY());
        for (int category = 1; category <= categoryCount; ++category) {
            tide::Sprite* thumb = createSprite(thumbLayer, numberedImage(patterns[category - 1], item),
                                               tide::Vec2{x * PX(), y}, 2);
            // chechBondingBox reads the item number back from this tag.
            thumb->setTag(item);
            thumb->setScale(0.0f);
            thumbs[category][item] = thumb;
        }
    }
}

void ItemChoiceLevel::setTool(int category, tide::Sprite* tool) {
    // MainToolBtnsClick reads the tag back as the category whose thumbnails to show.
    tool->setTag(category);
    tools[category] = tool;
}

// Swings between 5 and -5 degrees, a full swing taking twice `seconds`. An earlier swing is not
// removed here, so call stopWobble before starting another on the same node.
void ItemChoiceLevel::wobble(tide::Node* node, float seconds) {
    tide::Action* swing = tide::RepeatForever::create(tide::Sequence::create(
        tide::RotateTo::create(seconds, kToolSwing), tide::RotateTo::create(seconds, -kToolSwing)));
    swing->setTag(kWobbleTag);
    node->runAction(swing);
}

// Only the wobble stops: a press that has just begun on the same button plays out.
void ItemChoiceLevel::stopWobble(tide::Node* node) {
    node->stopActionByTag(kWobbleTag);
    // The swing can be cut off at any angle, so the node is set upright again.
    node->setRotation(0.0f);
}

void ItemChoiceLevel::listenForTouchesAndKeys() {
    listenForInput(this, {.began =
                              [this](tide::Vec2 point) {
                                  // Refusing the touch here also keeps its later moves and its end
                                  // from reaching the callbacks below.
                                  if (isTouchLocked()) return false;
                                  // Has to be stored before touchBegan, because the hit tests read
                                  // touchPoint and take no point of their own.
                                  touchPoint = point;
                                  touchBegan();
                                  return true;
                              },
                          .moved =
                              [this](tide::Vec2 point) {
                                  touchPoint = point;
                                  if (eyesFollow()) DoEyeRotation();
                              },
                          .ended =
                              [this](tide::Vec2 point) {
                                  touchPoint = point;
                                  // Not tied to eyesFollow, so the eyes return home even if
                                  // following was switched off during the touch.
                                  StopEyeRotation();
                              },
                          .back = [this] { backKey(); }});
}

tide::Sprite* ItemChoiceLevel::partOf(int category, int half) const {
    const std::vector<WornPart>& parts = worn_[category];
    // Gives null for a half that was never added. A negative one becomes a huge unsigned index and
    // gives null too.
    return static_cast<std::size_t>(half) < parts.size() ? parts[half].sprite : nullptr;
}

// --- the touch's rules -----------------------------------------------------------------------

bool ItemChoiceLevel::touches(const tide::Node* node) const {
    // The bounding box is in the coordinates of the node's parent, so the point goes from this
    // layer's space through world space into that one. Thumbnails at scale 0 have a box shrunk to
    // a point, which keeps the other pages and categories from being hit.
    tide::Vec2 inParent = node->getParent()->convertToNodeSpace(convertToWorldSpace(touchPoint));
    return node->getBoundingBox().containsPoint(inParent);
}

bool ItemChoiceLevel::tapThumbArrows() {
    return tapPageArrows(upArrow, downArrow, [this](int step) { turnThumbPage(step); });
}

bool ItemChoiceLevel::tapPageArrows(tide::Sprite* back, tide::Sprite* forward, const std::function<void(int)>& turn) {
    for (auto [arrow, step] : {std::pair{forward, +1}, std::pair{back, -1}}) {
        // Opacity doubles as the enabled state: a dimmed arrow is passed over. This is what keeps
        // the page number in range, as turnThumbPage does not check it.
        if (arrow->getOpacity() == kLit && touches(arrow)) {
            turn(step);
            return true;
        }
    }
    return false;
}

void ItemChoiceLevel::lightPageArrows(tide::Sprite* back, tide::Sprite* forward, int page, int lastPage) {
    // On page 1 of 4 only the forward arrow is lit, on page 4 only the back one; a single page
    // dims both.
    back->setOpacity(page == 1 ? kDimmed : kLit);
    forward->setOpacity(page == lastPage ? kDimmed : kLit);
}

void ItemChoiceLevel::pressPageArrow(tide::Sprite* arrow) {
    TouchActiveDelay(kArrowLock);
    pressButton(arrow);
}

void ItemChoiceLevel::turnThumbPage(int step) {
    pressPageArrow(step > 0 ? downArrow : upArrow);
    VisiblePart += step;
    // Reads VisiblePart, so the page number has to be changed first.
    whiThumbVisible(true);
    CCActionEffects::CCEntryAction(thumbLayer, 0.2f, 0.0f, ActionEffects::EnterFromRight);
    lightPageArrows(upArrow, downArrow, VisiblePart, kLastThumbPage);
}

bool ItemChoiceLevel::tapItemPanel() {
    if (!touches(rightPanel)) return false;
    chechBondingBox(thumbs[whichThumb]);
    // A touch on the panel counts as taken even when it lies between thumbnails, so the caller
    // does not pass it on to what is behind.
    return true;
}

bool ItemChoiceLevel::tapTools() {
    for (int i = 1; i <= categoryCount; ++i) {
        if (touches(tools[i])) {
            MainToolBtnsClick(i);
            return true;
        }
    }
    return false;
}

void ItemChoiceLevel::pressButton(tide::Node* button) {
    TapSound();
    CCEffects::ButtonClickeffect(button, 0.0f, 0.1f);
}

// --- panels and choices ----------------------------------------------------------------------

void ItemChoiceLevel::whiThumbVisible(bool show) {
    rightLayer->setVisible(show);
    if (!show) return;
    for (int category = 1; category <= categoryCount; ++category) {
        for (int item = 1; item <= kItemsPerCategory; ++item) {
            // Exactly one category and one page pass: with whichThumb 2 and VisiblePart 2, only
            // items 4 to 6 of category 2 get a size.
            bool onPage = category == whichThumb && pageOf(item) == VisiblePart;
            if (onPage) {
                thumbs[category][item]->setScale(PX(), PY());
            } else {
                thumbs[category][item]->setScale(0.0f);
            }
        }
    }
}

void ItemChoiceLevel::MainToolBtnsClick(int index) {
    // Tapping the current tool again does nothing, so the open page is kept.
    if (index == currentTool) return;
    TouchActiveDelay(kToolLock);
    pressButton(tools[index]);
    VisiblePart = 1;
    lightPageArrows(upArrow, downArrow, VisiblePart, kLastThumbPage);
    // currentTool must already name a real tool, as slot 0 of tools is never given a sprite by the
    // numbering from 1.
    stopWobble(tools[currentTool]);
    currentTool = index;
    wobble(tools[index], kToolWobbleSeconds);
    whichThumb = tools[index]->getTag();
    whiThumbVisible(true);
}

void ItemChoiceLevel::chechBondingBox(const ThumbColumn& column) {
    tide::Sprite* thumbnail = nullptr;
    for (int i = 1; i <= kItemsPerCategory && !thumbnail; ++i) {
        if (touches(column[i])) thumbnail = column[i];
    }
    if (!thumbnail) return;
    pressButton(thumbnail);
    int category = whichThumb;
    int item = thumbnail->getTag();
    // A second tap on the worn item takes it off. With item 4 worn, tapping 7 moves the wobble
    // from 4 to 7 and wears 7; tapping 7 again leaves the category at 0.
    if (chosenItem[category] == item) {
        takeOffItem(thumbnail, category);
        return;
    }

    if (int worn = chosenItem[category]; worn != 0) {
        stopWobble(column[worn]);
    }
    chosenItem[category] = item;
    wobble(thumbnail, kToolWobbleSeconds);
    // Only 0 moves to 1. A category that checkLookComplete has set to 2 must stay there, or the
    // look would be completed a second time.
    if (categoryUsed[category] == 0) categoryUsed[category] = 1;
    // Quick choices do not cut a cheer short; a new one starts only after play_sound has cleared
    // voicePlaying.
    if (voicePlaying == 0) randum_voice();
    wearItem(category, item);
    celebration->ResetParticle(false, burstPosition(category), 0.0f);
    TouchActiveDelay(kItemLock);
    checkLookComplete();
}

// Taking an item off is quiet: no voice, no burst, and it does not count towards the look.
void ItemChoiceLevel::takeOffItem(tide::Sprite* thumbnail, int category) {
    stopWobble(thumbnail);
    // categoryUsed is left alone, so a category that was tried and then emptied still counts as
    // used.
    chosenItem[category] = 0;
    wearItem(category, 0);
    TouchActiveDelay(kItemLock);
}

void ItemChoiceLevel::wearItem(int category, int item) {
    // A category may be drawn by several sprites; all get the same number, and the look is written
    // together with the picture so that the two agree. Item 0 means nothing worn.
    for (const WornPart& worn : worn_[category]) {
        look.*worn.part->choice = item;
        showItem(worn.sprite, *worn.part, item);
    }
}

// The category needs at least one part, since partOf returns null without one.
tide::Vec2 ItemChoiceLevel::burstPosition(int category) const { return partOf(category)->getPosition(); }

// With three categories, 1, 1, 0 returns early, while 1, 1, 1 completes the look and leaves 2, 2,
// 1, so later calls stop at category 1. At least two categories are needed for the writes below.
void ItemChoiceLevel::checkLookComplete() {
    for (int category = 1; category <= categoryCount; ++category) {
        if (categoryUsed[category] != 1) return;
    }
    // Categories 1 and 2 move on, so the look is complete only once a visit.
    categoryUsed[1] = 2;
    categoryUsed[2] = 2;
    lookComplete();
}

// --- voices, eyes, the back key --------------------------------------------------------------

void ItemChoiceLevel::randum_voice() {
    tide::AudioEngine& audio = tide::audio();
    audio.stopAllEffects();
    const CheerVoice& voice = kCheerVoices[tide::random32() % std::size(kCheerVoices)];
    voicePlaying = audio.playEffect(voice.file, false, 1.0f, 0.0f, 1.0f);
    // The cheer is also remembered as the last voice line, so sayVoiceLine can cut it off.
    lastVoiceLine = voicePlaying;
    scheduleOnce([this](float) { play_sound(); }, voice.seconds, kVoiceOverKey);
}

// Plays nothing: it is the timer's callback that marks the cheer as over.
void ItemChoiceLevel::play_sound() { voicePlaying = 0; }

void ItemChoiceLevel::sayVoiceLine(const char* file) {
    tide::AudioEngine& audio = tide::audio();
    // Stops only the previous line and lets other effects play on, unlike randum_voice. 0 means
    // nothing has been said yet.
    if (lastVoiceLine != 0) audio.stopEffect(lastVoiceLine);
    lastVoiceLine = audio.playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void ItemChoiceLevel::TapSound() { tide::audio().playEffect(kTapSound, false, 1.0f, 0.0f, 1.0f); }

void ItemChoiceLevel::DoEyeRotation() {
    tide::Vec2 reference = designPoint(kEyeReference.x, kEyeReference.y);
    // Measured from eyeHome and not from the present position, so repeated moves do not add up.
    // With a lean of 0.02, a finger 100 points right of the reference shifts the eyes 2 points
    // right.
    eyeBall->setPosition(eyeHome + (touchPoint - reference) * eyeLean());
}

void ItemChoiceLevel::StopEyeRotation() { eyeBall->setPosition(eyeHome); }

void ItemChoiceLevel::backKey() {
    // Input, timers, actions and sounds are shut down before the scene change, because this screen
    // stays alive during the transition and a waiting greeting could otherwise still speak.
    TouchOff();
    unscheduleAllCallbacks();
    stopAllActions();
    tide::audio().stopAllEffects();
    changeScene(LevelScreen::scene(), kBackSeconds);
}
