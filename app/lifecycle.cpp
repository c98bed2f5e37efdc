/*
 * Flips the flag before calling the application, so a repeated request, even one made during that
 * call, does nothing.
 */
#include "lifecycle.h"

namespace player {

void Lifecycle::enterBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    trace_.event("background");
    application_.applicationDidEnterBackground();
}

void Lifecycle::enterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    trace_.event("foreground");
    application_.applicationWillEnterForeground();
}

}  // namespace player
