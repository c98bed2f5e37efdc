#include "render/quad_batch.h"

#include <algorithm>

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
    while (count > 0) {
        if (pending_.size() == kMaxQuads) flush();
        const uint8_t slot = slotFor(state.texture);
        std::size_t room = std::min(count, kMaxQuads - pending_.size());
        pending_.insert(pending_.end(), quads, quads + room);
        slots_.insert(slots_.end(), room * 4, slot);
        quads += room;
        count -= room;
    }
}

uint8_t QuadBatch::slotFor(TextureId texture) {
    const auto taken = textures_.begin() + static_cast<std::ptrdiff_t>(textureCount_);
    if (auto found = std::find(textures_.begin(), taken, texture); found != taken) {
        return static_cast<uint8_t>(found - textures_.begin());
    }
    if (textureCount_ == textureLimit_) flush();
    textures_[textureCount_] = texture;
    return static_cast<uint8_t>(textureCount_++);
}

void QuadBatch::flush() {
    if (pending_.empty()) {
        textureCount_ = 0;
        return;
    }
    ++current_.drawCalls;
    current_.quads += pending_.size();
    submit_({blend_, mask_, textures_.data(), textureCount_, pending_.data(), slots_.data(), pending_.size()});
    pending_.clear();
    slots_.clear();
    textureCount_ = 0;
}

bool QuadBatch::pendingUses(TextureId texture) const {
    const auto taken = textures_.begin() + static_cast<std::ptrdiff_t>(textureCount_);
    return !pending_.empty() && std::find(textures_.begin(), taken, texture) != taken;
}

void QuadBatch::beginFrame() {
    flush();
    current_ = {};
}

void QuadBatch::endFrame() {
    flush();
    last_ = current_;
}

}  // namespace tide
