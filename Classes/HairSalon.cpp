/*
 * Builds the salon scene and brings the hair into its opening state. init creates the background,
 * panel, character, tools and effects, then the strands; only then can it run a dryer pass over
 * them and lay the default hairdo on top. The strand counts are fixed early, because the layer
 * views that the tools walk are cut to them. Touches stay off until the welcome voice has had its
 * time. The remaining methods are shared helpers: layer views, image lookup by style, voice
 * playback and the parking of effects.
 */
#include "HairSalon.h"

#include <algorithm>

#include "GameGlobals.h"
#include "HairSalonParts.h"
#include "HairSalonStrandRoots.h"
#include "HairSalonViewConfig.h"
#include "ScreenInput.h"
#include "ScreenMetrics.h"
#include "SettingPanel.h"
#include "base/log.h"
#include "demoClass.h"
#include "platform/services.h"
#include "render/particle_system.h"
#include "scene/director.h"
#include "scene/layer.h"
#include "scene/sprite.h"
#include "scene/sprite_batch_node.h"

using namespace hair_salon;

namespace {

constexpr float kCharacterScaleY = 0.8f;
constexpr float kBackgroundScaleY = 1.1f;
constexpr float kVoiceDelay = 1.5f;
// Counted from the start of the voice line, not from init, so touches come on about 1.5 + 2.5 = 4
// seconds after the level is built.
constexpr float kTouchDelayAfterVoice = 2.5f;
constexpr float kExpressionSeconds = 3.0f;
constexpr float kHintSeconds = 6.0f;
constexpr std::size_t kBatchCapacity = 500;

// Front strands arrive in the shade her hair has before the salon's default hairdo dyes it,
// and the hairdo gives them this colour.
constexpr tide::Color3B kUndyedHair{236, 188, 147};
constexpr tide::Color3B kGolden{255, 208, 26};
// Where the first pass of the dryer blows from, turning every strand away from it and laying
// the front strands over each other by their distance to it.
constexpr tide::Vec2 kFirstDryerPoint{283.0f, 1003.0f};

// Ties an image and a layout key to the field that will hold the sprite. The pointer to member
// lets one loop in addCharacter fill all the fields, so a new part needs only a field and a row.
struct CharacterPart {
    tide::Sprite* HairSalon::*member;
    const char* image;
    const char* layoutKey;
};

// In the order they are added, back to front.
constexpr CharacterPart kCharacterParts[] = {
    {&HairSalon::eyeWhite, "HV_Character_EyeWhitePart.png", "Character_EyeWhitePart"},
    {&HairSalon::eyeLanceLeft, "HV_Character_EyeLance_L.png", "Character_EyeLance1"},
    {&HairSalon::eyeLanceRight, "HV_Character_EyeLance_R.png", "Character_EyeLance2"},
    {&HairSalon::body, "HV_Character_Body.png", "Character_Body"},
    {&HairSalon::hairCap, "HV_Character_HairCap.png", "Character_HairCap"},
    {&HairSalon::eyebrow, "HV_Eyebrow_Normal.png", "Character_EyeBrow"},
    {&HairSalon::lips, "HV_Lips_Normal.png", "Character_Lips"},
    {&HairSalon::eyelash, "HV_Character_eyelash.png", "Character_EyeLash"},
    {&HairSalon::eyeOverlay, kEyesOpen, "Character_EyeAnimation"},
};

// A sprite of `image` at the design point (x, y), filling its design size.
tide::Sprite* addDesignSprite(tide::Node* parent, const char* image, float x, float y, int z) {
    tide::Sprite* sprite = tide::Sprite::create(image);
    sprite->setPosition(designPoint(x, y));
    sprite->setScale(PX(), PY());
    parent->addChild(sprite, z);
    return sprite;
}

// The caller chooses the scale because the effects differ: the shower passes one factor for both
// axes, the dryer and the magic effect pass PX and PY. The system starts off screen and is moved
// into view when needed.
tide::ParticleSystemQuad* addParkedParticles(tide::Node* parent, const char* file, float scaleX, float scaleY, int z) {
    tide::ParticleSystemQuad* particles = tide::ParticleSystemQuad::create(file);
    particles->setScale(scaleX, scaleY);
    particles->setPosition(kOffScreen);
    parent->addChild(particles, z);
    return particles;
}

// Gives the first `styled` strands of the layer (as far as it has them) the rotation, length and
// style of their rows.
void applyDefaultStyle(const HairSalon::HairLayer& layer, int styled, DefaultStrand (*row)(int)) {
    // The smaller of the two counts keeps both the row lookup and the strand index in range: 100
    // strands with 120 rows style 100 strands, and 120 strands with 100 rows leave the last 20 as
    // they were.
    int count = std::min(styled, static_cast<int>(layer.strands.size()));
    for (int i = 0; i < count; ++i) {
        DefaultStrand strand = row(i);
        layer.strands[static_cast<std::size_t>(i)]->setRotation(strand.rotation);
        // A row's length is a fraction of full length, so 0.5 gives a vertical scale of half PY.
        // The width is left alone.
        layer.strands[static_cast<std::size_t>(i)]->setScaleY(strand.length * PY());
        layer.styles[static_cast<std::size_t>(i)] = strand.style;
    }
}

// The number of strands of one layer the level takes from its layout file: what the file
// lists, but no more than the tables hold.
int strandCount(int listed, int styled, const char* layer) {
    // The per-strand arrays have a fixed size, so a file listing 320 strands yields 300 here.
    // Everything later trusts the returned count as an index limit.
    if (listed > HairSalon::kStrandRoom) {
        tide::logMessage(tide::LogLevel::Error, "game",
                         "HairSalonConfig.plist lists %d %s strands; the salon holds %d and leaves out the rest", listed,
                         layer, HairSalon::kStrandRoom);
        return HairSalon::kStrandRoom;
    }
    // A short list is only logged, not refused, since applyDefaultStyle stops at the last strand
    // there is.
    if (listed < styled) {
        tide::logMessage(tide::LogLevel::Error, "game",
                         "HairSalonConfig.plist lists %d %s strands; her default hairdo styles %d, so only the %d "
                         "there are",
                         listed, layer, styled, listed);
    }
    return listed;
}

}  // namespace

