// Animate: plays an Animation on a sprite, showing frame i from i·delay into each loop. The
// first frame shows on the first step. Run on a node that is not a sprite it does nothing.
#pragma once

#include "action/action.h"
#include "action/animation.h"

namespace tide {

class Sprite;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Animate* clone() const override;
    Animate* reverse() const override;
    Animation* getAnimation() const { return animation_.get(); }

private:
    explicit Animate(Animation* animation);

    RefPtr<Animation> animation_;
    Sprite* sprite_ = nullptr;
    RefPtr<SpriteFrame> originalFrame_;
    long shown_ = -1;  // the frame index shown last
};

}  // namespace tide
