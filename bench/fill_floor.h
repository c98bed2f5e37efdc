// The fill floor: a frame that fills a given number of pixels with plain alpha-blended quads,
// each covering the whole target (the last one a band), in one draw call. It is what the
// device needs to touch those pixels at all, so a frame's time over the floor of its pixels
// is what the scene graph, the batching and the game cost on top. The floor of a frame's
// shapes draws the frame's own quads as plainly, in one draw call: over it, a frame's time
// is what its pictures, its draw calls and the game cost; the whole-frame floor's time over
// it is what the device spends on quads of those sizes and angles rather than on whole
// frames.
#pragma once

#include <cstdint>
#include <vector>

#include "backends/gl_renderer.h"

namespace bench {

class FillFloor {
public:
    // Quads for `pixels` pixels of a target of `width` x `height` units of a pixel each.
    FillFloor(int64_t pixels, int width, int height);
    // The shapes a frame drew (its quads, every target's, in the frame's units), each drawn
    // as plainly: what the device needs for those quads at all, whatever their pictures.
    explicit FillFloor(const std::vector<tide::Quad>& shapes);

    // Draws the floor's frame on `gl` and waits for the device.
    void drawFrame(tide::GlRenderer& gl) const;

private:
    std::vector<tide::Quad> quads_;
};

}  // namespace bench