bool HairSalon::init() { return init(shippedTools()); }

bool HairSalon::init(std::span<const Tool> tools) {
    if (!PanelLevel::init()) return false;
    // Only a view is kept, so the table passed in must outlive the level.
    tools_ = tools;
    resetItemChoices();
    demoClass::setMultiTouchOn(false);
    demoClass::QYXPromotion_ShowHomeScreenPopup(false);
    settingHS = addSettingPanel();

    TouchOff();
    scheduleOnce([this](float) { start_Vocal(); }, kVoiceDelay, kStartVocalKey);
    frontHairCount = strandCount(HairSalonViewConfig::totalFrontHair(), kStyledFrontStrands, "front");
    backHairCount = strandCount(HairSalonViewConfig::totalBackHair(), kStyledBackStrands, "back");

    background = addDesignSprite(this, "HV_Background.png", 384.0f, 512.0f, 0);
    // Replaces the uniform design scale set by addDesignSprite, making the picture a tenth taller
    // than its design height.
    background->setScale(PX(), kBackgroundScaleY * PY());
    addPanel();
    addCharacter();
    dropBatch = tide::SpriteBatchNode::create("HV_sprywater.png", kBatchCapacity);
    addChild(dropBatch, kDropZ);
    bubbleBatch = tide::SpriteBatchNode::create("HV_ShampooBubble.png", kBatchCapacity);
    addChild(bubbleBatch, kBubbleZ);
    nextButton = addDesignSprite(this, "HV_Next_Button.png", 718.0f, 80.0f, kButtonZ);
    prevButton = addDesignSprite(this, "HV_Prev_Button.png", 50.0f, 80.0f, kButtonZ);
    // The level opens on the first page, which has no page before it.
    prevButton->setVisible(false);
    addToolIcons();
    hintHand = addDesignSprite(this, "HV_HairSalonHand.png", 380.0f, 387.0f, kTopZ);
    hintHand->setScale(0.7f * PX(), 0.7f * PY());
    hintHand->setRotation(20.0f);
    hintHand->setOpacity(0);
    addColorBottles();
    addEffects();

    // The images must be loaded before any strand is made, because addStrand takes the straight
    // one from this table.
    loadHairImages();
    addFrontHair();
    addBackHair();

    schedule([this](float) { Random_Animation(); }, kExpressionSeconds, kExpressionKey);
    ResetAllFlag();
    // Runs before the default hairdo on purpose: the hairdo overwrites the rotation of the strands
    // it has rows for, while the depth order from this pass stays, as does the rotation of strands
    // beyond those rows.
    BlowerMethod(designPoint(kFirstDryerPoint.x, kFirstDryerPoint.y));
    // A custom tool table may have no opener for the first page, and then no tool is active at the
    // start. An opener needs an icon, since its shadow entry is used without a check.
    if (const Tool* first = openerOf(kFirstPage)) {
        activeTool = first->tool;
        activate(ToolIcon[toolNumber(first->tool)]);
        ToolShadow[toolNumber(first->tool)]->setVisible(false);
    }
    // The timer first fires after a full interval, so the direct call below gives the first hint
    // at once.
    schedule([this](float) { ShowHint(); }, kHintSeconds, kHintKey);
    ShowHint();
    // Has to follow the dryer pass, or the pass would turn the styled strands out of the hairdo
    // and leave the recorded rotations out of date.
    SetDefaultHait();
    Check_Shadow();
    characterLayer->setScaleY(kCharacterScaleY);
    // The salon's own layer has no squash on 16:9; on another shape it keeps that picture too.
    squashForTallScreen(this, 1.0f, background, 1.0f);
    // Registered last, so the handlers find every sprite and strand in place.
    listenForTouchesAndKeys();
    return true;
}

