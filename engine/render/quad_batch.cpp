#include "render/quad_batch.h"

#include <algorithm>
#include <cmath>

namespace tide {

QuadBatch::QuadBatch(Submit submit) : submit_(std::move(submit)) {
    pending_.reserve(kMaxQuads);
    slots_.reserve(kMaxQuads * 4);
}

void QuadBatch::setTextureLimit(std::size_t textures) {
    flush();
    textureLimit_ = std::clamp<std::size_t>(textures, 1, kMaxTextures);
}

void QuadBatch::add(const BatchState& state, const Quad* quads, std::size_t count) {
    if (count == 0) return;
    if (!(state.blend == blend_) || !(state.mask == mask_)) {
        flush();
        blend_ = state.blend;
        mask_ = state.mask;
    }
    for (const Quad* quad = quads; quad != quads + count; ++quad) {
        const float area = quadArea(*quad);
        const bool large = area > kMaxSharedQuadArea;
        current_.pixels += area * pixelsPerSquareUnit_;
        if (pending_.size() == kMaxQuads || !fits(state.texture, large)) flush();
        const uint8_t slot = slotFor(state.texture);
        hasLargeQuad_ = hasLargeQuad_ || large;
        pending_.push_back(*quad);
        slots_.insert(slots_.end(), 4, slot);
    }
}

float QuadBatch::quadArea(const Quad& quad) {
    // A quad is a rectangle under an affine transform: a parallelogram spanned by two edges.
    const float ax = quad.br.x - quad.bl.x, ay = quad.br.y - quad.bl.y;
    const float bx = quad.tl.x - quad.bl.x, by = quad.tl.y - quad.bl.y;
    return std::abs(ax * by - ay * bx);
}

int QuadBatch::slotOf(TextureId texture) const {
    const auto taken = textures_.begin() + static_cast<std::ptrdiff_t>(textureCount_);
    const auto found = std::find(textures_.begin(), taken, texture);
    return found == taken ? -1 : static_cast<int>(found - textures_.begin());
}

bool QuadBatch::fits(TextureId texture, bool large) const {
    if (pending_.empty()) return true;
    const bool known = slotOf(texture) >= 0;
    if (textureCount_ == 1 && known) return true;
    // Sharing a draw among textures costs each of its pixels a sample of every texture on a
    // rasterizer that cannot branch (Mesa's llvmpipe), which outweighs a draw call saved
    // once a quad is large; so large quads share draws with their own texture only.
    if (large || hasLargeQuad_) return false;
    return known || textureCount_ < textureLimit_;
}

uint8_t QuadBatch::slotFor(TextureId texture) {
    if (const int slot = slotOf(texture); slot >= 0) return static_cast<uint8_t>(slot);
    textures_[textureCount_] = texture;
    return static_cast<uint8_t>(textureCount_++);
}

void QuadBatch::flush() {
    if (pending_.empty()) return;
    ++current_.drawCalls;
    current_.quads += pending_.size();
    submit_({blend_, mask_, textures_.data(), textureCount_, pending_.data(), slots_.data(), pending_.size()});
    pending_.clear();
    slots_.clear();
    textureCount_ = 0;
    hasLargeQuad_ = false;
}

bool QuadBatch::pendingUses(TextureId texture) const { return !pending_.empty() && slotOf(texture) >= 0; }

void QuadBatch::beginFrame() {
    flush();
    current_ = {};
}

void QuadBatch::endFrame() {
    flush();
    last_ = current_;
}

}  // namespace tide
