#include "action/instant_actions.h"

#include "scene/node.h"

namespace tide {

ActionInstant* Show::reverse() const { return Hide::create(); }
void Show::perform() { target_->setVisible(true); }
void Hide::perform() { target_->setVisible(false); }
void Place::perform() { target_->setPosition(position_); }

void CallFunc::perform() {
    if (!function_) return;
    // Held, so the function may stop this very action (and free its copy) while it runs.
    RefPtr<CallFunc> keep(this);
    std::function<void()> function = function_;
    function();
}

}  // namespace tide
