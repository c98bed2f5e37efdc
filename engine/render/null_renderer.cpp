/*
 * Does a renderer's bookkeeping without drawing: textures and render targets are kept as sizes,
 * and quads go to a batch whose callback does nothing. Pushed targets form a stack of point sizes,
 * and the frame's own size applies while that stack is empty.
 */
#include "render/null_renderer.h"

#include <cstring>

#include "base/log.h"

namespace tide {

NullRenderer::NullRenderer() : batch_([](const Batch&) {}) {}

TextureId NullRenderer::createTexture(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0) {
        TIDE_LOG_ERROR("cannot make a texture of %d x %d pixels", width, height);
        return 0;
    }
    TextureId id = nextId_++;
    textures_[id] = {width, height};
    batch_.setOpaque(id, QuadBatch::opaquePixels(rgba, width, height));
    return id;
}

void NullRenderer::deleteTexture(TextureId texture) {
    // Quads still waiting on this texture are flushed while its entry and opaque mark exist.
    if (batch_.pendingUses(texture)) batch_.flush();
    batch_.setOpaque(texture, false);
    textures_.erase(texture);
}

RenderTargetId NullRenderer::createRenderTarget(int width, int height) {
    TextureId texture = createTexture(width, height, nullptr);
    if (texture == 0) return 0;
    // Textures and targets share one counter: the first target made on a new renderer has texture
    // 1 and id 2.
    RenderTargetId id = nextId_++;
    targets_[id] = texture;
    return id;
}

TextureId NullRenderer::renderTargetTexture(RenderTargetId target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? 0 : it->second;
}

void NullRenderer::deleteRenderTarget(RenderTargetId target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    // The texture goes first because its id is read through the iterator, which erasing the entry
    // invalidates.
    deleteTexture(it->second);
    targets_.erase(it);
}

void NullRenderer::setFrameSize(int widthPixels, int heightPixels) {
    frame_ = {widthPixels, heightPixels};
    // While a target is pushed the batch keeps that target's size; the new frame size takes effect
    // once the stack is empty again.
    if (targetStack_.empty()) batch_.setTarget(framePoints(), 1.0);
}

void NullRenderer::setDesignSize(Size design) {
    design_ = design;
    if (targetStack_.empty()) batch_.setTarget(framePoints(), 1.0);
}

Size NullRenderer::framePoints() const {
    if (design_.width > 0.0f && design_.height > 0.0f) return design_;
    return Size(static_cast<float>(frame_.width), static_cast<float>(frame_.height));
}

void NullRenderer::beginFrame() {
    batch_.beginFrame();
    // Targets left pushed by the previous frame are dropped, so each frame starts on the frame
    // itself.
    targetStack_.clear();
    batch_.setTarget(framePoints(), 1.0);
}

void NullRenderer::endFrame() { batch_.endFrame(); }

void NullRenderer::pushTarget(RenderTargetId, Size points) {
    targetStack_.push_back(points);
    batch_.setTarget(points, 1.0);
}

void NullRenderer::popTarget() {
    // A pop without a matching push is tolerated and just selects the frame's size again.
    if (!targetStack_.empty()) targetStack_.pop_back();
    batch_.setTarget(targetStack_.empty() ? framePoints() : targetStack_.back(), 1.0);
}

void NullRenderer::clear(Color4F) { batch_.flush(); }

void NullRenderer::drawQuads(TextureId texture, BlendFunc blend, ColorMask mask, const Quad* quads,
                             std::size_t count) {
    batch_.add({texture, blend, mask}, quads, count);
}

void NullRenderer::flush() { batch_.flush(); }

bool NullRenderer::readPixels(RenderTargetId target, int width, int height, uint8_t* out) {
    PixelSize size = frame_;
    if (target != 0) {
        auto it = targets_.find(target);
        if (it == targets_.end()) return false;
        size = textures_[it->second];
    }
    // The request must match the stored size exactly. The positive check matters too: frame_
    // starts as 0 by 0, which a 0 by 0 request would otherwise match.
    if (width != size.width || height != size.height || width <= 0 || height <= 0) return false;
    batch_.flush();
    // Four bytes a pixel, so 2 by 3 clears 24 bytes and `out` must hold that many. Widening before
    // multiplying keeps large sizes from overflowing int.
    std::memset(out, 0, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return true;
}

}  // namespace tide
