// The spa's progress through the treatment, its voice lines, her eyes and the back key.
#include <array>
#include <string>

#include "GameGlobals.h"
#include "IrisTransition.h"
#include "LevelScreen.h"
#include "ParticleSetup.h"
#include "Phase5.h"
#include "ScreenMetrics.h"
#include "SettingPanel.h"
#include "action/composite_actions.h"
#include "action/motion_actions.h"
#include "base/random.h"
#include "platform/services.h"
#include "scene/menu_item.h"
#include "scene/sprite.h"

namespace {

constexpr float kBackSeconds = 0.5f;
constexpr float kBlinkInterval = 4.0f;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kFirstCueDelay = 2.5f;
constexpr float kPulseSeconds = 0.3f;

// The guiding lines by vocalIndex.
const std::array<const char*, 5> kGuidingLines{nullptr, "FIRST APPLY THE MASK .mp3", "GOOD JOB .mp3",
                                               "SHOWER PLEASE .mp3", "WIPE THE FACE .mp3"};
// One draw in five cheers with silence.
const std::array<const char*, 5> kCheers{"GOOD JOB .mp3", "DOING GOOD .mp3", "WELL DONE .mp3", "MUCH BETTER .mp3",
                                         nullptr};

}  // namespace

std::optional<PanelLevel::ToolPageArrows> Phase5::toolPageArrows() const {
    return ToolPageArrows{prevButton, nextButton, pageNumber, 1, kPageCount};
}

// --- the end of the treatment ----------------------------------------------------------

void Phase5::viewDone() {
    if (progress.treatmentAnnounced || !treatmentComplete()) return;
    announceTreatmentDone();
}

// The masks and the nose strip count through what they take off her face.
bool Phase5::treatmentComplete() const {
    return progress.mask.problemGone && progress.blackheadsGone && progress.dotMask.problemGone && page1Dried &&
           page2Dried && cucumbersDone && creamsDone && steamDone && glowDone && shineDone && sprayDone &&
           progress.pimplesDone && progress.marksDone && progress.browHairsDone;
}

void Phase5::announceTreatmentDone() {
    celebration->ResetParticle(true, tide::Vec2{}, 0.5f);
    progress.treatmentAnnounced = true;
    playVoice("THANKS FOR YOUR HELP .mp3");
    settingPanel->nextButton->runAction(tide::RepeatForever::create(tide::Sequence::create(
        tide::ScaleTo::create(kPulseSeconds, 1.1f * PX(), 1.1f * PY()), tide::ScaleTo::create(kPulseSeconds, PX(), PY()))));
}

// --- voice lines -----------------------------------------------------------------------

void Phase5::EntrySound() {
    tide::audio().playEffect("SHE NEEDS SPA TREATMENT.mp3");
    if (entryCuePlayed) return;
    entryCuePlayed = true;
    playVocalAfter(1, kFirstCueDelay);
}

// Each delayed cue keeps its own line and its own timer: a later cue asked for meanwhile
// neither replaces it nor makes it say the later line.
void Phase5::playVocalAfter(int cue, float delay) {
    vocalIndex = cue;
    scheduleOnce(
        [this, cue](float) {
            vocalIndex = cue;
            PlayVocal();
        },
        delay, "PlayVocal" + std::to_string(cue));
}

void Phase5::PlayVocal() {
    tide::audio().stopEffect(voicePlaying);
    if (vocalIndex < 1 || vocalIndex >= static_cast<int>(kGuidingLines.size())) return;
    voicePlaying = tide::audio().playEffect(kGuidingLines[static_cast<std::size_t>(vocalIndex)]);
}

void Phase5::RandomVocal() {
    tide::audio().stopEffect(voicePlaying);
    const char* cheer = kCheers[tide::random32() % kCheers.size()];
    voicePlaying = cheer ? tide::audio().playEffect(cheer) : 0;
}

void Phase5::playVoice(const char* line) {
    tide::audio().stopEffect(voicePlaying);
    voicePlaying = tide::audio().playEffect(line);
}

void Phase5::TapSound(bool play) {
    if (play) tide::audio().playEffect("tap button.mp3");
}

// --- eyes ------------------------------------------------------------------------------

// Closed until the next EyeOpen: no blink reopens them meanwhile.
void Phase5::EyeClose() {
    showClosedEyes(true);
    unschedule("eyeBlinkOpen");
    unschedule("eyeBlinkClose");
}

void Phase5::EyeOpen() {
    showClosedEyes(false);
    scheduleBlinking();
}

void Phase5::scheduleBlinking() {
    schedule([this](float) { eyeBlinkOpen(); }, kBlinkInterval, "eyeBlinkOpen");
}

void Phase5::eyeBlinkOpen() {
    showClosedEyes(true);
    scheduleOnce([this](float) { eyeBlinkClose(); }, kBlinkSeconds, "eyeBlinkClose");
}

void Phase5::eyeBlinkClose() { showClosedEyes(false); }

void Phase5::showClosedEyes(bool closed) {
    closedEyeLeft->setVisible(closed);
    closedEyeRight->setVisible(closed);
    eyelashLeft->setVisible(!closed);
    eyelashRight->setVisible(!closed);
}

// --- back key --------------------------------------------------------------------------

// Back to level selection, unless a share holds the key or the level is already on its way
// out (its touches are locked from the moment it starts leaving).
void Phase5::keyReleased() {
    if (settingPanel->isTap_Share == 1 || isTouchLocked()) return;
    unscheduleAllCallbacks();
    TouchOff();
    tide::audio().stopAllEffects();
    changeScene(LevelScreen::scene(), kBackSeconds);
}
