// Phase5: the spa treatment, level 2. A close-up of her face and, on six pages of a bottom
// panel, 26 spa tools: face masks, showers and towels, cucumbers, a pimple remover and cotton,
// eye creams, tweezers, a steamer, a nose strip, a spray and two sponges. The child drags a
// tool from the panel onto the face; each step of the treatment is rewarded with a burst and
// a voice line, and once every step is done the settings panel invites her to the next level.
//
// The level keeps its progress through the treatment in a plain model, `progress`, which its
// logic reads and writes and its sprites only show. Its arrays, and the level's arrays of
// sprites, count from 1 as the tools, pimples and check points are numbered; element 0 is
// never used.
//
// Two measuring devices. A mask is painted through a snapshot of the face: picking a brush
// draws the background and the face into a render texture lying over the mask, and every
// stroke erases that picture's alpha with a rotated dot stamped along its path, so the mask
// shows exactly where the brush went; coverage is counted on 24 invisible check points. The
// showers wet the face with 38 water drops that the towels wipe away.
//
// The level's work is split over its sources by concern: Phase5.cpp builds the scene and the
// face, Phase5Tools.cpp picks, pages and returns tools, Phase5Effects.cpp is what each tool
// does while it is dragged (and the washing, frame by frame), Phase5Progress.cpp the end of
// the treatment, the voice lines, the eyes and the back key.
#pragma once

#include <array>
#include <cstdint>

#include "LevelTable.h"
#include "PanelLevel.h"
#include "platform/audio_engine.h"

namespace tide {
class Layer;
class Node;
class ParticleSystemQuad;
class RenderTexture;
class Sprite;
}  // namespace tide

namespace phase5 {
enum class PickHint;
enum class PickStart;
}  // namespace phase5

class HintAnimation;
class ParticleSetup;
class SettingPanel;

class Phase5 : public PanelLevel {
public:
    static constexpr int kToolCount = 26;
    static constexpr int kPageCount = 6;
    static constexpr int kPimpleCount = 8;
    static constexpr int kBrowHairCount = 8;
    static constexpr int kCheckPointCount = 24;
    static constexpr int kWaterDropCount = 38;
    static constexpr int kHintCount = 8;
    // Check points the spray must cover, of the 24.
    static constexpr int kSprayCheckPoints = 10;

    // Icon opacities, which show what may be picked.
    static constexpr uint8_t kIconActive = 255;
    static constexpr uint8_t kIconDecoration = 254;  // bottles, plates and boxes: never picked
    static constexpr uint8_t kIconLocked = 150;      // until an earlier step unlocks it

    // A water drop on her face: none, wet from a shower, or wiped by the towel (and so not
    // wetted again until the face is dry all over).
    enum class Drop { Dry, Wet, Wiped };

    // Where the treatment stands.
    struct Progress {
        std::array<Drop, kWaterDropCount + 1> drop{};
        std::array<bool, kCheckPointCount + 1> pointCovered{};  // by the current brush or spray series
        // A mask: how much of it is left to wash off (its overlay's opacity shows it), whether
        // some of it is on her face, to be washed off, and whether a whole mask washed off has
        // taken what it was for with it.
        struct Mask {
            uint8_t left = 0;
            bool washable = false;
            bool problemGone = false;
        };
        Mask mask;     // page 1: it takes the dirt
        Mask dotMask;  // page 2: it takes the spots
        Mask spray;    // never shown
        bool blackheadsGone = false;  // the nose strip took them
        // The face snapshot holds a picture of her face as it is; otherwise the next brush or
        // spray takes a new one.
        bool snapshotHeld = false;
        // A cucumber slice lies on her left or right eye; a cream patch under it.
        bool leftEyeCovered = false;
        bool rightEyeCovered = false;
        bool leftLashCovered = false;
        bool rightLashCovered = false;
        // By tool: a cucumber slice or the nose strip lies on her face.
        std::array<bool, kToolCount + 1> laid{};
        // By tool: its icon is not to be picked until an earlier step unlocks it.
        std::array<bool, kToolCount + 1> locked{};
        // Pimples taken, their marks cleaned and brow hairs plucked, one by one, and each set
        // once all of it is gone.
        std::array<bool, kPimpleCount + 1> pimpleGone{};
        std::array<bool, kPimpleCount + 1> markGone{};
        std::array<bool, kBrowHairCount + 1> browHairGone{};
        bool pimplesDone = false;
        bool marksDone = false;
        bool browHairsDone = false;
        // The end of the treatment has been celebrated.
        bool treatmentAnnounced = false;
    };

