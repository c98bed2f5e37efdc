// HairSalon: level 1, the hair salon. The mermaid's head and body sit in the middle, her hair
// drawn as several hundred strands, each a sprite of its own, and a tool panel of five pages
// runs along the bottom: wash (shampoo, towel, shower), care and dry (hair oil, comb, dryer),
// cut (scissor, trimmer, razor), style (straightener, curler, soft curler) and colour (six
// bottles). Dragging across her hair with the active tool changes the strands under the
// finger. There is no end to it: the player leaves through the settings panel or the back key.
//
// The hair model. Two layers of strands, the front one drawn over her body and the back one
// behind it. A strand's look is carried by its sprite alone:
//   style      its texture (1 straight, 2 curly, 3 soft curly), mirrored in isFront/BackHairStraight
//   direction  its rotation, degrees clockwise from pointing straight up; it turns about its root
//   length     its vertical scale, PY at full length
//   colour     its tint
//   presence   a strand is live while visible and wider than 0.05·S (S = (PX + PY) / 2); the
//              trimmer turns short strands into stubs (both scales 0.04·S) and the razor hides
//              them, and the hair oil brings both back
//   depth      front strands start at z 2 and the dryer re-orders them by their distance to it;
//              back strands stay at z 0
//
// The source is split by concern: HairSalon.cpp builds the level, HairSalonDefaultStyle.cpp
// holds her default hairdo, HairSalonCareTools.cpp, HairSalonCuttingTools.cpp and
// HairSalonStylingTools.cpp the tool steps, HairSalonTouch.cpp the touch routing with its voice
// lines and tool sounds, HairSalonPages.cpp the tool pages, and HairSalonFace.cpp her
// expressions, blinking and the hint hand.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "HairSalonDefaultStyle.h"
#include "HairSalonTools.h"
#include "LevelTable.h"
#include "PanelLevel.h"
#include "base/ref.h"
#include "platform/audio_engine.h"
#include "scene/sprite_frame.h"

namespace tide {
class Layer;
class Node;
class ParticleSystemQuad;
class Sprite;
class SpriteBatchNode;
}  // namespace tide

class SettingPanel;

class HairSalon : public PanelLevel {
public:
    // The per-strand tables hold this many strands a layer; a layout file that lists more is
    // clamped to it.
    static constexpr int kStrandRoom = 300;
    // The default hairdo styles these strands (indices from 0); a layout file should list at
    // least as many.
    static constexpr int kStyledFrontStrands = hair_salon::kStyledFrontStrands;
    static constexpr int kStyledBackStrands = hair_salon::kStyledBackStrands;

    // The shipped tools that stand on the shelf: 1 (Shampoo) to 12 (Razor).
    static constexpr int kToolCount = toolNumber(HairTool::Razor);
    static constexpr int kBottleCount = 6;
    static constexpr int kFirstPage = 1;
    static constexpr int kLastPage = 5;

    // Strand styles.
    static constexpr int kStraight = hair_salon::kStraight;
    static constexpr int kCurly = hair_salon::kCurly;
    static constexpr int kSoftCurly = hair_salon::kSoftCurly;

    // A tool, as a row of HairSalonTools.h.
    struct Tool {
        HairTool tool;
        const char* icon;  // nullptr: no icon on the shelf
        tide::Vec2 home;   // design point
        int page;
        float shadowOffset;
        bool opensPage;
        void (HairSalon::*prepare)(tide::Vec2);
        void (HairSalon::*step)(tide::Vec2);
        const char* voice;
        bool hushAfterVoice;
        const char* loopSound;
        const char* inHand;
    };
    // The salon's tools, in the order of their numbers.
    static std::span<const Tool> shippedTools();

    static HairSalon* create() { return tide::createInitialized<HairSalon>(); }
    static tide::Scene* scene() { return screenScene<HairSalon>(); }

    HairSalon() : PanelLevel(kHairSalonLevel) {}

    // The salon with the shipped tools, or with `tools`, each numbered by its place (from 1).
    bool init() override;
    bool init(std::span<const Tool> tools);

    // --- the hair model ---------------------------------------------------------------------

    // One layer of strands as the tools walk it: the sprites and what is kept beside each.
    struct HairLayer {
        std::span<tide::Sprite* const> strands;
        std::span<int> styles;
        std::span<float> prevRotations;
        std::span<float> dragAngles;
    };
    HairLayer frontLayer();
    HairLayer backLayer();

    std::array<tide::Sprite*, kStrandRoom> FrontHair{};
    std::array<tide::Sprite*, kStrandRoom> BackHair{};
    int frontHairCount = 0;
    int backHairCount = 0;
    std::array<int, kStrandRoom> isFrontHairStraight{};
    std::array<int, kStrandRoom> isBackHairStraight{};
    std::array<float, kStrandRoom> FrontHairPrevRotation{};
    std::array<float, kStrandRoom> BackHairPrevRotation{};
    std::array<float, kStrandRoom> FrontHairDragAngle{};
    std::array<float, kStrandRoom> BackHairDragAngle{};

