// The batching rule every renderer follows, in one place so that a real renderer and the
// null one count draw calls alike.
//
// Quads collect until the renderer flushes them (a change of target, a clear, a read of
// pixels, the end of a frame, an explicit flush). Then they are ordered into draw calls by
// what the device will spend on them:
//
// - A quad that covers no pixel of the target (no area, or wholly outside it) is left out.
// - A quad of a fully opaque texture, drawn "over" at full opacity, replaces what is under
//   it exactly as blending would, so it is drawn with blending off, which spares the device
//   reading and mixing the target.
// - Quads of different states (texture, blend function, colour mask) may change places when
//   they cover no common part of the target, which cannot change a pixel: each quad joins
//   the latest run of its own state that comes after every run holding a quad it may
//   overlap, or starts a new run. Sprites of a few textures interleaved sprite by sprite thus
//   go out in one run a texture wherever they do not overlap, in the order the overlapping
//   ones need.
// - Consecutive runs of one blend function and mask may share a draw call over up to
//   kMaxTextures textures, each texture with a slot and each vertex with the slot of its
//   quad's texture. Such a draw saves draw calls but makes every pixel of it pay for
//   sampling all of its textures (a rasterizer that cannot branch samples every one), so
//   each run joins the draw before it where the cost model below says the draw call saved
//   outweighs that.
//
// A draw call holds at most kMaxQuads quads. Pending quads are submitted once they are
// kMaxPendingQuads, so that the device starts on a long frame while the rest of it is still
// being visited.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

#include "render/renderer.h"

namespace tide {

struct BatchState {
    TextureId texture = 0;
    BlendFunc blend;
    ColorMask mask;
    bool operator==(const BatchState&) const = default;
};

// What one draw call draws.
struct Batch {
    BlendFunc blend;
    ColorMask mask;
    const TextureId* textures = nullptr;  // by slot
    std::size_t textureCount = 0;
    const Quad* quads = nullptr;
    // The texture slot of each vertex, four a quad, in the order of the quads' corners.
    const uint8_t* slots = nullptr;
    std::size_t quadCount = 0;
};

class QuadBatch {
public:
    // Four vertices a quad, so a batch's vertices stay addressable by 16-bit indices.
    static constexpr std::size_t kMaxQuads = 16384 - 1;
    static constexpr std::size_t kMaxPendingQuads = 4096;
    // Every OpenGL ES 2 device samples at least eight textures in one draw.
    static constexpr std::size_t kMaxTextures = 8;
    // The cost model, in the time a pixel of a one-texture draw takes: a draw call costs as
    // much as kDrawCallPixels such pixels, and a pixel of a draw sampling n textures (the
    // program's count, 1, 2, 4 or 8) 1 + kExtraSampling[n] of them. Measured on Mesa's
    // llvmpipe with the scene of the sprite benchmarks (a draw call with its texture
    // binding, against 32 x 32 sprites drawn by the two-, four- and eight-texture programs).
    static constexpr double kDrawCallPixels = 2048.0;
    static constexpr double kExtraSampling[kMaxTextures + 1] = {0.0, 0.0, 0.4, 0.0, 1.2, 0.0, 0.0, 0.0, 2.2};

    using Submit = std::function<void(const Batch& batch)>;

    explicit QuadBatch(Submit submit);
    // Fewer slots, for a device that samples fewer than kMaxTextures textures in a draw
    // (1 to kMaxTextures). Takes effect from the next flush.
    void setTextureLimit(std::size_t textures);

    // The current target: its size in design units (empty while unknown, when no quad is
    // found outside it) and its pixels to a square unit, for the frame's count of pixels.
    // Flushes what is pending for the previous target.
    void setTarget(Size points, double pixelsPerSquareUnit);

    // Whether every pixel of `texture` is fully opaque (texture 0, white, is).
    void setOpaque(TextureId texture, bool opaque);
    // Whether the RGBA8 pixels of a texture (null: transparent) are all fully opaque.
    static bool opaquePixels(const uint8_t* rgba, int width, int height);

    void add(const BatchState& state, const Quad* quads, std::size_t count);
    // Orders the pending quads into draw calls and submits them.
    void flush();
    bool pendingUses(TextureId texture) const;

    // The counters: endFrame() flushes and keeps them as the last frame's and starts the next
    // frame's, which thus also counts what is drawn before its beginFrame() (a touch drawing
    // into a render texture between two frames); beginFrame() only flushes.
    void beginFrame();
    void endFrame();
    RenderStats currentFrame() const { return current_; }
    RenderStats lastFrame() const { return last_; }

private:
    // A quad's box in the target's design units.
    struct Box {
        float left, bottom, right, top;
    };
    // Quads of one state in the order they came, drawn in the order of the runs.
    struct Run {
        uint32_t state;  // in states_
        std::vector<uint32_t> quads;
        double pixels = 0.0;
    };
    // A draw call: runs first to last (indices in runs_).
    struct Draw {
        std::size_t first = 0, last = 0;
    };

    static float quadArea(const Quad& quad);
    static Box boxOf(const Quad& quad);
    bool outsideTarget(const Box& box) const;
    uint32_t stateIndex(const BatchState& state);
    // The runs of the pending quads, in an order that draws the same pixels.
    void formRuns();
    // The grid cells a box touches, for formRuns.
    void cellsOf(const Box& box, int& x0, int& y0, int& x1, int& y1) const;
    // The runs split into draw calls by the cost model.
    std::vector<Draw> planDraws() const;
    void submitDraw(const Draw& draw);
    void submitQuads(const BatchState& state, const std::vector<uint32_t>& quads);

    Submit submit_;
    std::size_t textureLimit_ = kMaxTextures;
    Size target_;
    double pixelsPerSquareUnit_ = 1.0;
    std::unordered_set<TextureId> opaque_{0};

    // Pending: each quad with its state.
    std::vector<Quad> pending_;
    std::vector<uint32_t> stateOf_;
    std::vector<BatchState> states_;

    // Scratch of a flush: the runs, the pending quads' boxes and the box of them all that the
    // grid of formRuns() divides, the latest run touching each of its cells, a draw's quads
    // and slots.
    std::vector<Run> runs_;
    std::vector<Box> boxes_;
    Box gridBox_{};
    std::vector<int> cellRun_;
    std::vector<Quad> ordered_;
    std::vector<uint8_t> slots_;
    std::array<TextureId, kMaxTextures> textures_{};

    RenderStats current_;
    RenderStats last_;
};

}  // namespace tide
