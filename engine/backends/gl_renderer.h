// The renderer on OpenGL ES 2.0 (or the same subset of desktop OpenGL): small shader programs
// for batches of one, two, four and eight textures, quads streamed through one vertex buffer
// in batches (QuadBatch) with the texture slot of each vertex beside it, textures with linear
// filtering at any size the device allows, render targets on framebuffer objects.
//
// The renderer draws into whatever context is current when it is made and used; the context
// classes (EGL headless, SDL window) own one. A window context draws its frame into the
// default framebuffer; a headless one into an offscreen framebuffer of the frame size, so
// that reading the frame back works the same in both.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "backends/gl_quad_program.h"
#include "render/quad_batch.h"
#include "render/renderer.h"

namespace tide {

class GlRenderer final : public Renderer {
public:
    enum class Frame { Window, Offscreen };

    // Needs a current context. Returns null, after logging why, when the shader program
    // cannot be built.
    static std::unique_ptr<GlRenderer> create(Frame frame);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    TextureId createTexture(int width, int height, const uint8_t* rgba) override;
    void deleteTexture(TextureId texture) override;
    RenderTargetId createRenderTarget(int width, int height) override;
    TextureId renderTargetTexture(RenderTargetId target) const override;
    void deleteRenderTarget(RenderTargetId target) override;
    void setFrameSize(int widthPixels, int heightPixels) override;
    void setViewport(int x, int y, int widthPixels, int heightPixels) override;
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

    // Waits until the device has drawn everything submitted, for measurements.
    void finish();

    // A device that draws on the CPU's cores (llvmpipe) sets up every triangle on the
    // calling thread and starts its drawing threads only when it is handed the work. Handing
    // it over once a draw call brings the quads since the last hand-over to `quads` (0: only
    // when the device must have them: a change of target, a read, the frame's end) lets
    // those threads draw the first quads while the rest are set up; as the batch submits what
    // is pending at every kMaxPendingQuads, the first part is drawn while the scene is still
    // being visited. On llvmpipe the renderer starts with kSoftwareHandOverQuads, which
    // measured best for frames of thousands of sprites and leaves frames of fewer quads as
    // they were (a hand-over costs the device a pass over every tile); on a GPU with 0, as a
    // tiling GPU would end its pass over the frame at each one.
    static constexpr std::size_t kSoftwareHandOverQuads = QuadBatch::kMaxPendingQuads;
    void setHandOverQuads(std::size_t quads);

    // The device's name, as GL reports it (GL_RENDERER): "llvmpipe (LLVM 15.0.6, 256 bits)".
    const std::string& deviceName() const { return deviceName_; }

    int frameWidth() const { return frameWidth_; }
    int frameHeight() const { return frameHeight_; }

    // On a device the context can go with its surface (the app sent away and brought back),
    // and every GL object with it. keepTargetPixels() reads what each render target holds
    // into memory while the context still lives; forgetKeptPixels() lets the copies go once
    // the context came through. After a loss, with the new context current,
    // remakeAfterContextLoss() makes the renderer's own objects again (programs, buffers, the
    // offscreen frame) and every render target under its id, holding its kept pixels
    // (transparent without them), and forgets the textures made by createTexture: their
    // owners upload them again (Texture2D::remakeAll). False, after logging why, when the
    // renderer cannot draw in the new context.
    void keepTargetPixels();
    void forgetKeptPixels() { keptPixels_.clear(); }
    bool remakeAfterContextLoss();

private:
    struct Target {
        uint32_t framebuffer = 0;
        TextureId texture = 0;
        int width = 0;
        int height = 0;
    };
    // A part of a framebuffer in pixels, from its bottom left as GL counts.
    struct PixelRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    // Where drawing goes: a framebuffer, its pixel size, the part of it drawn on and the design
    // units mapped onto that part.
    struct Binding {
        uint32_t framebuffer = 0;
        int width = 0;
        int height = 0;
        PixelRect viewport;
        Size points;
    };

    explicit GlRenderer(Frame frame);
    bool setUp();
    bool buildPrograms();
    // A texture the renderer itself owns (not listed among those made by createTexture).
    TextureId uploadTexture(int width, int height, const uint8_t* rgba);
    Binding frameBinding() const;
    void bind(const Binding& binding);
    void submit(const Batch& batch);
    // The clear of the frame that beginFrame() calls for waits until something is drawn into
    // the frame (or the frame ends or is read), so that a frame beginning with drawing into a
    // render target does not make the device flush the frame for its clear alone.
    void clearFrameIfDue();  // when the frame is the current target
    void clearFrameNow();    // whatever the current target
    // Clears whatever is bound, with every channel open.
    void clearBound(Color4F color);
    // The program with the fewest texture units that still has one for each of `textures`.
    GlQuadProgram& programFor(std::size_t textures);
    bool makeTarget(int width, int height, Target& out);
    void destroyTarget(const Target& target);

    Frame frame_;
    std::vector<std::unique_ptr<GlQuadProgram>> programs_;  // by growing number of textures
    bool slotArrayEnabled_ = false;
    uint32_t vertexBuffer_ = 0;
    uint32_t slotBuffer_ = 0;
    uint32_t indexBuffer_ = 0;
    TextureId whiteTexture_ = 0;
    int maxTextureSize_ = 0;
    std::string deviceName_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    PixelRect frameViewport_;
    Size design_;
    Target offscreenFrame_;            // the frame of a headless context
    std::set<TextureId> ownTextures_;  // made by createTexture; a target's texture is its own
    std::map<RenderTargetId, Target> targets_;
    std::map<RenderTargetId, std::vector<uint8_t>> keptPixels_;  // GL's row order, bottom first
    RenderTargetId nextTarget_ = 1;
    std::vector<Binding> targetStack_;  // pushed targets; the frame is below them
    Binding current_;
    bool frameClearDue_ = false;
    std::size_t handOverQuads_ = 0;
    std::size_t quadsSinceHandOver_ = 0;
    QuadBatch batch_;
};

}  // namespace tide