    static Phase5* create() { return tide::createInitialized<Phase5>(); }
    static tide::Scene* scene() { return screenScene<Phase5>(); }

    Phase5() : PanelLevel(kSpaLevel) {}

    bool init() override;
    // The washing of a mask under its shower, one step a frame.
    void update(float dt) override;

    std::optional<ToolPageArrows> toolPageArrows() const override;

    // --- touches (Phase5Tools.cpp, Phase5Effects.cpp); points in the layer's own space ----
    bool ccTouchesBegan(tide::Vec2 point);
    void ccTouchesMoved(tide::Vec2 point);
    void ccTouchesEnded(tide::Vec2 point);

    // --- tools ---------------------------------------------------------------------------
    void toolBegan(int tool, bool tapSound);
    // Sends the tool home to its panel slot; `finish` also puts every effect sprite away and
    // ends the drag. With a delay the tool waits first and the eyes stay as they are.
    void toolEnd(int tool, bool finish);
    void toolEnd(int tool, bool finish, float delay);
    // Arms the check points and takes the face snapshot, if none is held.
    void reset();
    // Empties the snapshot (and stops the washing until the next touch).
    void clear();
    // The face back to neutral, as a page change leaves it.
    void resetAllInNextPrev();

    // --- timed callbacks ------------------------------------------------------------------
    void startSound();
    void steamComplition();
    void powerComplition1();
    void powerComplition2();

    // --- progress, voices and eyes (Phase5Progress.cpp) -----------------------------------
    void viewDone();
    void EntrySound();
    void PlayVocal();
    void RandomVocal();
    void TapSound(bool play);
    void EyeOpen();
    void EyeClose();
    void eyeBlinkOpen();
    void eyeBlinkClose();
    void keyReleased();

    // --- the scene ------------------------------------------------------------------------
    SettingPanel* settingPanel = nullptr;
    ParticleSetup* celebration = nullptr;
    std::array<HintAnimation*, kHintCount + 1> roundHint{};
    tide::Sprite* background = nullptr;
    tide::ParticleSystemQuad* bubbleParticle = nullptr;

    tide::Layer* bodyLayer = nullptr;
    tide::Sprite* faceSprite = nullptr;
    tide::Sprite* eyeballLeft = nullptr;
    tide::Sprite* eyeballRight = nullptr;
    tide::Sprite* eyelashLeft = nullptr;
    tide::Sprite* eyelashRight = nullptr;
    tide::Sprite* closedEyeLeft = nullptr;
    tide::Sprite* closedEyeRight = nullptr;
    tide::Sprite* darkCircles = nullptr;
    tide::Sprite* faceDots = nullptr;
    tide::Sprite* faceDirt = nullptr;
    tide::Sprite* noseDirt = nullptr;
    std::array<tide::Sprite*, kPimpleCount + 1> pimpleDot{};
    std::array<tide::Sprite*, kPimpleCount + 1> pimple{};
    std::array<tide::Sprite*, kBrowHairCount + 1> browHair{};

    // Probes behind the background: their boxes are the working tips of the tools.
    tide::Sprite* tipMarker = nullptr;
    tide::Sprite* smallTipMarker = nullptr;

    tide::Sprite* panelBackground = nullptr;
    tide::Sprite* nextButton = nullptr;
    tide::Sprite* prevButton = nullptr;
    int pageNumber = 1;
    std::array<tide::Layer*, kPageCount + 1> pageLayer{};
    std::array<tide::Sprite*, kToolCount + 1> toolIcon{};
    std::array<tide::Sprite*, kToolCount + 1> toolSprite{};  // none for the decorations

