// Actions that move, jump, scale and turn a node, to a target value or by an amount.
//
// Moves and jumps stack: two running at once on one node add up, and a position set by hand
// while one runs shifts the rest of the path with it. "To" actions have no true reverse;
// theirs goes to the same place again.
#pragma once

#include "action/action.h"
#include "base/math.h"

namespace tide {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    MoveBy* clone() const override;
    ActionInterval* reverse() const override;

protected:
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}

    Vec2 delta_;
    Vec2 start_;

private:
    Vec2 previous_;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    ActionInterval* reverse() const override { return clone(); }

private:
    MoveTo(float duration, Vec2 position) : MoveBy(duration, Vec2{}), end_(position) {}

    Vec2 end_;
};

// `jumps` hops of `height` while travelling by `delta`.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    JumpBy* clone() const override;
    ActionInterval* reverse() const override;

protected:
    JumpBy(float duration, Vec2 delta, float height, int jumps)
        : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps) {}

    Vec2 delta_;
    Vec2 start_;
    float height_;
    int jumps_;

private:
    Vec2 previous_;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    ActionInterval* reverse() const override { return clone(); }

private:
    JumpTo(float duration, Vec2 position, float height, int jumps)
        : JumpBy(duration, Vec2{}, height, jumps), end_(position) {}

    Vec2 end_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    ScaleTo* clone() const override;
    ActionInterval* reverse() const override { return clone(); }

protected:
    ScaleTo(float duration, float x, float y) : ActionInterval(duration), endX_(x), endY_(y) {}

    float startX_ = 1.0f, startY_ = 1.0f;
    float endX_, endY_;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    ActionInterval* reverse() const override;

private:
    ScaleBy(float duration, float x, float y) : ScaleTo(duration, x, y), factorX_(x), factorY_(y) {}

    float factorX_, factorY_;
};

// Turns to an angle (degrees clockwise) the short way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RotateTo* clone() const override;
    ActionInterval* reverse() const override { return clone(); }

private:
    RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}

    float end_;
    float start_ = 0.0f;
    float turn_ = 0.0f;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RotateBy* clone() const override;
    ActionInterval* reverse() const override;

private:
    RotateBy(float duration, float degrees) : ActionInterval(duration), turn_(degrees) {}

    float turn_;
    float start_ = 0.0f;
};

}  // namespace tide
