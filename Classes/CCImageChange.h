// CCImageChange: swaps a sprite's image after a delay, as a step of an action sequence (the
// spa's eyebrows change picture this way).
//
// The swap runs on the sprite as an action of its own, begun when this one starts: the new
// image shows `delay` seconds later, on the frame this action ends, and stays. Stopping this
// action does not cancel that swap.
#pragma once

#include <string>

#include "action/action.h"

class CCImageChange : public tide::ActionInterval {
public:
    static CCImageChange* create(const std::string& file, float delay);
    // Swaps on the next frame.
    static CCImageChange* create(const std::string& file) { return create(file, 0.0f); }

    void startWithTarget(tide::Node* target) override;
    void update(float) override {}
    CCImageChange* clone() const override;
    // An image swap has no reverse: it swaps to the same image again.
    CCImageChange* reverse() const override { return clone(); }

    const std::string& getFileName() const { return file_; }

private:
    CCImageChange(const std::string& file, float delay) : ActionInterval(delay), file_(file) {}

    std::string file_;
};