    tide::ParticleSystemQuad* sprayParticle = nullptr;
    tide::ParticleSystemQuad* showerParticle = nullptr;
    tide::Sprite* showerHitBox = nullptr;
    tide::ParticleSystemQuad* steamParticle = nullptr;
    tide::ParticleSystemQuad* glowParticle = nullptr;
    tide::ParticleSystemQuad* shinerParticle = nullptr;
    std::array<tide::Sprite*, kWaterDropCount + 1> waterDrop{};
    std::array<tide::Sprite*, kCheckPointCount + 1> checkPoint{};
    tide::Sprite* maskOverlay = nullptr;     // the page-1 mask
    tide::Sprite* dotMaskOverlay = nullptr;  // the page-2 mask
    tide::Sprite* sprayOverlay = nullptr;    // never shown: where the spray's burst goes
    tide::Sprite* eraserDot = nullptr;
    tide::RenderTexture* faceSnapshot = nullptr;

    Progress progress;

    // --- the drag -------------------------------------------------------------------------
    int currentTool = 0;
    tide::Vec2 touchPoint;
    tide::Vec2 lastTip;
    tide::Vec2 tip;
    int dotCounter = 0;    // check points covered by the current brush or spray series
    int maskComplete = 0;  // 1 while a complete mask is on the face, not yet washed off
    bool toolSoundBusy = false;
    tide::SoundId toolSoundId = 0;   // the sound of the tool in hand, stopped when it goes home
    tide::SoundId timedSoundId = 0;  // a tool's own sound, which startSound cuts off
    tide::SoundId voicePlaying = 0;
    int vocalIndex = 0;

    // --- completion flags: set once, never cleared -----------------------------------------
    bool maskBrushDone = false;  // the page-1 mask first covered all check points
    bool page1Washed = false;
    bool page2Washed = false;
    bool dotBrushDone = false;
    bool cucumbersDone = false;
    bool creamsDone = false;
    bool steamDone = false;
    bool noseStripDone = false;
    bool sprayDone = false;
    bool glowDone = false;
    bool shineDone = false;
    bool page1Dried = false;
    bool page2Dried = false;

    // --- voice cues played once -----------------------------------------------------------
    bool entryCuePlayed = false;
    bool maskCuePlayed = false;
    bool showerCuePlayed = false;
    bool towelCuePlayed = false;

private:
    // Phase5.cpp: building the scene.
    void addHints();
    void addBackground();
    void addBodyLayer();
    void addOverFace();
    void addProbes();
    void addToolPanel();
    void addPage(int page);
    void addToolSprite(int tool);
    void addEffectParticles();
    void addWaterDrops();
    void addSnapshot();
    void addCheckPoints();
    void addOverlays();

    // Phase5Tools.cpp: the panel.
    bool turnPageOnArrow(tide::Vec2 point);
    void turnPage(int step);
    void showPageIcons();
    void pickTool(tide::Vec2 point);
    void peelNoseStrip(tide::Vec2 point);
    bool iconHit(int tool, tide::Vec2 point) const;
    void ringHint(phase5::PickHint hint);
    void startPicked(int tool, phase5::PickStart start);
    void startMask(int brush);
    void ringTargets(const std::array<tide::Sprite*, kPimpleCount + 1>& targets);
    void startToolLoop(const char* sound);
    void takeSnapshot();
    void resetMasks(uint8_t left);
    void setToolLock(int tool, bool locked);
    void showIcon(int tool);
    void lockTowels();
    void dryAllDrops();

    // Phase5Effects.cpp: the tools at work.
    void playGuidingCue();
    void applyTool();
    void paintMask(int tool);
    void eraseAlongStroke(int tool);
    bool coverCheckPoints();
    void completeMask(int tool);
    void wetFace(int shower);
    void washMask(int shower, tide::Sprite* overlay, Progress::Mask& mask, tide::Sprite* problem, bool& washed,
                  const char* line);
    void dryFace(int towel);
    void layCucumber(int cucumber);
    void rinseCucumbers();
    void sendCucumberHome(int cucumber, bool& eyeCovered);
    void removeBlemishes(int tool);
    void applyEyeCream(int cream);
    void pluckBrowHairs();
    void runTimedTool(int tool);
    void cancelTimedTools();
    void finishTimedTool(int tool, bool& done);
    void layNoseStrip();
    void spray();
    void celebrateAt(tide::Vec2 position);
    void startToolSound(const char* sound, float seconds);

    // Phase5Progress.cpp.
    bool treatmentComplete() const;
    void announceTreatmentDone();
    void showClosedEyes(bool closed);
    void scheduleBlinking();
    void playVoice(const char* line);
    void playVocalAfter(int cue, float delay);
};
