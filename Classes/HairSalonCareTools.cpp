// The care tools of pages 1 and 2: the shampoo and its bubbles, the towel, the shower and its
// drops, the dryer and the hair oil.
#include <cmath>
#include <vector>

#include "HairSalon.h"
#include "HairSalonParts.h"
#include "HairSalonStrands.h"
#include "action/animate.h"
#include "action/composite_actions.h"
#include "action/instant_actions.h"
#include "action/motion_actions.h"
#include "base/random.h"
#include "render/particle_system.h"
#include "scene/sprite_batch_node.h"

using namespace hair_salon;

namespace {

constexpr float kFlutterMin = 0.05f;
constexpr float kFlutterSpread = 0.15f;
constexpr int kDryerNearest = 1800;
// Drops the shower makes that land on her forehead and eyes go at once.
constexpr tide::Rect kFaceDropArea{230.0f, 574.0f, 308.0f, 80.0f};

float randomGrowTime() { return 0.3f + 0.3f * tide::randomUnit(); }

float angleOfDrag(tide::Vec2 from, tide::Vec2 to) {
    return tide::radiansToDegrees(std::atan2(to.x - from.x, to.y - from.y));
}

// Whether a bubble or drop meets `area`. One just made has not grown yet (scale 0, no box), and
// counts as the point it stands on.
bool meets(const tide::Node* node, const tide::Rect& area) {
    tide::Rect box = node->getBoundingBox();
    return box.isEmpty() ? area.containsPoint(node->getPosition()) : box.intersectsRect(area);
}

// The bubbles or drops of `batch` that meet `area`.
std::vector<tide::Node*> meeting(const tide::SpriteBatchNode* batch, const tide::Rect& area) {
    std::vector<tide::Node*> met;
    for (const auto& child : batch->getChildren()) {
        if (meets(child.get(), area)) met.push_back(child.get());
    }
    return met;
}

}  // namespace

// --- shampoo -------------------------------------------------------------------------------

void HairSalon::Shampoo_Method(tide::Vec2 p) {
    shampooHand->setPosition(p.x, p.y + 50.0f * PY());
    if (p.x >= 600.0f * PX()) return;
    for (tide::Sprite* strand : frontLayer().strands) {
        if (holdsInContent(strand, p)) {
            addBubble(p);
            return;
        }
    }
}

void HairSalon::addBubble(tide::Vec2 p) {
    float s = undistortedScale();
    tide::Sprite* bubble = tide::Sprite::createWithTexture(bubbleBatch->getTexture());
    bubble->setPosition(p);
    bubble->setScale(0.0f);
    bubbleBatch->addChild(bubble, 0, nextBubbleTag++);
    bubble->runAction(tide::RepeatForever::create(tide::Sequence::create(tide::ScaleTo::create(randomGrowTime(), 0.9f * s),
                                                                         tide::ScaleTo::create(randomGrowTime(), 0.7f * s))));
}

// --- towel ---------------------------------------------------------------------------------

void HairSalon::Towel_Method(tide::Vec2 p) {
    towelOnFace->setPosition(p);
    turnStrandsAlongDrag(p);
    tide::Rect towel = towelOnFace->getBoundingBox();
    for (tide::Node* bubble : meeting(bubbleBatch, towel)) RemoveChildBubble(bubble);
    for (tide::Node* drop : meeting(dropBatch, towel)) RemoveChildDrop(drop);
}

// Turns each live strand under p by how far the drag's direction has moved from the rotation
// last recorded for it, recording every strand's rotation again after each. Once the first
// strand is turned every record is up to date, so for the others only their own entry changes.
void HairSalon::turnStrandsAlongDrag(tide::Vec2 p) {
    float angle = angleOfDrag(touchStart, p);
    bool recorded = false;
    for (const HairLayer& layer : {frontLayer(), backLayer()}) {
        for (std::size_t i = 0; i < layer.strands.size(); ++i) {
            tide::Sprite* strand = layer.strands[i];
            if (!isLive(strand) || !holdsInContent(strand, p)) continue;
            layer.dragAngles[i] = angle;
            strand->setRotation(strand->getRotation() + (angle - layer.prevRotations[i]));
            if (recorded) {
                layer.prevRotations[i] = strand->getRotation();
            } else {
                SetPreviousRotation();
                recorded = true;
            }
        }
    }
}

// --- shower --------------------------------------------------------------------------------

void HairSalon::Shower_Method(tide::Vec2 p) {
    float s = undistortedScale();
    hitProbe->setPosition(p.x - 120.0f * PY(), p.y + 11.0f * PY());
    hitProbe->setScale(4.0f * s);
    showerParticle->setPosition(p.x - 90.0f * PY(), p.y + 115.0f * PY());
    tide::Rect spray = hitProbe->getBoundingBox();
    for (tide::Node* bubble : meeting(bubbleBatch, spray)) RemoveChildBubble(bubble);
    for (auto [layer, drips] : {std::pair{frontLayer(), true}, std::pair{backLayer(), false}}) {
        for (tide::Sprite* strand : layer.strands) {
            if (strand->getBoundingBox().intersectsRect(spray) && isLive(strand) && strand->getRotation() != 180.0f) {
                strand->setRotation(180.0f);
                if (tide::random32() % 3 == 1) addDrop(strand, drips);
            }
        }
    }
    tide::Rect face{kFaceDropArea.origin.x * PX(), kFaceDropArea.origin.y * PY(), kFaceDropArea.size.width * PX(),
                    kFaceDropArea.size.height * PY()};
    for (tide::Node* drop : meeting(dropBatch, face)) RemoveChildDrop(drop);
    SetPreviousRotation();
}

