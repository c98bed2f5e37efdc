// How the salon's tools look at a strand: whether it is live, whether the finger lies on it,
// and how far along it the finger is.
#pragma once

#include "ScreenMetrics.h"
#include "scene/sprite.h"

namespace hair_salon {

// A strand counts for most tools while it is shown and wider than a stub.
inline bool isLive(const tide::Sprite* strand) {
    return strand->isVisible() && strand->getScaleX() > 0.05f * undistortedScale();
}

// Whether p (in the strand's parent's space) lies on the strand's image, anywhere in the
// rectangle from (0, 0) to its content size in the strand's own space.
inline bool holdsInContent(const tide::Sprite* strand, tide::Vec2 p) {
    const tide::AffineTransform& toParent = strand->getNodeToParentTransform();
    if (!toParent.isInvertible()) return false;
    tide::Vec2 local = toParent.inverted().apply(p);
    tide::Size size = strand->getContentSize();
    return local.x >= 0.0f && local.x <= size.width && local.y >= 0.0f && local.y <= size.height;
}

// Whether the strand's own position lies in the rectangle from (0, 0) to its content size:
// the trimmer's and the razor's second reach, which only strands rooted near the layer's
// corner have.
inline bool rootInOwnContent(const tide::Sprite* strand) {
    tide::Vec2 root = strand->getPosition();
    tide::Size size = strand->getContentSize();
    return root.x >= 0.0f && root.x <= size.width && root.y >= 0.0f && root.y <= size.height;
}

// The cut ratio at p: the whole distance from the root to p over the height of the image. A
// strand at this vertical scale ends at the finger. The distance counts in whole points. A
// strand whose image is missing has no height, and nothing to cut: 0.
inline float cutRatio(const tide::Sprite* strand, tide::Vec2 p) {
    float distance = static_cast<float>(static_cast<int>(strand->getPosition().distance(p)));
    float height = strand->getContentSize().height;
    return height > 0.0f ? distance / height : 0.0f;
}

}  // namespace hair_salon