void HairSalon::addPanel() {
    toolPanel = tide::Sprite::create("HV_Tool_Panel.png");
    toolPanel->setAnchorPoint({0.5f, 0.0f});
    toolPanel->setPosition(tide::Director::getInstance()->getWinSize().width / 2.0f, 0.0f);
    toolPanel->setScale(PX(), PY());
    addChild(toolPanel, kPanelShadowZ);
}

void HairSalon::addCharacter() {
    characterLayer = tide::Layer::create();
    addChild(characterLayer, 1);
    // All parts share one z value, so the order of the rows alone decides which part covers which.
    for (const CharacterPart& part : kCharacterParts) {
        tide::Sprite* sprite = tide::Sprite::create(part.image);
        sprite->setPosition(HairSalonViewConfig::PositionOfObject(part.layoutKey));
        sprite->setScale(PX(), PY());
        characterLayer->addChild(sprite, 1);
        this->*part.member = sprite;
    }
}

void HairSalon::addToolIcons() {
    std::size_t slots = 1;
    // Entries are addressed by tool number, and entry 0 stays unused, so the size is the highest
    // number plus one: a highest number of 12 gives 13 entries. Starting from 1 keeps entry 0 even
    // for an empty table.
    for (const Tool& tool : tools_) slots = std::max(slots, static_cast<std::size_t>(toolNumber(tool.tool)) + 1);
    ToolIcon.assign(slots, nullptr);
    ToolShadow.assign(slots, nullptr);
    voicePlayed.assign(slots, false);
    for (const Tool& tool : tools_) {
        // The entry stays null for a tool without an icon, so code that walks these vectors must
        // check for it.
        if (!tool.icon) continue;
        // A reference into the vector, so the assignment below fills the entry itself. It stays
        // valid because the vectors are not resized after the assign calls.
        tide::Sprite*& shadow = ToolShadow[toolNumber(tool.tool)];
        shadow = addDesignSprite(this, kShadowImage, 0.0f, 0.0f, kPanelShadowZ);
        shadow->setVisible(false);
    }
    for (const Tool& tool : tools_) {
        if (!tool.icon) continue;
        tide::Sprite*& icon = ToolIcon[toolNumber(tool.tool)];
        icon = addDesignSprite(this, tool.icon, tool.home.x, tool.home.y, kToolZ);
        // Icons of all pages are created now, and turning a page only has to show and hide them.
        icon->setVisible(tool.page == kFirstPage);
        // Changing the anchor shifts where the picture lies around its home point, so the shower's
        // home is the place of this anchor and not of its centre.
        if (tool.tool == HairTool::Shower) icon->setAnchorPoint(kShowerAnchor);
    }
}

