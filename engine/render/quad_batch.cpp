#include "render/quad_batch.h"

#include <algorithm>

namespace tide {

QuadBatch::QuadBatch(Submit submit) : submit_(std::move(submit)) { pending_.reserve(kMaxQuads); }

void QuadBatch::add(const BatchState& state, const Quad* quads, std::size_t count) {
    if (count == 0) return;
    if (!(state == state_)) {
        flush();
        state_ = state;
    }
    while (count > 0) {
        if (pending_.size() == kMaxQuads) flush();
        std::size_t room = std::min(count, kMaxQuads - pending_.size());
        pending_.insert(pending_.end(), quads, quads + room);
        quads += room;
        count -= room;
    }
}

void QuadBatch::flush() {
    if (pending_.empty()) return;
    ++current_.drawCalls;
    current_.quads += pending_.size();
    submit_(state_, pending_.data(), pending_.size());
    pending_.clear();
}

bool QuadBatch::pendingUses(TextureId texture) const {
    return !pending_.empty() && state_.texture == texture;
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
