// Actions that fade, tint and blink a node.
#pragma once

#include <cstdint>

#include "action/action.h"
#include "base/color.h"

namespace tide {

// Fades from the opacity the node has at the start to a given one. The starting opacity is not
// known before the action runs, so reverse() returns a copy with the same end.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    FadeTo* clone() const override;
    ActionInterval* reverse() const override { return clone(); }

protected:
    // Open to derived classes, which pass a fixed end opacity.
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

private:
    uint8_t end_;
    // Overwritten by startWithTarget on every start, so a reused action fades from the node's
    // current opacity.
    uint8_t start_ = 255;
};

// To full opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    // Overridden so that a copy remains a FadeIn, whose reverse is a FadeOut; the inherited clone
    // would give a plain FadeTo.
    FadeIn* clone() const override { return create(getDuration()); }
    // Defined in the source file because FadeOut is declared only further down.
    ActionInterval* reverse() const override;

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// To transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override { return create(getDuration()); }
    ActionInterval* reverse() const override { return FadeIn::create(getDuration()); }

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

// Moves red, green and blue separately from the node's colour at the start to a fixed one;
// reverse() is a copy, as in FadeTo.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, Color3B color);
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b) { return create(duration, Color3B{r, g, b}); }
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    TintTo* clone() const override;
    ActionInterval* reverse() const override { return clone(); }

private:
    TintTo(float duration, Color3B color) : ActionInterval(duration), end_(color) {}

    Color3B end_;
    Color3B start_;
};

// Hides and shows the node `times` times over the duration, then restores its visibility.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Blink* clone() const override;
    ActionInterval* reverse() const override { return clone(); }

private:
    // Fewer than one blink becomes one, as update() divides by the count.
    Blink(float duration, int times) : ActionInterval(duration), times_(times > 0 ? times : 1) {}

    int times_;
    // Taken at each start, so a node that was hidden beforehand is hidden again after stop().
    bool wasVisible_ = true;
};

}  // namespace tide