void HairSalon::addColorBottles() {
    for (int i = 1; i <= kBottleCount; ++i) {
        // Positions are placeholders: the bottles and their shadows stay hidden at the origin
        // until they are placed and shown.
        ColorBottlePart2[i] = addDesignSprite(this, "HV_Color_Bottle_Part2.png", 0.0f, 0.0f, kToolZ);
        ColorBottlePart1[i] = addDesignSprite(this, "HV_Color_Bottle_Part1.png", 0.0f, 0.0f, kToolZ);
        ColorShadow[i] = addDesignSprite(this, kShadowImage, 0.0f, 0.0f, kPanelShadowZ);
        for (tide::Sprite* part : {ColorBottlePart2[i], ColorBottlePart1[i], ColorShadow[i]}) part->setVisible(false);
        // The shadow is left out, so it keeps the full design scale while the two bottle parts
        // take the smaller bottle scale.
        for (tide::Sprite* part : {ColorBottlePart2[i], ColorBottlePart1[i]}) {
            part->setScale(kBottleScale * PX(), kBottleScale * PY());
        }
    }
    // Only part 2 is tinted with the dye colour; part 1 keeps the colours of its image.
    for (int i = 1; i <= kBottleCount; ++i) ColorBottlePart2[i]->setColor(bottleColor(i));
}

void HairSalon::addEffects() {
    hitProbe = addDesignSprite(this, "HV_Black_Dot.png", 650.0f, 100.0f, kProbeZ);
    shampooHand = addDesignSprite(this, "HV_ShampooHand.png", 0.0f, 0.0f, kTopZ);
    towelOnFace = addDesignSprite(this, "HV_Towel_On_Face.png", 0.0f, 0.0f, kTopZ);
    showerInUse = addDesignSprite(this, "SV_Panel_Shower_Use.png", 0.0f, 0.0f, kTopZ);
    showerInUse->setAnchorPoint({1.0f, 0.3f});
    toolInHand = addDesignSprite(this, "HV_Comb_In_Hand.png", 0.0f, 0.0f, kTopZ);
    // Records which image the sprite carries now. It must change together with the sprite's image,
    // or the two will disagree.
    toolInHandImage_ = "HV_Comb_In_Hand.png";
    toolInHand->setAnchorPoint(kInHandAnchor);
    // One factor for both axes keeps the spray from being stretched when PX and PY differ.
    float s = undistortedScale();
    showerParticle = addParkedParticles(this, "ShowerI5.plist", s, s, kShowerParticleZ);
    dryerParticle = addParkedParticles(this, "drier.plist", PX(), PY(), kToolZ);
    magicParticle = addParkedParticles(this, "magic.plist", PX(), PY(), kToolZ);
    // The sprites above were created at the origin and would be visible there; this moves them off
    // screen with the particle systems.
    parkEffects();
}

void HairSalon::loadHairImages() {
    // Fills entries 1 to 3, the style numbers themselves; entry 0 stays null. The second image of
    // each style is the fluttering one.
    for (int style = kStraight; style <= kSoftCurly; ++style) {
        strandFrames_[style] = tide::SpriteFrame::create(strandImage(style, 1));
        flutterFrames_[style] = tide::SpriteFrame::create(strandImage(style, 2));
    }
    puffFrame_ = tide::SpriteFrame::create("HV_HairParticleImage.png");
}

void HairSalon::addFrontHair() {
    for (int i = 0; i < frontHairCount; ++i) {
        // Layout indices run from 0, like the array. The front root is corrected with both scales,
        // the back root with the vertical one only.
        FrontHair[i] = addStrand(placedFrontRoot(HairSalonViewConfig::PositionOfFrontHair(i), PX(), PY()),
                                 kFrontRootAnchor, kFrontHairZ);
        isFrontHairStraight[i] = kStraight;
    }
}

void HairSalon::addBackHair() {
    for (int i = 0; i < backHairCount; ++i) {
        BackHair[i] = addStrand(placedBackRoot(HairSalonViewConfig::PositionOfBackHair(i), PY()), kBackRootAnchor,
                                kBackHairZ);
        isBackHairStraight[i] = kStraight;
    }
}

tide::Sprite* HairSalon::addStrand(tide::Vec2 root, tide::Vec2 anchor, int z) {
    tide::Sprite* strand = tide::Sprite::createWithSpriteFrame(strandFrame(kStraight));
    strand->setPosition(root);
    strand->setScale(PX(), PY());
    // Rotation and scaling act about the anchor, so with the anchor at the root a strand can turn
    // or be shortened while its root stays on the head.
    strand->setAnchorPoint(anchor);
    strand->setColor(kUndyedHair);
    addChild(strand, z);
    return strand;
}