    // Her default hairdo (HairSalonDefaultStyle.cpp).
    void SetDefaultHait();
    // Records every strand's rotation as the one the towel and the comb turn from.
    void SetPreviousRotation();

    // The image of a style (1 to 3) and its fluttering second frame; null for another style.
    tide::SpriteFrame* strandFrame(int style) const;
    tide::SpriteFrame* flutterFrame(int style) const;

    // --- care tools (HairSalonCareTools.cpp); p in the layer's coordinates ------------------
    void Shampoo_Method(tide::Vec2 p);
    void Towel_Method(tide::Vec2 p);
    void Shower_Method(tide::Vec2 p);
    void BlowerMethod(tide::Vec2 p);
    void HairOilMethod(tide::Vec2 p);
    // What a touch that begins with the dryer active does: eyes shut, strands flutter, the
    // blower starts.
    void startBlowing();
    static float changingAngleAccordingToCoordinateSystem(tide::Vec2 from, tide::Vec2 to, float angle);
    void RemoveChildBubble(tide::Node* bubble);
    void RemoveChildDrop(tide::Node* drop);
    void removeAllBubblesAndDrops();

    // --- cutting tools (HairSalonCuttingTools.cpp) -------------------------------------------
    void SccisorMethod(tide::Vec2 p);
    void TrimmerMethod(tide::Vec2 p);
    void RazorMethod(tide::Vec2 p);
    // The piece that falls from `strand` when it is cut at p with cut ratio `ratio`.
    void ParticleGenerator(tide::Sprite* strand, tide::Vec2 p, float ratio);
    void RemoveChildSeq(tide::Node* node);

    // --- styling and colouring tools (HairSalonStylingTools.cpp) ------------------------------
    void CombMethod(tide::Vec2 p);
    void StraightMethod(tide::Vec2 p);
    void CurlMethod(tide::Vec2 p);
    void SoftCurlMethod(tide::Vec2 p);
    void ColorMethod(tide::Vec2 p);

    // --- touch routing (HairSalonTouch.cpp) ---------------------------------------------------
    bool onTouchBegan(tide::Vec2 p);
    void onTouchMoved(tide::Vec2 p);
    void onTouchEnded(tide::Vec2 p);
    void onBackKey();
    // Repeated use of a tool, at most once in 10 s: the salon says nothing then, so the hook
    // is quiet. RandomEnable opens it again.
    void RandomAppriciation() {}
    void RandomEnable();

    // --- tool pages (HairSalonPages.cpp) ------------------------------------------------------
    // Every tool home and switched off, the hint allowed again.
    void ResetAllFlag();
    // Each icon and bottle shows its shadow exactly while it is shown and at rest.
    void Check_Shadow();
    void nextPage();
    void previousPage();
    void chooseTool(int tool);
    void chooseBottle(int bottle);

    // --- her face and the hint (HairSalonFace.cpp) ---------------------------------------------
    void Happy_Animation();
    void Angry_Animation();
    void Sad_Animation();
    void Normal_Animation();
    // The expression timer: now and then a happy, angry or sad face, otherwise a blink.
    void Random_Animation();
    void EyeAnimation();
    void closeEyes();
    void openEyes();
    void ShowHint();
    void ParticleOnHint();

    // --- start-up ---------------------------------------------------------------------------
    void start_Vocal();
    void TouchEnable();

    // The page arrows and the page, for the settings panel's shared picture.
    std::optional<ToolPageArrows> toolPageArrows() const override;

    // --- the scene --------------------------------------------------------------------------
    tide::Sprite* background = nullptr;
    tide::Layer* characterLayer = nullptr;
    tide::Sprite* body = nullptr;
    // Her crown under the strands, in the colour they were last given, so that where the locks
    // part or are cut away it shows as their hair, not as a patch of the old colour.
    tide::Sprite* hairCap = nullptr;
    tide::Sprite* eyeWhite = nullptr;
    tide::Sprite* eyeLanceLeft = nullptr;
    tide::Sprite* eyeLanceRight = nullptr;
    tide::Sprite* eyebrow = nullptr;
    tide::Sprite* lips = nullptr;
    tide::Sprite* eyelash = nullptr;
    tide::Sprite* eyeOverlay = nullptr;

