/*
 * Sets up the makeup studio on top of ItemChoiceLevel and handles the paging of its tools. Two
 * tables in the order of the Category enum give each category its part of the face and its
 * thumbnails. init sets the starting category and page, builds the scene, fits it to a tall screen
 * and only then listens for input. A tap goes through touchBegan, and PageCounter decides which
 * two tools are shown. The remaining overrides answer the base class's questions about the eyes,
 * the burst and the finished look.
 */
#include "MakeupView.h"

#include "CCActionEffects.h"
#include "GameGlobals.h"
#include "NodeBuilders.h"
#include "ScreenClassification.h"
#include "ScreenMetrics.h"
#include "SettingPanel.h"
#include "scene/director.h"
#include "scene/layer.h"
#include "scene/sprite.h"

namespace {

using enum MakeupView::Category;

// Her face, one part per category; the hidden ones are made with an item image.
const ItemPart kFace[MakeupView::kCategories] = {
    {"MakeUp_Hair_%d.png", "defualt_MakeUp_Hair.png", false, {281, 391.5f}, 5, &Look::HairFlag},
    {"MakeUp_EyeBoll_%d.png", "defualt_MakeUp_EyeBoll.png", false, {384, 601}, 0, &Look::EyeBallFlag},
    {"MakeUp_Blush_%d.png", "MakeUp_Blush_1.png", true, {384, 504}, 2, &Look::BlushFlag},
    {"MakeUp_Eyelash_%d.png", "defualt_MakeUp_Eyelash.png", false, {384, 622}, 3, &Look::EyeLashFlag},
    {"MakeUp_EyeShadow_%d.png", "MakeUp_EyeShadow_1.png", true, {385, 629}, 2, &Look::EyeShadowFlag},
    {"MakeUp_Lips_%d.png", "defualt_MakeUp_Lips.png", false, {384, 459}, 4, &Look::LipFlag},
    {"MakeUp_Sticker_%d.png", "MakeUp_Sticker_1.png", true, {385, 536}, 3, &Look::FaceStickerFlag},
    {"MakeUp_Earing_%d.png", "MakeUp_Earing_2.png", true, {384, 457}, 6, &Look::EaringFlag},
};

// Must keep the order of the enum, as kFace does: FaceSticker is 7, so its picture is the seventh
// entry.
const char* const kThumbnails[MakeupView::kCategories] = {
    "MkUp_Thumb_Hair_%d.png",  "MkUp_Thumb_EyeBoll_%d.png",   "MkUp_Thumb_Blush_%d.png",
    "MkUp_Thumb_EyeLash_%d.png", "MkUp_Thumb_EyeShadow_%d.png", "MkUp_Thumb_Lips_%d.png",
    "MkUp_Thumb_FaceSticker_%d.png", "MkUp_Thumb_Earing_%d.png",
};

const char* const kGreeting = "I WANT TO LOOK BEAUTIFUL CAN YOU HELP FOR MAKE UP .mp3";
constexpr float kGreetingSeconds = 3.34f;

constexpr float kTallLayerScaleY = 0.8f;
// Undoes the layer's squash for the background: 0.8 * 1.25 = 1, so it keeps its full height while
// the rest is flattened.
constexpr float kTallBackgroundScaleY = 1.25f;
constexpr float kTallToolDrop = 90.0f;
constexpr float kItemPanelDrop = 100.0f;

constexpr float kEyeLean = 0.0085f;
constexpr float kTallEyeLean = 0.0075f;
constexpr tide::Vec2 kHairBurst{384, 512};

}  // namespace

bool MakeupView::init() {
    if (!ItemChoiceLevel::init()) return false;
    greet(kGreeting, kGreetingSeconds, false);
    VisiblePart = 1;
    whichThumb = Hair;
    PageCounter = 1;
    currentTool = Hair;

    addCelebration();
    settingPanel = addSettingPanel();
    addScenery();
    addFace();

    addItemPanel("MakeUp_panel.png", {677, 652}, 370);
    // The same drop is passed to addThumbnails below, so change both together or the thumbnails
    // part from their panel.
    rightLayer->setPositionY(rightLayer->getPositionY() - kItemPanelDrop * PY());
    addThumbnails(kThumbnails, 698, 791, kItemPanelDrop, 150);
    whiThumbVisible(true);
    bottomPanelCreted();

    // Comes after all the building, because it acts on the whole layer and needs the background to
    // exist.
    if (screenClass.isIphone5) squashForTallScreen(this, kTallLayerScaleY, background, kTallBackgroundScaleY);
    listenForTouchesAndKeys();
    return true;
}

void MakeupView::addScenery() {
    tide::Size window = tide::Director::getInstance()->getWinSize();
    background = createSprite(this, "makeUp Background.png", window.width / 2, window.height / 2, 0);
    addBubbles();
}

