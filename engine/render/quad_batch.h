// The batching rule every renderer follows, in one place so that a real renderer and the
// null one count draw calls alike.
//
// Consecutive quads that share blend function and colour mask collect into one batch, whose
// quads may sample up to kMaxTextures different textures between them: each texture of a
// batch has a slot, and each vertex carries the slot of its quad's texture, so sprites of a
// few textures interleaved sprite by sprite still go out in one draw call, in their order.
// Only small quads (up to kMaxSharedQuadArea) share a batch with other textures; a large one
// shares only with quads of its own texture. The batch goes to the renderer's submit function
// (one draw call) when a quad of another blend or mask arrives, when a quad's texture finds
// no room in it, when it holds kMaxQuads, and on flush().
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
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
    // Every OpenGL ES 2 device samples at least eight textures in one draw.
    static constexpr std::size_t kMaxTextures = 8;
    // The largest quad, in square units of its target, that shares a draw with other
    // textures: a 64 x 64 sprite.
    static constexpr float kMaxSharedQuadArea = 64.0f * 64.0f;

    using Submit = std::function<void(const Batch& batch)>;

    explicit QuadBatch(Submit submit);
    // Fewer slots, for a device that samples fewer than kMaxTextures textures in a draw
    // (1 to kMaxTextures). Takes effect from the next batch.
    void setTextureLimit(std::size_t textures);

    // Pixels of the current target to a square unit of its space, for the frame's count of
    // pixels (1 until set).
    void setPixelsPerSquareUnit(double pixels) { pixelsPerSquareUnit_ = pixels; }

    void add(const BatchState& state, const Quad* quads, std::size_t count);
    // Submits the pending batch, if any.
    void flush();
    bool pendingUses(TextureId texture) const;

    // The counters: beginFrame() starts a frame's, endFrame() flushes and keeps them as the
    // last frame's.
    void beginFrame();
    void endFrame();
    RenderStats currentFrame() const { return current_; }
    RenderStats lastFrame() const { return last_; }

private:
    static float quadArea(const Quad& quad);
    // The slot of `texture` in the pending batch, or -1.
    int slotOf(TextureId texture) const;
    // Whether a quad of `texture` may join the pending batch.
    bool fits(TextureId texture, bool large) const;
    // The slot of `texture` in the pending batch, given one if it has none yet (fits() said
    // there is room).
    uint8_t slotFor(TextureId texture);

    Submit submit_;
    BlendFunc blend_;
    ColorMask mask_;
    std::array<TextureId, kMaxTextures> textures_{};
    std::size_t textureCount_ = 0;
    std::size_t textureLimit_ = kMaxTextures;
    bool hasLargeQuad_ = false;
    double pixelsPerSquareUnit_ = 1.0;
    std::vector<Quad> pending_;
    std::vector<uint8_t> slots_;
    RenderStats current_;
    RenderStats last_;
};

}  // namespace tide