// A drop at a random point along the hanging strand, as long as the strand is now: a cut strand
// keeps its drops on what is left of it. Drops on the front hair drip for as long as they last;
// on the back hair they only swell.
void HairSalon::addDrop(tide::Sprite* strand, bool drips) {
    float s = undistortedScale();
    auto alongStrand = [strand] {
        tide::Vec2 root = strand->getPosition();
        return tide::Vec2{root.x, root.y - tide::randomUnit() * strand->getContentSize().height * strand->getScaleY()};
    };
    tide::Sprite* drop = tide::Sprite::createWithTexture(dropBatch->getTexture());
    drop->setPosition(alongStrand());
    drop->setScale(0.0f);
    dropBatch->addChild(drop, 0, nextDropTag++);
    float grow = randomGrowTime();
    float shrink = randomGrowTime();
    auto* swell = tide::Sequence::create(tide::ScaleTo::create(grow, 0.9f * s),
                                         tide::ScaleTo::create(shrink, tide::randomUnit() * s));
    if (!drips) {
        drop->runAction(swell);
        return;
    }
    drop->runAction(tide::RepeatForever::create(swell));
    auto* fall = tide::MoveBy::create(grow + shrink, {0.0f, -2.0f - 3.0f * tide::randomUnit()});
    drop->runAction(tide::RepeatForever::create(tide::Sequence::create(fall, tide::Place::create(alongStrand()))));
}

// Bubbles and drops that go are gone for good, so their actions go with them.
void HairSalon::RemoveChildBubble(tide::Node* bubble) {
    if (bubble) bubbleBatch->removeChild(bubble, true);
}

void HairSalon::RemoveChildDrop(tide::Node* drop) {
    if (drop) dropBatch->removeChild(drop, true);
}

void HairSalon::removeAllBubblesAndDrops() {
    bubbleBatch->removeAllChildrenWithCleanup(true);
    dropBatch->removeAllChildrenWithCleanup(true);
}

// --- dryer ---------------------------------------------------------------------------------

float HairSalon::changingAngleAccordingToCoordinateSystem(tide::Vec2, tide::Vec2, float angle) {
    return angle + 270.0f;
}

void HairSalon::BlowerMethod(tide::Vec2 p) {
    auto turnAway = [p](tide::Sprite* strand) {
        tide::Vec2 root = strand->getPosition();
        float toDryer = tide::radiansToDegrees(std::atan2(p.y - root.y, p.x - root.x));
        strand->setRotation(changingAngleAccordingToCoordinateSystem(root, p, -toDryer));
    };
    for (tide::Sprite* strand : frontLayer().strands) {
        if (isLive(strand)) turnAway(strand);
        float depth = static_cast<float>(kDryerNearest) - strand->getPosition().distance(p);
        if (depth >= 1.0f) reorderChild(strand, static_cast<int>(depth));
    }
    for (tide::Sprite* strand : backLayer().strands) {
        if (isLive(strand)) turnAway(strand);
    }
}

void HairSalon::startBlowing() {
    unschedule(kBlinkKey);
    schedule([this](float) { closeEyes(); }, kEyesShutKey);
    float s = undistortedScale();
    for (const HairLayer& layer : {frontLayer(), backLayer()}) {
        for (std::size_t i = 0; i < layer.strands.size(); ++i) {
            tide::SpriteFrame* first = strandFrame(layer.styles[i]);
            tide::SpriteFrame* second = flutterFrame(layer.styles[i]);
            if (layer.strands[i]->getScaleX() <= 0.05f * s || !first) continue;
            float delay = kFlutterMin + kFlutterSpread * tide::randomUnit();
            auto* flutter = tide::Animation::createWithSpriteFrames({first, second}, delay);
            layer.strands[i]->runAction(tide::RepeatForever::create(tide::Animate::create(flutter)));
        }
    }
    if (const Tool* dryer = toolRow(HairTool::Dryer); dryer && loopSoundReady) startLoopSound(dryer->loopSound);
}

// --- hair oil ------------------------------------------------------------------------------

void HairSalon::HairOilMethod(tide::Vec2 p) {
    unschedule(kExpressionKey);
    Happy_Animation();
    magicParticle->setPosition(p);
    hitProbe->setPosition(p);
    float s = undistortedScale();
    tide::Rect reach = hitProbe->getBoundingBox();
    for (const HairLayer& layer : {frontLayer(), backLayer()}) {
        for (tide::Sprite* strand : layer.strands) {
            bool reached = holdsInContent(strand, p) || reach.containsPoint(strand->getPosition());
            if (!reached || strand->getScaleY() >= s) continue;
            strand->setScale(PX(), strand->getScaleY() + 0.1f * s);
            strand->setVisible(true);
        }
    }
}