// Back to front: the eyes behind her (the character leaves them open), her face, then the
// makeup over it.
void MakeupView::addFace() {
    createSprite(this, "MakeUp_eye_back.png", designPoint(384, 602), 0);
    eyeBall = addCategoryPart(this, EyeColour, kFace[EyeColour - 1]);
    // The resting place of the eyes, noted before any touch can move them.
    eyeHome = eyeBall->getPosition();
    createSprite(this, "MakeUp_character.png", designPoint(386, 511), 1);
    // EyeColour is missing because its part was made above, before the character. Categories count
    // from 1 and the table from 0, so Eyeshadow, 5, reads entry 4.
    for (int category : {Eyeshadow, Blush, Eyelashes, FaceSticker, Lips, Earrings, Hair}) {
        addCategoryPart(this, category, kFace[category - 1]);
    }
}

void MakeupView::bottomPanelCreted() {
    bottomLayer = tide::Layer::create();
    addChild(bottomLayer, 10);
    if (screenClass.isIphone5) {
        bottomPanel = createSprite(bottomLayer, "MakeupView_panel1_I5.png", designPoint(384, -10), 1);
    } else {
        bottomPanel = createSprite(bottomLayer, "MakeupView_panel1.png", designPoint(384, 70), 1);
    }
    prevButton = createSprite(bottomLayer, "MakeupView_previous.png", designPoint(44, 90), 2);
    prevButton->setOpacity(kDimmed);  // page 1 has nothing before it
    nextButton = createSprite(bottomLayer, "MakeupView_next.png", designPoint(723, 90), 2);
    addTools();
}

// Two tools side by side on each page; the first page's are shown.
void MakeupView::addTools() {
    // The tools have a layer of their own so that turnToolPage can slide them in while the panel
    // and its arrows stay put.
    toolLayer = tide::Layer::create();
    addChild(toolLayer, 10);
    float y = screenClass.isIphone5 ? 105 * PY() - kTallToolDrop : 105 * PY();
    for (int i = 1; i <= kCategories; ++i) {
        // Odd tools stand on the left and even ones on the right: 5 at 225 and 6 at 515 make up
        // page 3.
        float x = (i % 2 == 1 ? 225 : 515) * PX();
        tide::Sprite* tool = createSprite(toolLayer, numberedImage("MkUp_Tool_%d.png", i), x, y, 2);
        setTool(i, tool);
        // Scale 0 is what hides a tool of another page; mainToolVisible gives it PX() and PY()
        // again when its page comes up.
        if (i > 2) tool->setScale(0.0f);
    }
}

void MakeupView::mainToolVisible(bool show) {
    toolLayer->setVisible(show);
    bottomLayer->setVisible(show);
    if (!show) return;
    for (int i = 1; i <= kCategories; ++i) {
        // Integer division pairs the tools: 3 and 4 both give 2, 5 and 6 both give 3.
        bool onPage = (i + 1) / 2 == PageCounter;
        if (onPage) {
            tools[i]->setScale(PX(), PY());
        } else {
            tools[i]->setScale(0.0f);
        }
    }
}

void MakeupView::allTooVisible(bool show) {
    for (tide::Node* layer : {static_cast<tide::Node*>(bottomLayer), static_cast<tide::Node*>(toolLayer),
                              static_cast<tide::Node*>(rightLayer), static_cast<tide::Node*>(thumbLayer)}) {
        // Only the layers are switched, so the scales of the tools, and with them the page shown,
        // are the same when the panels return.
        layer->setVisible(show);
    }
}

void MakeupView::touchBegan() {
    // Each call returns true when it has used the tap, and the rest are then skipped, so one tap
    // does one thing.
    if (tapThumbArrows() || tapToolArrows() || tapItemPanel()) return;
    tapTools();
}

bool MakeupView::tapToolArrows() {
    return tapPageArrows(prevButton, nextButton, [this](int step) { turnToolPage(step); });
}

void MakeupView::turnToolPage(int step) {
    pressPageArrow(step > 0 ? nextButton : prevButton);
    // PageCounter has to change before mainToolVisible and lightPageArrows, which both work from
    // the new page. It is not clamped here, so step must keep it within 1 to kToolPages.
    PageCounter += step;
    CCActionEffects::CCEntryAction(toolLayer, 0.2f, 0.0f,
                                   step > 0 ? ActionEffects::EnterFromLeft : ActionEffects::EnterFromRight);
    mainToolVisible(true);
    lightPageArrows(prevButton, nextButton, PageCounter, kToolPages);
}

// Not while the finger is on the item panel or the tool panel.
bool MakeupView::eyesFollow() const { return !touches(rightPanel) && !touches(bottomPanel); }

float MakeupView::eyeLean() const { return screenClass.isIphone5 ? kTallEyeLean : kEyeLean; }

void MakeupView::lookComplete() { settingPanel->Open_Setting_Panel(); }

tide::Vec2 MakeupView::burstPosition(int category) const {
    // The hair's own point in kFace, (281, 391.5), is well off centre, so its burst gets a fixed
    // point instead.
    if (category == Hair) return designPoint(kHairBurst.x, kHairBurst.y);
    return ItemChoiceLevel::burstPosition(category);
}
