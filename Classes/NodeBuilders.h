// Builders of the nodes screens make over and over, in one call each: a sprite placed on a
// parent and scaled for the screen, a particle system placed on a parent, and a one-off pulse
// of a button.
#pragma once

#include <string>

#include "base/math.h"

namespace tide {
class Node;
class ParticleSystemQuad;
class Sprite;
}  // namespace tide

// The tag of the pulse of ScaleInOutEffectOnce, which a screen may look for to ignore taps
// while a button still pulses.
inline constexpr int kScaleInOutOnceTag = 5556;

// A sprite of `file` at `position` (taken as it is: the caller applies PX and PY), added to
// `parent` at z-order `z`. On a layer (menus included) it is scaled by (PX, PY) to fill its
// design size; on any other parent, a sprite for instance, it keeps scale 1, since the parent
// is scaled already. Null, and logged, without a parent.
tide::Sprite* createSprite(tide::Node* parent, const std::string& file, float x, float y, int z);
tide::Sprite* createSprite(tide::Node* parent, const std::string& file, tide::Vec2 position, int z);

// A particle system from the property list `file` at `position` on `parent` at z-order `z`,
// removed from its parent once it has finished if `autoRemove`, and not emitting until it is
// reset if `stopNow`. Null, and logged, without a parent.
tide::ParticleSystemQuad* AddParticle(tide::Node* parent, const char* file, tide::Vec2 position, bool stopNow,
                                      bool autoRemove, int z);

// Swells the node to 1.1 of (PX, PY) over 0.2 s and back to (PX, PY) over 0.2 s.
void ScaleInOutEffectOnce(tide::Node* node);
