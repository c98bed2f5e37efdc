#include "render/null_renderer.h"

#include <cstring>

namespace tide {

TextureId NullRenderer::createTexture(int width, int height, const uint8_t*) {
    TextureId id = nextId_++;
    textures_[id] = Size(static_cast<float>(width), static_cast<float>(height));
    return id;
}

void NullRenderer::deleteTexture(TextureId texture) { textures_.erase(texture); }

RenderTargetId NullRenderer::createRenderTarget(int width, int height) {
    RenderTargetId id = nextId_++;
    targets_[id] = createTexture(width, height, nullptr);
    return id;
}

TextureId NullRenderer::renderTargetTexture(RenderTargetId target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? 0 : it->second;
}

void NullRenderer::deleteRenderTarget(RenderTargetId target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    textures_.erase(it->second);
    targets_.erase(it);
}

void NullRenderer::setFrameSize(int, int) {}

void NullRenderer::setDesignSize(Size) {}

void NullRenderer::beginFrame() {
    current_ = {};
    batchOpen_ = false;
}

void NullRenderer::endFrame() {
    flush();
    last_ = current_;
}

void NullRenderer::pushTarget(RenderTargetId target, Size) {
    flush();
    targetStack_.push_back(target);
}

void NullRenderer::popTarget() {
    flush();
    if (!targetStack_.empty()) targetStack_.pop_back();
}

void NullRenderer::clear(Color4F) { flush(); }

void NullRenderer::drawQuads(TextureId texture, BlendFunc blend, ColorMask mask, const Quad*,
                             std::size_t count) {
    if (count == 0) return;
    BatchState state{texture, blend, mask};
    if (!batchOpen_ || !(state == batch_)) {
        flush();
        batch_ = state;
        batchOpen_ = true;
        ++current_.drawCalls;
    }
    current_.quads += count;
}

void NullRenderer::flush() { batchOpen_ = false; }

bool NullRenderer::readPixels(RenderTargetId, int width, int height, uint8_t* out) {
    if (width <= 0 || height <= 0) return false;
    std::memset(out, 0, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return true;
}

}  // namespace tide
