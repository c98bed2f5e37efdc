/*
 * Prepares a list of half-transparent quads once, either from a pixel count or from given shapes,
 * and then draws that same list in one call per frame.
 */
#include "fill_floor.h"

namespace bench {

FillFloor::FillFloor(int64_t pixels, int width, int height) {
    const auto right = static_cast<float>(width);
    const int64_t perQuad = int64_t{width} * height;
    const tide::Color4B color(255, 255, 255, 128);
    auto band = [&](float top) {
        return tide::Quad{{0, 0, 0, 1, color}, {right, 0, 1, 1, color}, {0, top, 0, 0, color}, {right, top, 1, 0, color}};
    };
    quads_.assign(static_cast<std::size_t>(pixels / perQuad), band(static_cast<float>(height)));
    // For 12345 pixels on a 100 x 50 target, two full quads cover 10000 and a band of 23 rows
    // covers 2300; the last 45, less than a row, are dropped.
    if (const int64_t rows = (pixels % perQuad) / width; rows > 0) quads_.push_back(band(static_cast<float>(rows)));
}

FillFloor::FillFloor(const std::vector<tide::Quad>& shapes) : quads_(shapes) {
    const tide::Color4B color(255, 255, 255, 128);
    for (tide::Quad& quad : quads_) {
        for (tide::Vertex* corner : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) corner->color = color;
    }
}

void FillFloor::drawFrame(tide::GlRenderer& gl) const {
    gl.beginFrame();
    gl.drawQuads(0, tide::BlendFunc::ALPHA, tide::ColorMask::ALL, quads_.data(), quads_.size());
    gl.endFrame();
    gl.finish();
}

}  // namespace bench
