#include "render/null_renderer.h"

#include <cstring>

#include "base/log.h"

namespace tide {

NullRenderer::NullRenderer() : batch_([](const Batch&) {}) {}

TextureId NullRenderer::createTexture(int width, int height, const uint8_t*) {
    if (width <= 0 || height <= 0) {
        TIDE_LOG_ERROR("cannot make a texture of %d x %d pixels", width, height);
        return 0;
    }
    TextureId id = nextId_++;
    textures_[id] = {width, height};
    return id;
}

void NullRenderer::deleteTexture(TextureId texture) {
    if (batch_.pendingUses(texture)) batch_.flush();
    textures_.erase(texture);
}

RenderTargetId NullRenderer::createRenderTarget(int width, int height) {
    TextureId texture = createTexture(width, height, nullptr);
    if (texture == 0) return 0;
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
    deleteTexture(it->second);
    targets_.erase(it);
}

void NullRenderer::setFrameSize(int widthPixels, int heightPixels) { frame_ = {widthPixels, heightPixels}; }

void NullRenderer::setDesignSize(Size) {}

void NullRenderer::beginFrame() {
    batch_.beginFrame();
    targetStack_.clear();
}

void NullRenderer::endFrame() { batch_.endFrame(); }

void NullRenderer::pushTarget(RenderTargetId target, Size) {
    batch_.flush();
    targetStack_.push_back(target);
}

void NullRenderer::popTarget() {
    batch_.flush();
    if (!targetStack_.empty()) targetStack_.pop_back();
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
    if (width != size.width || height != size.height || width <= 0 || height <= 0) return false;
    batch_.flush();
    std::memset(out, 0, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return true;
}

}  // namespace tide
