/*
 * Sets the z-order once, at the start; with zero duration, nothing remains for update().
 */
#include "CCZorderChange.h"

#include "scene/node.h"

CCZorderChange* CCZorderChange::create(unsigned int z) { return tide::autoreleased(new CCZorderChange(z)); }

void CCZorderChange::startWithTarget(tide::Node* target) {
    ActionInterval::startWithTarget(target);
    target->setLocalZOrder(static_cast<int>(z_));
}
