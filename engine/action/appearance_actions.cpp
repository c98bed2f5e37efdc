/*
 * Computes a node's opacity, colour or visibility from progress. Fades and tints read their
 * starting value when they start and mix towards a fixed end; blinking follows progress alone and
 * notes the old visibility for stop() to restore.
 */
#include "action/appearance_actions.h"

#include <algorithm>
#include <cmath>

#include "scene/node.h"

namespace tide {

namespace {

uint8_t mixChannel(uint8_t from, uint8_t to, float progress) {
    // Eased progress may leave the range 0 to 1, hence the float and the clamp: 200 to 100 at 0.25
    // gives 175, while 0 to 255 at 1.1 gives about 280, held at 255 instead of wrapping.
    float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * progress;
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return autoreleased(new FadeTo(duration, opacity)); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float progress) { target_->setOpacity(mixChannel(start_, end_, progress)); }

FadeTo* FadeTo::clone() const { return create(getDuration(), end_); }

FadeIn* FadeIn::create(float duration) { return autoreleased(new FadeIn(duration)); }
ActionInterval* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

FadeOut* FadeOut::create(float duration) { return autoreleased(new FadeOut(duration)); }

TintTo* TintTo::create(float duration, Color3B color) { return autoreleased(new TintTo(duration, color)); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float progress) {
    target_->setColor({mixChannel(start_.r, end_.r, progress), mixChannel(start_.g, end_.g, progress),
                       mixChannel(start_.b, end_.b, progress)});
}

TintTo* TintTo::clone() const { return create(getDuration(), end_); }

Blink* Blink::create(float duration, int times) { return autoreleased(new Blink(duration, times)); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

void Blink::update(float progress) {
    float slice = 1.0f / static_cast<float>(times_);
    float within = std::fmod(progress, slice);
    // Each slice starts hidden and ends visible. Blinking twice makes slices of 0.5: progress 0.1
    // hides the node, 0.3 shows it.
    target_->setVisible(within > slice / 2.0f);
}

void Blink::stop() {
    // Must come before the base stop, which clears target_.
    if (target_) target_->setVisible(wasVisible_);
    ActionInterval::stop();
}

Blink* Blink::clone() const { return create(getDuration(), times_); }

}  // namespace tide
