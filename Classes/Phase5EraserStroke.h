// EraserStroke: erases a picture along a brush stroke, as the spa paints its masks.
//
// The dot sprite is stamped at every unit of the stroke's length, each stamp turned its own
// way, and every stamp is drawn into the picture with the dot's blend function (the spa's:
// ZERO, ONE_MINUS_SRC_ALPHA) writing alpha only, so each one multiplies the picture's alpha by
// one minus the dot's. The stamps of one stroke go to the renderer as one batch of quads: the
// same quads, and so the same pixels, as one sprite drawn per stamp, without making a sprite
// and visiting it for each.
#pragma once

#include <cstddef>
#include <vector>

#include "base/math.h"
#include "render/renderer.h"

namespace tide {
class RenderTexture;
class Sprite;
}  // namespace tide

namespace phase5 {

class EraserStroke {
public:
    // Stamps with `dot`: its texture, scale, anchor, colour and blend function.
    explicit EraserStroke(tide::Sprite& dot) : dot_(dot) {}

    // Moves the dot to `position`, turned by `degrees`, and keeps a stamp of it there.
    void stamp(tide::Vec2 position, float degrees);
    // Stamps the segment from `from` towards `to`: one stamp at every whole unit of its length
    // d, at from + (to - from)·(i / d) + offset for i = 0 .. floor(d) - 1, turned by
    // turn() each. Returns the number of stamps.
    template <class Turn>
    int stampSegment(tide::Vec2 from, tide::Vec2 to, tide::Vec2 offset, Turn turn);

    // Draws the stamps kept so far into `picture` in one batch and forgets them.
    void eraseFrom(tide::RenderTexture& picture);

    std::size_t pendingStamps() const { return stamps_.size(); }

private:
    tide::Sprite& dot_;
    std::vector<tide::Quad> stamps_;
};

template <class Turn>
int EraserStroke::stampSegment(tide::Vec2 from, tide::Vec2 to, tide::Vec2 offset, Turn turn) {
    const float length = from.distance(to);
    const int count = static_cast<int>(length);
    for (int i = 0; i < count; ++i) {
        stamp(from + (to - from) * (static_cast<float>(i) / length) + offset, turn());
    }
    return count;
}

}  // namespace phase5