    tide::Sprite* toolPanel = nullptr;
    // Numbered from 1 as the tools and bottles are; entry 0 stays empty, and so does the entry
    // of a tool without an icon.
    std::vector<tide::Sprite*> ToolIcon;
    std::vector<tide::Sprite*> ToolShadow;
    std::array<tide::Sprite*, kBottleCount + 1> ColorBottlePart2{};
    std::array<tide::Sprite*, kBottleCount + 1> ColorBottlePart1{};
    std::array<tide::Sprite*, kBottleCount + 1> ColorShadow{};
    tide::Sprite* nextButton = nullptr;
    tide::Sprite* prevButton = nullptr;
    tide::Sprite* hintHand = nullptr;
    tide::Sprite* hitProbe = nullptr;
    tide::SpriteBatchNode* bubbleBatch = nullptr;
    tide::SpriteBatchNode* dropBatch = nullptr;
    tide::Sprite* shampooHand = nullptr;
    tide::Sprite* towelOnFace = nullptr;
    tide::Sprite* showerInUse = nullptr;
    // The other tools in the hand while they work, each in its own image.
    tide::Sprite* toolInHand = nullptr;
    tide::ParticleSystemQuad* showerParticle = nullptr;
    tide::ParticleSystemQuad* dryerParticle = nullptr;
    tide::ParticleSystemQuad* magicParticle = nullptr;
    SettingPanel* settingHS = nullptr;

    // --- state ------------------------------------------------------------------------------
    int currentPage = kFirstPage;
    // The tool that works when the finger moves; at most one at a time.
    HairTool activeTool = HairTool::None;
    // The switches by name, isShampooOn() to isColorOn(): whether that tool is the active one.
#define SHELLORA_HAIR_TOOL_SWITCH(name, ...) \
    bool is##name##On() const { return activeTool == HairTool::name; }
    SHELLORA_HAIR_TOOLS(SHELLORA_HAIR_TOOL_SWITCH)
#undef SHELLORA_HAIR_TOOL_SWITCH
    std::array<int, 3> selectedColor{};  // red, green, blue, each taken modulo 256
    tide::Vec2 touchStart;
    tide::Vec2 lastTouch;
    int nextBubbleTag = 5000;
    int nextDropTag = 2000;
    bool hintEnabled = true;
    bool toolInUse = false;
    bool loopSoundReady = true;
    tide::SoundId loopSoundId = 0;
    bool voiceThrottle = false;
    // One first-use flag for each tool, by its number.
    std::vector<bool> voicePlayed;

    // The row of `tool`, or nullptr when the salon has no such tool.
    const Tool* toolRow(HairTool tool) const;

private:
    // Building the level (HairSalon.cpp).
    void addPanel();
    void addCharacter();
    void addToolIcons();
    void addColorBottles();
    void addEffects();
    void addFrontHair();
    void addBackHair();
    tide::Sprite* addStrand(tide::Vec2 root, tide::Vec2 anchor, int z);
    void loadHairImages();
    void listenForTouchesAndKeys();

    // Touch routing (HairSalonTouch.cpp).
    void applyTool(const Tool& tool, tide::Vec2 p);
    void holdTool(const char* image, tide::Vec2 p);
    void speakOnFirstUse(const Tool& tool);
    void startLoopSound(const char* file);
    void keepShampooRubInBand(const Tool& shampoo, tide::Vec2 p);
    void prepareShampoo(tide::Vec2 p);
    void prepareShower(tide::Vec2 p);
    void prepareDryer(tide::Vec2 p);
    void stopLoopSound();
    void stopAllStrandActions();
    bool pressButtonAt(tide::Vec2 p);
    void putToolsAway();

    // Tool pages (HairSalonPages.cpp).
    void activate(tide::Node* icon);
    void turnPage(tide::Sprite* pressed, int step);
    void arriveOnPage();
    // The icons of the page, or its bottles, on the shelf.
    void showPageTools();
    void showBottles(bool shown);
    void chooseBottleColor(int bottle);
    // The tool that is the active one when `page` comes up, if any.
    const Tool* openerOf(int page) const;
    void homeTools();
    void homeBottles();

    // Her face (HairSalonFace.cpp).
    void showExpression(const char* eyebrowImage, const char* lipsImage);
    void parkHint(uint8_t opacity);

    // Shared by the tools.
    void playVoice(const char* file);
    void parkEffects();
    void turnStrandsAlongDrag(tide::Vec2 p);
    void addBubble(tide::Vec2 p);
    void addDrop(tide::Sprite* strand, bool drips);
    void restyle(tide::Vec2 p, int style);
    // The colour of the chosen bottle.
    tide::Color3B dyeColour() const;
    void tintCapLikeMostStrands();

    // By style, entry 0 empty; held here so that strands keep their images when the texture
    // cache is emptied (the settings panel's share does).
    std::array<tide::RefPtr<tide::SpriteFrame>, 4> strandFrames_{};
    std::array<tide::RefPtr<tide::SpriteFrame>, 4> flutterFrames_{};
    tide::RefPtr<tide::SpriteFrame> puffFrame_;  // the colour tool's puff
    const char* toolInHandImage_ = nullptr;
    tide::SoundId voiceId_ = 0;
    std::span<const Tool> tools_;
};
