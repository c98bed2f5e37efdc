/*
 * Builds a simple screen for either of two levels from a table of layouts and lets the player page
 * through its tool panel. init() checks the level number, picks the layout, and adds the settings
 * panel, the scenery and the arrows before it starts listening for input. A touch on a visible
 * arrow changes page_, which in turn decides which arrows are shown and what toolPageArrows()
 * reports. The back key shuts the screen down and changes to level selection.
 */
#include "LevelPlaceholder.h"

#include <array>

#include "GameGlobals.h"
#include "IrisTransition.h"
#include "LevelScenes.h"
#include "LevelScreen.h"
#include "ScreenInput.h"
#include "ScreenMetrics.h"
#include "SettingPanel.h"
#include "base/log.h"
#include "platform/audio_engine.h"
#include "platform/services.h"
#include "scene/sprite.h"

namespace {

constexpr float kBackSeconds = 0.5f;

struct Placed {
    const char* image = nullptr;
    float x = 0.0f;
    float y = 0.0f;
    tide::Vec2 anchor{0.5f, 0.5f};
};

tide::Sprite* addPlaced(tide::Node* parent, const Placed& placed, int z) {
    tide::Sprite* sprite = tide::Sprite::create(placed.image);
    // The position names the anchor's place: a tool strip with anchor y 0 and position y 0 rests
    // its bottom edge on the layer's bottom.
    sprite->setAnchorPoint(placed.anchor);
    sprite->setPosition(designPoint(placed.x, placed.y));
    // Callers that need another height replace the y scale afterwards.
    sprite->setScale(PX(), PY());
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

// Each level as it will stand: its layer squashed for the tall screen, its background
// stretched back to cover it, the settings panel at the level's own z, scale and place, and
// its tool pages' arrows, which the shared picture leaves out.
struct LevelPlaceholder::Layout {
    const char* background;
    float backgroundScaleY;
    float layerScaleY;
    int panelZ;
    float panelScaleY;
    float panelY;
    // Added to the panel's own x as it is, without scaling by PX().
    float panelShiftX;
    int arrowsZ;
    Placed prevArrow;
    Placed nextArrow;
    int lastPage;
    Placed toolStrip;  // stays in the shared picture
};

tide::Scene* LevelPlaceholder::scene(int level) {
    LevelPlaceholder* screen = create(level);
    if (!screen) return nullptr;
    tide::Scene* scene = tide::Scene::create();
    scene->addChild(screen);
    return scene;
}

bool LevelPlaceholder::init(int level) {
    if (!PanelLevel::init()) return false;
    // Tested before any shared state changes, so a wrong number leaves whichLevel and the item
    // choices as they were. layoutOf() has no range check of its own and depends on this one.
    if (level < kHairSalonLevel || level > kSpaLevel) {
        tide::logMessage(tide::LogLevel::Error, "game", "LevelPlaceholder: there is no level %d", level);
        return false;
    }
    // Must be set before addScenery(), which builds the card's file name from level_.
    level_ = level;
    whichLevel = level;
    resetItemChoices();  // as the hair salon and the spa do: a make-over starts afresh
    const Layout& layout = layoutOf(level);
    addSettingPanel(layout);
    addScenery(layout);
    addPageArrows(layout);
    setScaleY(layout.layerScaleY);
    // Comes last because touchBegan() uses both arrows without a null check.
    listenForInput(this, {.began = [this](tide::Vec2 point) { return touchBegan(point); },
                          .moved = {},
                          .ended = {},
                          .back = [this] { backKey(); }});
    return true;
}

void LevelPlaceholder::addSettingPanel(const Layout& layout) {
    settingPanel_ = SettingPanel::create();
    addChild(settingPanel_, layout.panelZ);
    settingPanel_->setScaleY(layout.panelScaleY);
    // The x is shifted from where the panel already stands, but the y is replaced outright.
    settingPanel_->setPosition(settingPanel_->getPositionX() + layout.panelShiftX, layout.panelY);
}

void LevelPlaceholder::addScenery(const Layout& layout) {
    tide::Sprite* background = addPlaced(this, {layout.background, 384.0f, 512.0f}, 0);
    // Replaces the PY() that addPlaced() set. The layer's scale multiplies it: 1.3 · 0.8 = 1.04
    // for the spa, and 1.1 · 1.0 = 1.1 for the hair salon.
    background->setScaleY(layout.backgroundScaleY);

    // The card is drawn for the menus' squash; it keeps its proportions under this layer's.
    char card[16];
    // The fixed characters take ten bytes, which leaves room for five digits and the terminator.
    std::snprintf(card, sizeof card, "Level_%d.png", level_);
    tide::Sprite* picture = addPlaced(this, {card, 384.0f, 512.0f}, 1);
    // Dividing by the layer's scale cancels the squash init() applies later, so the card ends at
    // PY() · kTallScreenLayerScaleY on both levels.
    picture->setScaleY(PY() * kTallScreenLayerScaleY / layout.layerScaleY);
    addPlaced(this, layout.toolStrip, layout.arrowsZ);
}

void LevelPlaceholder::addPageArrows(const Layout& layout) {
    prevArrow_ = addPlaced(this, layout.prevArrow, layout.arrowsZ);
    nextArrow_ = addPlaced(this, layout.nextArrow, layout.arrowsZ);
    // page_ starts at 1, so there is no page to go back to; the next arrow stays visible because
    // both layouts have several pages.
    prevArrow_->setVisible(false);
    lastPage_ = layout.lastPage;
}

std::optional<PanelLevel::ToolPageArrows> LevelPlaceholder::toolPageArrows() const {
    return ToolPageArrows{prevArrow_, nextArrow_, page_, 1, lastPage_};
}

bool LevelPlaceholder::touchBegan(tide::Vec2 point) {
    // The result is true whether the touch is locked, hits an arrow or misses both, so it does not
    // tell if a page was turned.
    if (isTouchLocked()) return true;
    // The visibility test keeps page_ within 1 to lastPage_, since turnPage() checks nothing: on
    // page 5 of 5 the next arrow is hidden and a tap there does nothing.
    if (nextArrow_->isVisible() && nextArrow_->getBoundingBox().containsPoint(point)) {
        turnPage(+1);
    } else if (prevArrow_->isVisible() && prevArrow_->getBoundingBox().containsPoint(point)) {
        turnPage(-1);
    }
    return true;
}

void LevelPlaceholder::turnPage(int step) {
    // The step comes first because both arrows are judged by the new page: from 1 of 5, +1 gives
    // page 2 and shows both.
    page_ += step;
    prevArrow_->setVisible(page_ > 1);
    nextArrow_->setVisible(page_ < lastPage_);
}

// As every level's: nothing while a share holds the key, otherwise back to level selection.
void LevelPlaceholder::backKey() {
    if (isTap_Share == 1) return;
    // Callbacks, touches and sounds are stopped before the change starts, so that none of them
    // carries on during its half second.
    unscheduleAllCallbacks();
    TouchOff();
    tide::audio().stopAllEffects();
    changeScene(LevelScreen::scene(), kBackSeconds);
}

const LevelPlaceholder::Layout& LevelPlaceholder::layoutOf(int level) {
    // Static, so the reference init() passes around stays valid. The order must follow the level
    // numbers, with kSpaLevel directly after kHairSalonLevel, because the index is the distance
    // from the first.
    static const std::array<Layout, 2> layouts{{
        {.background = "HV_Background.png", .backgroundScaleY = 1.1f, .layerScaleY = 1.0f,
         .panelZ = 1000000, .panelScaleY = 0.7f, .panelY = 300.0f, .panelShiftX = 0.0f, .arrowsZ = 6011,
         .prevArrow = {"HV_Prev_Button.png", 50.0f, 80.0f}, .nextArrow = {"HV_Next_Button.png", 718.0f, 80.0f},
         .lastPage = 5, .toolStrip = {"HV_Tool_Panel.png", 384.0f, 0.0f, {0.5f, 0.0f}}},
        {.background = "p1_bgIpad.png", .backgroundScaleY = 1.3f, .layerScaleY = 0.8f,
         .panelZ = 100, .panelScaleY = 0.8f, .panelY = 420.0f, .panelShiftX = 10.0f, .arrowsZ = 20,
         .prevArrow = {"phase5_prev.png", 49.773273f, 85.49968f}, .nextArrow = {"phase5_next.png", 710.3071f, 83.47308f},
         .lastPage = 6, .toolStrip = {"Bottom_Panel2.png", 384.0f, 16.0f}},
    }};
    return layouts[static_cast<std::size_t>(level - kHairSalonLevel)];
}
