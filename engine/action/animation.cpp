/*
 * Gathers the frames of a flip-book, leaving out null ones, so that the duration counts only real
 * frames.
 */
#include "action/animation.h"

#include "scene/sprite_frame.h"

namespace tide {

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) frames_.emplace_back(frame);
}

// Should the file yield no frame, addSpriteFrame drops the null and the animation is unchanged.
void Animation::addSpriteFrameWithFile(const std::string& file) { addSpriteFrame(SpriteFrame::create(file)); }

}  // namespace tide
