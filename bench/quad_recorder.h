// A renderer standing between the game and the GL renderer that passes every call on and keeps
// the quads of the last frame, every target's, as they were handed over: the shapes a frame
// drew, for drawing the same shapes plainly beside it.
#pragma once

#include <vector>

#include "render/renderer.h"

namespace bench {

class QuadRecorder final : public tide::Renderer {
public:
    explicit QuadRecorder(tide::Renderer& renderer) : renderer_(renderer) {}

    // The quads of the last frame that ended, in the order they came, those drawn before its
    // beginFrame() (since the frame before ended) included, as its counters count them.
    const std::vector<tide::Quad>& lastFrameQuads() const { return last_; }

    tide::TextureId createTexture(int width, int height, const uint8_t* rgba) override {
        return renderer_.createTexture(width, height, rgba);
    }
    void deleteTexture(tide::TextureId texture) override { renderer_.deleteTexture(texture); }
    tide::RenderTargetId createRenderTarget(int width, int height) override {
        return renderer_.createRenderTarget(width, height);
    }
    tide::TextureId renderTargetTexture(tide::RenderTargetId target) const override {
        return renderer_.renderTargetTexture(target);
    }
    void deleteRenderTarget(tide::RenderTargetId target) override { renderer_.deleteRenderTarget(target); }
    void setFrameSize(int widthPixels, int heightPixels) override { renderer_.setFrameSize(widthPixels, heightPixels); }
    void setViewport(int x, int y, int widthPixels, int heightPixels) override {
        renderer_.setViewport(x, y, widthPixels, heightPixels);
    }
    void setDesignSize(tide::Size design) override { renderer_.setDesignSize(design); }
    void beginFrame() override { renderer_.beginFrame(); }
    void endFrame() override;
    void pushTarget(tide::RenderTargetId target, tide::Size points) override { renderer_.pushTarget(target, points); }
    void popTarget() override { renderer_.popTarget(); }
    void clear(tide::Color4F color) override { renderer_.clear(color); }
    void drawQuads(tide::TextureId texture, tide::BlendFunc blend, tide::ColorMask mask, const tide::Quad* quads,
                   std::size_t count) override;
    void flush() override { renderer_.flush(); }
    bool readPixels(tide::RenderTargetId target, int width, int height, uint8_t* out) override {
        return renderer_.readPixels(target, width, height, out);
    }
    tide::RenderStats lastFrameStats() const override { return renderer_.lastFrameStats(); }
    tide::RenderStats currentFrameStats() const override { return renderer_.currentFrameStats(); }

private:
    tide::Renderer& renderer_;
    std::vector<tide::Quad> current_;
    std::vector<tide::Quad> last_;
};

}  // namespace bench
