// The menus' invitation to tap a button: it swells to 1.1 of its normal scale and settles back.
#pragma once

namespace tide {
class ActionInterval;
class Node;
}  // namespace tide

// Swells `button` from the scale it has now to 1.1 times that in `seconds`, and back to it in
// `seconds` again.
tide::ActionInterval* swellOnce(const tide::Node* button, float seconds);
