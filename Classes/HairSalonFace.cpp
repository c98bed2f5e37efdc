// Her face: the happy, angry and sad faces that last a second, the blink, eyes shut while the
// shampoo or the dryer is at work, and the hint hand that shows a new player where to drag.
#include "HairSalon.h"
#include "HairSalonParts.h"
#include "ScreenMetrics.h"
#include "action/animate.h"
#include "action/appearance_actions.h"
#include "action/composite_actions.h"
#include "action/instant_actions.h"
#include "action/motion_actions.h"
#include "base/random.h"
#include "render/particle_system.h"
#include "scene/sprite.h"

using namespace hair_salon;

namespace {

constexpr float kExpressionSeconds = 1.0f;
constexpr float kExpressionTimer = 3.0f;
constexpr float kBlinkStep = 0.15f;
constexpr int kTapParticleZ = 6011;
constexpr float kTapParticleLift = 50.0f;

}  // namespace

void HairSalon::Happy_Animation() { showExpression("HV_Eyebrow_Happy.png", "HV_Lips_Happy.png"); }

void HairSalon::Angry_Animation() { showExpression("HV_Eyebrow_Angry.png", "HV_Lips_Angry.png"); }

// A sad face keeps the angry mouth.
void HairSalon::Sad_Animation() { showExpression("HV_Eyebrow_Sad.png", "HV_Lips_Angry.png"); }

void HairSalon::Normal_Animation() {
    eyebrow->setTexture("HV_Eyebrow_Normal.png");
    lips->setTexture("HV_Lips_Normal.png");
}

// The face lasts a second from the latest call, then she looks as usual again.
void HairSalon::showExpression(const char* eyebrowImage, const char* lipsImage) {
    eyebrow->setTexture(eyebrowImage);
    lips->setTexture(lipsImage);
    stopAllActions();
    runAction(tide::Sequence::create(tide::DelayTime::create(kExpressionSeconds),
                                     tide::CallFunc::create([this] { Normal_Animation(); })));
}

void HairSalon::Random_Animation() {
    switch (tide::random32() % 10) {
        case 0: Happy_Animation(); break;
        case 1: Angry_Animation(); break;
        case 2: Sad_Animation(); break;
        default: EyeAnimation(); break;
    }
}

void HairSalon::EyeAnimation() {
    eyelash->runAction(tide::Sequence::create(tide::DelayTime::create(kBlinkStep), tide::Hide::create(),
                                              tide::DelayTime::create(kBlinkStep), tide::Show::create()));
    tide::Animation* blink = tide::Animation::create();
    for (const char* frame : {kEyesOpen, kEyesShut, kEyesOpen}) blink->addSpriteFrameWithFile(frame);
    blink->setDelayPerUnit(kBlinkStep);
    eyeOverlay->runAction(tide::Animate::create(blink));
}

void HairSalon::closeEyes() {
    eyelash->setVisible(false);
    eyeOverlay->setTexture(kEyesShut);
}

void HairSalon::openEyes() {
    schedule([this](float) { Random_Animation(); }, kExpressionTimer, kExpressionKey);
    eyelash->setVisible(true);
    eyeOverlay->setTexture(kEyesOpen);
}

// The hand blinks where a player would start, taps, travels over her hair and taps again.
void HairSalon::ShowHint() {
    if (!hintEnabled) return;
    hintHand->runAction(tide::Sequence::create(
        tide::MoveTo::create(0.001f, designPoint(152.0f, 499.0f)), tide::FadeTo::create(0.0f, 255),
        tide::Blink::create(0.8f, 3), tide::CallFunc::create([this] { ParticleOnHint(); }),
        tide::MoveTo::create(1.0f, designPoint(639.0f, 672.0f)), tide::CallFunc::create([this] { ParticleOnHint(); }),
        tide::FadeTo::create(0.0f, 0)));
}

// A tap burst under the hand's fingertip, gone once it has died out.
void HairSalon::ParticleOnHint() {
    tide::ParticleSystemQuad* tap = tide::ParticleSystemQuad::create("TapPartical.plist");
    tap->setPosition(hintHand->getPositionX(), hintHand->getPositionY() + kTapParticleLift * PY());
    tap->setScale(PX(), PY());
    tap->setAutoRemoveOnFinish(true);
    addChild(tap, kTapParticleZ);
}

void HairSalon::parkHint(uint8_t opacity) {
    hintHand->stopAllActions();
    hintHand->setPosition(kOffScreen);
    hintHand->setOpacity(opacity);
}
