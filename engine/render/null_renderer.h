// A renderer that draws nothing. It keeps textures and render targets as sizes and counts
// draw calls and quads with the batching rule of the real renderer (QuadBatch), so the scene
// graph can be driven and measured without a GPU.
#pragma once

#include <map>
#include <vector>

#include "render/quad_batch.h"
#include "render/renderer.h"

namespace tide {

class NullRenderer : public Renderer {
public:
    NullRenderer();

    TextureId createTexture(int width, int height, const uint8_t* rgba) override;
    void deleteTexture(TextureId texture) override;
    RenderTargetId createRenderTarget(int width, int height) override;
    TextureId renderTargetTexture(RenderTargetId target) const override;
    void deleteRenderTarget(RenderTargetId target) override;
    void setFrameSize(int widthPixels, int heightPixels) override;
    void setViewport(int, int, int, int) override {}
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
    RenderStats lastFrameStats() const override { return batch_.lastFrame(); }
    RenderStats currentFrameStats() const override { return batch_.currentFrame(); }

    std::size_t liveTextures() const { return textures_.size(); }
    std::size_t liveRenderTargets() const { return targets_.size(); }

private:
    struct PixelSize {
        int width = 0;
        int height = 0;
    };

    std::map<TextureId, PixelSize> textures_;
    std::map<RenderTargetId, TextureId> targets_;
    // The design size the frame shows.
    Size framePoints() const;

    std::vector<Size> targetStack_;  // the design sizes of the targets pushed over the frame
    PixelSize frame_;
    Size design_;
    uint32_t nextId_ = 1;
    QuadBatch batch_;
};

}  // namespace tide