void HairSalon::listenForTouchesAndKeys() {
    listenForInput(this, {.began = [this](tide::Vec2 p) { return onTouchBegan(p); },
                          .moved = [this](tide::Vec2 p) { onTouchMoved(p); },
                          .ended = [this](tide::Vec2 p) { onTouchEnded(p); },
                          .back = [this] { onBackKey(); }});
}

// The returned spans are views of the first n entries, not copies: writing a style or an angle
// through them changes the level's arrays, while the sprite pointers themselves are read-only.
// Before the counts are set, the layer is empty. The count must not exceed kStrandRoom, which
// strandCount sees to.
HairSalon::HairLayer HairSalon::frontLayer() {
    auto n = static_cast<std::size_t>(frontHairCount);
    return {std::span(FrontHair).first(n), std::span(isFrontHairStraight).first(n),
            std::span(FrontHairPrevRotation).first(n), std::span(FrontHairDragAngle).first(n)};
}

HairSalon::HairLayer HairSalon::backLayer() {
    auto n = static_cast<std::size_t>(backHairCount);
    return {std::span(BackHair).first(n), std::span(isBackHairStraight).first(n),
            std::span(BackHairPrevRotation).first(n), std::span(BackHairDragAngle).first(n)};
}

void HairSalon::SetPreviousRotation() {
    for (const HairLayer& layer : {frontLayer(), backLayer()}) {
        // The layer is const, yet the write reaches the level's arrays, because a HairLayer holds
        // only spans.
        for (std::size_t i = 0; i < layer.strands.size(); ++i) layer.prevRotations[i] = layer.strands[i]->getRotation();
    }
}

void HairSalon::SetDefaultHait() {
    HairLayer front = frontLayer();
    HairLayer back = backLayer();
    // Styles are written first, since the loop below picks each strand's image from them.
    applyDefaultStyle(front, kStyledFrontStrands, defaultFrontStrand);
    applyDefaultStyle(back, kStyledBackStrands, defaultBackStrand);
    for (const HairLayer& layer : {front, back}) {
        // Covers the whole layer, not just the strands with rows: the others become golden too and
        // keep the straight style they were created with.
        for (std::size_t i = 0; i < layer.strands.size(); ++i) {
            layer.strands[i]->setColor(kGolden);
            // A style outside 1 to 3 has no image, and the strand then keeps the one it has.
            if (tide::SpriteFrame* image = strandFrame(layer.styles[i])) layer.strands[i]->setSpriteFrame(image);
        }
    }
    // The cap shows between the strands, so it has to take the same colour.
    hairCap->setColor(kGolden);
    // Comes after all the turning, so that the towel and the comb start from the hairdo's own
    // angles.
    SetPreviousRotation();
}

// The pointer is borrowed from the level's table, which keeps the image alive. The range check
// makes an odd style give null rather than read outside the array.
tide::SpriteFrame* HairSalon::strandFrame(int style) const {
    return style >= kStraight && style <= kSoftCurly ? strandFrames_[style].get() : nullptr;
}

tide::SpriteFrame* HairSalon::flutterFrame(int style) const {
    return style >= kStraight && style <= kSoftCurly ? flutterFrames_[style].get() : nullptr;
}

// The second timer is started here rather than in init, so the wait is measured from the moment
// the voice begins.
void HairSalon::start_Vocal() {
    playVoice("IT'S TIME FOR THE HAIR TREATMENT.mp3");
    scheduleOnce([this](float) { TouchEnable(); }, kTouchDelayAfterVoice, kTouchEnableKey);
}

void HairSalon::TouchEnable() { TouchOn(); }

void HairSalon::playVoice(const char* file) {
    // An id of 0 means that no line has been started yet. Otherwise the previous line is stopped,
    // so that two voice lines never overlap.
    if (voiceId_) tide::audio().stopEffect(voiceId_);
    voiceId_ = tide::audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void HairSalon::parkEffects() {
    // The list type is spelled out because sprites and particle systems have no common element
    // type the compiler could deduce.
    for (tide::Node* effect : std::initializer_list<tide::Node*>{shampooHand, towelOnFace, showerInUse, toolInHand,
                                                                 showerParticle, dryerParticle, magicParticle}) {
        effect->setPosition(kOffScreen);
    }
}

std::optional<PanelLevel::ToolPageArrows> HairSalon::toolPageArrows() const {
    // A snapshot: the page number is copied at the time of the call, so it must be asked for again
    // after a page turn.
    return ToolPageArrows{prevButton, nextButton, currentPage, kFirstPage, kLastPage};
}
