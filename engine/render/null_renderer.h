// A renderer that draws nothing. It keeps textures and render targets as sizes and counts
// draw calls and quads with the same batching rule as a real renderer, so the scene graph
// can be driven and measured without a GPU.
#pragma once

#include <map>
#include <vector>

#include "render/renderer.h"

namespace tide {

class NullRenderer : public Renderer {
public:
    TextureId createTexture(int width, int height, const uint8_t* rgba) override;
    void deleteTexture(TextureId texture) override;
    RenderTargetId createRenderTarget(int width, int height) override;
    TextureId renderTargetTexture(RenderTargetId target) const override;
    void deleteRenderTarget(RenderTargetId target) override;
    void setFrameSize(int widthPixels, int heightPixels) override;
    void setDesignSize(Size design) override;
    void beginFrame() override;
    void endFrame() override;
    void pushTarget(RenderTargetId target, Size points) override;
    void popTarget() override;
    void clear(Color4F color) override;
    void drawQuads(TextureId texture, BlendFunc blend, ColorMask mask, const Quad* quads,
                   std::size_t count) override;
    void flush() override;
    bool readPixels(RenderTargetId target, int width, int height, uint8_t* out) override;
    RenderStats lastFrameStats() const override { return last_; }
    RenderStats currentFrameStats() const override { return current_; }

    std::size_t liveTextures() const { return textures_.size(); }
    std::size_t liveRenderTargets() const { return targets_.size(); }

private:
    struct BatchState {
        TextureId texture = 0;
        BlendFunc blend;
        ColorMask mask;
        bool operator==(const BatchState&) const = default;
    };

    std::map<TextureId, Size> textures_;
    std::map<RenderTargetId, TextureId> targets_;
    std::vector<RenderTargetId> targetStack_;
    uint32_t nextId_ = 1;
    bool batchOpen_ = false;
    BatchState batch_;
    RenderStats current_;
    RenderStats last_;
};

}  // namespace tide
