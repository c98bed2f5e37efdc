// The fill floor: a frame that fills a given number of pixels with plain alpha-blended quads,
// each covering the whole target (the last one a band), in one draw call. It is what the
// device needs to touch those pixels at all, so a frame's time over the floor of its pixels
// is what the scene graph, the batching and the game cost on top.
#pragma once

#include <cstdint>
#include <vector>

#include "backends/gl_renderer.h"

namespace bench {

class FillFloor {
public:
    // Quads for `pixels` pixels of a target of `width` x `height` units of a pixel each.
    FillFloor(int64_t pixels, int width, int height);

    // Draws the floor's frame on `gl` and waits for the device.
    void drawFrame(tide::GlRenderer& gl) const;

private:
    std::vector<tide::Quad> quads_;
};

}  // namespace bench
