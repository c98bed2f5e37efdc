/*
 * Copies each batch of quads before forwarding it, and publishes the copies when the frame ends.
 */
#include "quad_recorder.h"

namespace bench {

void QuadRecorder::endFrame() {
    renderer_.endFrame();
    // Swapping reuses the older list's storage for the next frame.
    last_.swap(current_);
    current_.clear();
}

void QuadRecorder::drawQuads(tide::TextureId texture, tide::BlendFunc blend, tide::ColorMask mask,
                             const tide::Quad* quads, std::size_t count) {
    current_.insert(current_.end(), quads, quads + count);
    renderer_.drawQuads(texture, blend, mask, quads, count);
}

}  // namespace bench
