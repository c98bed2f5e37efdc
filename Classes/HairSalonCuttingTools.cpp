// The cutting tools of page 3: the scissor, the trimmer and the razor, and the piece of hair
// that falls where a strand is cut.
#include "HairSalon.h"
#include "HairSalonParts.h"
#include "HairSalonStrands.h"
#include "action/appearance_actions.h"
#include "action/composite_actions.h"
#include "action/instant_actions.h"
#include "action/motion_actions.h"
#include "base/random.h"

using namespace hair_salon;

namespace {

constexpr float kPieceSeconds = 0.5f;
constexpr float kPieceFall = 100.0f;
constexpr float kStubScale = 0.04f;
constexpr float kRazorReach = 3.0f;

// A cut sheds its piece only now and then.
bool evenChance() { return tide::random32() % 2 == 1; }

// Cut strands longer than this; shorter ones the trimmer stubs and the razor takes away.
float shortLength() { return 0.2f * PY(); }

// A finger at a corner of the tip is farther from the root than the strand is long: a cut
// there would lengthen it.
bool cutsShorter(float length, float cut) { return cut < length; }

}  // namespace

void HairSalon::ParticleGenerator(tide::Sprite* strand, tide::Vec2 p, float ratio) {
    tide::Sprite* piece = tide::Sprite::createWithTexture(strand->getTexture());
    piece->setPosition(p);
    piece->setScale(strand->getScaleX(), strand->getScaleY() - undistortedScale() * ratio);
    piece->setColor(strand->getColor());
    addChild(piece, strand->getLocalZOrder());
    auto turn = static_cast<float>(tide::random32() % 360);
    piece->runAction(tide::Spawn::create(
        tide::FadeOut::create(kPieceSeconds), tide::MoveTo::create(kPieceSeconds, {p.x, p.y - kPieceFall * PY()}),
        tide::RotateTo::create(kPieceSeconds, turn),
        tide::Sequence::create(tide::DelayTime::create(kPieceSeconds),
                               tide::CallFunc::create([this, piece] { RemoveChildSeq(piece); }))));
}

void HairSalon::RemoveChildSeq(tide::Node* node) { removeChild(node, false); }

void HairSalon::SccisorMethod(tide::Vec2 p) {
    hitProbe->setPosition(p);
    float s = undistortedScale();
    for (const HairLayer& layer : {frontLayer(), backLayer()}) {
        for (tide::Sprite* strand : layer.strands) {
            if (!holdsInContent(strand, p) || !strand->isVisible()) continue;
            float ratio = cutRatio(strand, p);
            float length = strand->getScaleY();
            if (length <= shortLength() || !cutsShorter(length, s * ratio)) continue;
            if (evenChance()) ParticleGenerator(strand, p, ratio);
            strand->setScaleY(s * ratio);
        }
    }
}

void HairSalon::TrimmerMethod(tide::Vec2 p) {
    hitProbe->setPosition(p);
    float s = undistortedScale();
    for (const HairLayer& layer : {frontLayer(), backLayer()}) {
        for (tide::Sprite* strand : layer.strands) {
            if (!strand->isVisible() || !(holdsInContent(strand, p) || rootInOwnContent(strand))) continue;
            float ratio = cutRatio(strand, p);
            float length = strand->getScaleY();
            if (length > shortLength() && length > 0.2f) {
                if (!cutsShorter(length, s * ratio)) continue;
                if (evenChance()) ParticleGenerator(strand, p, ratio);
                strand->setScaleY(s * ratio);
            } else {
                strand->setScale(kStubScale * s);
                ParticleGenerator(strand, p, ratio);
            }
        }
    }
}

void HairSalon::RazorMethod(tide::Vec2 p) {
    unschedule(kExpressionKey);
    Sad_Animation();
    hitProbe->setPosition(p);
    float s = undistortedScale();
    // Stubs are too thin to find under a finger: the razor reaches them with the probe enlarged.
    bool enlarged = false;
    tide::Rect reach;
    auto razorReach = [&] {
        if (!enlarged) {
            hitProbe->setScale(kRazorReach * s);
            reach = hitProbe->getBoundingBox();
            hitProbe->setScale(s);
            enlarged = true;
        }
        return reach;
    };
    for (auto [layer, byRoot] : {std::pair{frontLayer(), false}, std::pair{backLayer(), true}}) {
        for (tide::Sprite* strand : layer.strands) {
            bool hit = strand->getScaleX() < s
                           ? razorReach().intersectsRect(strand->getBoundingBox())
                           : holdsInContent(strand, p) || (byRoot && rootInOwnContent(strand));
            if (!hit || !strand->isVisible()) continue;
            float ratio = cutRatio(strand, p);
            if (strand->getScaleY() > shortLength()) {
                if (!cutsShorter(strand->getScaleY(), PY() * ratio)) continue;
                if (evenChance()) ParticleGenerator(strand, p, ratio);
                strand->setScaleY(PY() * ratio);
            } else {
                strand->setVisible(false);
                ParticleGenerator(strand, p, ratio);
            }
        }
    }
}
