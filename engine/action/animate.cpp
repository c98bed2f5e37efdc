/*
 * Flips a sprite through the frames of an Animation. Starting finds the sprite and notes its
 * frame, each update turns progress into a frame index, and stopping puts the noted frame back if
 * there is one.
 */
#include "action/animate.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "scene/sprite.h"
#include "scene/sprite_frame.h"

namespace tide {

// The duration is fixed here: 4 frames of 0.1 s in 2 loops give 0.8 s, and frames added later
// share that same time.
Animate::Animate(Animation* animation)
    : ActionInterval(animation->getDuration() * static_cast<float>(animation->getLoops())), animation_(animation) {}

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        TIDE_LOG_ERROR("action: Animate was given no animation");
        return nullptr;
    }
    return autoreleased(new Animate(animation));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    if (!sprite_) TIDE_LOG_ERROR("action: Animate runs only on sprites (tag %d)", target->getTag());
    originalFrame_ = sprite_ && animation_->getRestoreOriginalFrame() ? sprite_->getSpriteFrame() : nullptr;
    shown_ = -1;
}

void Animate::update(float progress) {
    const auto& frames = animation_->getFrames();
    if (!sprite_ || frames.empty()) return;
    long count = static_cast<long>(frames.size());
    long units = count * static_cast<long>(animation_->getLoops());
    // The small addition keeps a frame boundary from rounding down to the frame before. With 4
    // frames in 2 loops, progress 0.625 gives unit 5, so frame 1; progress 1 gives 8, clamped to 7
    // so that it stays on the last frame instead of wrapping to the first.
    long unit = std::clamp(static_cast<long>(std::floor(progress * static_cast<float>(units) + 1e-3f)), 0L, units - 1);
    long index = unit % count;
    if (index == shown_) return;
    shown_ = index;
    sprite_->setSpriteFrame(frames[static_cast<std::size_t>(index)].get());
}

void Animate::stop() {
    if (sprite_ && originalFrame_) sprite_->setSpriteFrame(originalFrame_.get());
    sprite_ = nullptr;
    originalFrame_ = nullptr;
    ActionInterval::stop();
}

Animate* Animate::clone() const { return create(animation_.get()); }

Animate* Animate::reverse() const {
    std::vector<SpriteFrame*> frames;
    for (auto it = animation_->getFrames().rbegin(); it != animation_->getFrames().rend(); ++it) {
        frames.push_back(it->get());
    }
    Animation* reversed =
        Animation::createWithSpriteFrames(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(reversed);
}

}  // namespace tide
