// CCZorderChange: gives a node a new z-order at the moment a sequence reaches it (the spa
// lifts a dragged tool above the others this way).
#pragma once

#include "action/action.h"

class CCZorderChange : public tide::ActionInterval {
public:
    static CCZorderChange* create(unsigned int z);

    void startWithTarget(tide::Node* target) override;
    void update(float) override {}
    CCZorderChange* clone() const override { return create(z_); }
    // Nothing remembers the z-order before: the reverse sets the same one again.
    CCZorderChange* reverse() const override { return clone(); }

private:
    explicit CCZorderChange(unsigned int z) : ActionInterval(0.0f), z_(z) {}

    unsigned int z_;
};
