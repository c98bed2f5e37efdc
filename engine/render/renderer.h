// The renderer interface: everything the scene graph needs from a GPU, and nothing more.
//
// Nodes compute their vertices on the CPU, in design units of the current target, and hand
// textured, coloured quads to drawQuads(). The renderer keeps them until the target changes,
// a clear, a read of pixels, flush() or the end of the frame, and then draws them in as few
// draw calls as what they cover and sample is worth, never changing a pixel (QuadBatch).
//
// Colour convention: straight (non-premultiplied) alpha everywhere. A vertex colour is the
// node's tint with its opacity as alpha; the fragment is texel × vertex colour. The blend
// function applies to the colour channels; for the alpha channel the renderer uses the same
// factors, except that a source factor of SRC_ALPHA becomes ONE for alpha, so that drawing
// into a transparent render target leaves correct coverage (alpha = a + dst·(1 − a)).
//
// Images: createTexture() takes RGBA8 rows top row first; texture coordinate (0, 0) is the
// image's top-left corner. A render target's texture is the GL way round (row 0 at the
// bottom), which the render-texture sprite undoes by flipping its texture coordinates.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/color.h"
#include "base/math.h"

namespace tide {

// Blend factors carry the OpenGL enum values, so particle files can name them directly.
namespace blend {
constexpr uint32_t ZERO = 0;
constexpr uint32_t ONE = 1;
constexpr uint32_t SRC_COLOR = 0x0300;
constexpr uint32_t ONE_MINUS_SRC_COLOR = 0x0301;
constexpr uint32_t SRC_ALPHA = 0x0302;
constexpr uint32_t ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr uint32_t DST_ALPHA = 0x0304;
constexpr uint32_t ONE_MINUS_DST_ALPHA = 0x0305;
constexpr uint32_t DST_COLOR = 0x0306;
constexpr uint32_t ONE_MINUS_DST_COLOR = 0x0307;
}  // namespace blend

struct BlendFunc {
    uint32_t src = blend::SRC_ALPHA;
    uint32_t dst = blend::ONE_MINUS_SRC_ALPHA;
    constexpr bool operator==(const BlendFunc&) const = default;
    // Whether a fully transparent source pixel leaves the target as it was, whatever its
    // colour channels hold (with the alpha rule below): then the clear parts of an image
    // need not be drawn at all.
    constexpr bool keepsTargetUnderClearSource() const {
        return (src == blend::SRC_ALPHA || src == blend::ZERO) && (dst == blend::ONE || dst == blend::ONE_MINUS_SRC_ALPHA);
    }

    static const BlendFunc ALPHA;     // normal straight-alpha "over"
    static const BlendFunc ADDITIVE;  // SRC_ALPHA, ONE
    static const BlendFunc DISABLE;   // ONE, ZERO: replace
};
inline constexpr BlendFunc BlendFunc::ALPHA{blend::SRC_ALPHA, blend::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ADDITIVE{blend::SRC_ALPHA, blend::ONE};
inline constexpr BlendFunc BlendFunc::DISABLE{blend::ONE, blend::ZERO};

struct ColorMask {
    bool r = true, g = true, b = true, a = true;
    constexpr bool operator==(const ColorMask&) const = default;

    static const ColorMask ALL;
    static const ColorMask ALPHA_ONLY;
};
inline constexpr ColorMask ColorMask::ALL{true, true, true, true};
inline constexpr ColorMask ColorMask::ALPHA_ONLY{false, false, false, true};

struct Vertex {
    float x = 0.0f, y = 0.0f;  // position in design units of the current target
    float u = 0.0f, v = 0.0f;  // texture coordinate, (0, 0) = top-left texel of the image
    Color4B color;             // tint and opacity
};

// The four corners of a quad: bottom-left, bottom-right, top-left, top-right.
struct Quad {
    Vertex bl, br, tl, tr;
};

using TextureId = uint32_t;       // 0 = no texture (draws as white)
using RenderTargetId = uint32_t;  // 0 = the window (or the headless frame)

struct RenderStats {
    std::size_t drawCalls = 0;
    std::size_t quads = 0;
    // The area the quads cover in pixels of their targets, overlaps counted each time: what
    // the device has to fill.
    double pixels = 0.0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Textures. Width and height in pixels; rgba holds width·height·4 bytes, top row first,
    // or is null for a transparent texture. Returns 0 (and logs why) for a size the device
    // cannot hold.
    virtual TextureId createTexture(int width, int height, const uint8_t* rgba) = 0;
    virtual void deleteTexture(TextureId texture) = 0;

    // An offscreen target drawing into a new texture of the given pixel size, cleared to
    // transparent. The texture belongs to the target and goes when the target is deleted.
    virtual RenderTargetId createRenderTarget(int width, int height) = 0;
    virtual TextureId renderTargetTexture(RenderTargetId target) const = 0;
    virtual void deleteRenderTarget(RenderTargetId target) = 0;

    // Frames on the window target: the projection maps the design size onto the viewport
    // (exact fit), which is the whole frame unless setViewport gives a part of it, in pixels
    // from the frame's top left; a new frame size makes it the whole frame again. Until a
    // design size is set, it is the frame size. beginFrame() makes the window the current
    // target (dropping any target left pushed) and clears the whole frame, bars around the
    // viewport included, to opaque black; endFrame() submits what is pending. Presenting the
    // frame is the context's business, after endFrame().
    virtual void setFrameSize(int widthPixels, int heightPixels) = 0;
    virtual void setViewport(int x, int y, int widthPixels, int heightPixels) = 0;
    virtual void setDesignSize(Size design) = 0;
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;

    // Redirects drawing into `target` with an orthographic projection of `points` (design
    // units) onto its whole texture. Targets nest; popTarget returns to the previous one.
    virtual void pushTarget(RenderTargetId target, Size points) = 0;
    virtual void popTarget() = 0;

    // Clears the current target (after submitting what is pending).
    virtual void clear(Color4F color) = 0;

    virtual void drawQuads(TextureId texture, BlendFunc blend, ColorMask mask, const Quad* quads,
                           std::size_t count) = 0;
    // Submits the pending batch now ("render at once").
    virtual void flush() = 0;

    // Reads the pixels of a target (0 = the window frame), RGBA8 top row first, into `out`
    // (width·height·4 bytes), after submitting what is pending. Width and height must be the
    // target's pixel size; returns false for another size or an unknown target.
    virtual bool readPixels(RenderTargetId target, int width, int height, uint8_t* out) = 0;

    // Counters of the last completed frame, and of the frame in progress.
    virtual RenderStats lastFrameStats() const = 0;
    virtual RenderStats currentFrameStats() const = 0;
};

}  // namespace tide
