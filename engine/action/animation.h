// Animation: the frames of a flip-book animation, each shown for the same delay, played a
// number of times. Animate runs one on a sprite.
#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "scene/sprite_frame.h"

namespace tide {

class Animation : public Ref {
public:
    static Animation* create() { return autoreleased(new Animation()); }
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    // A frame showing the whole of an image file (through the texture cache).
    void addSpriteFrameWithFile(const std::string& file);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }

    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds > 0.0f ? seconds : 0.0f; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    // How many times the frames play (at least once).
    void setLoops(unsigned loops) { loops_ = loops > 0 ? loops : 1; }
    unsigned getLoops() const { return loops_; }
    // Whether the sprite goes back to the frame it had before once the animation ends.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

    // One pass through the frames.
    float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }

private:
    Animation() = default;

    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0.0f;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace tide
