#include "IrisTransition.h"

#include <algorithm>

#include "ScreenMetrics.h"
#include "action/composite_actions.h"
#include "action/instant_actions.h"
#include "action/motion_actions.h"
#include "scene/director.h"
#include "scene/sprite.h"

namespace {

const char* const kRingImage = "CCTransitionRoundFade.png";

}  // namespace

IrisTransition* IrisTransition::create(float duration, tide::Scene* incoming) {
    return tide::createInitialized<IrisTransition>(duration, incoming);
}

void IrisTransition::onEnter() {
    TransitionScene::onEnter();
    getIncomingScene()->setVisible(false);

    tide::Size window = tide::Director::getInstance()->getWinSize();
    ring_ = tide::Sprite::create(kRingImage);
    ring_->setPosition(window.width / 2.0f, window.height / 2.0f);
    // The ring is drawn for a 16:9 phone and lies over scenes, which no layer squashes. On a
    // screen of another shape it is stretched the one way that keeps its opening round there
    // and only makes it larger, so that closed it still covers the screen and open it still
    // clears the corners.
    tide::Vec2 squeeze = tallScreenSqueeze();
    float across = std::max(1.0f, squeeze.x / squeeze.y);
    float up = std::max(1.0f, squeeze.y / squeeze.x);
    ring_->setScale(kOpenScale * across, kOpenScale * up);
    addChild(ring_, kRingZ);

    float half = getDuration() / 2.0f;
    ring_->runAction(tide::Sequence::create(tide::ScaleTo::create(half, across, up),
                                            tide::CallFunc::create([this] { swapScenes(); }),
                                            tide::ScaleTo::create(half, kOpenScale * across, kOpenScale * up),
                                            tide::CallFunc::create([this] { removeRing(); })));
}

void IrisTransition::swapScenes() {
    if (tide::Scene* outgoing = getOutgoingScene()) outgoing->setVisible(false);
    getIncomingScene()->setVisible(true);
}

void IrisTransition::removeRing() {
    ring_->removeFromParent();
    ring_ = nullptr;
    finish();
}

void changeScene(tide::Scene* scene, float seconds) {
    tide::Director::getInstance()->replaceScene(IrisTransition::create(seconds, scene));
}
