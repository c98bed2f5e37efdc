// The batching rule every renderer follows, in one place so that a real renderer and the
// null one count draw calls alike.
//
// Consecutive quads that share texture, blend function and colour mask collect into one
// batch. The batch goes to the renderer's submit function (one draw call) when a quad of
// another state arrives, when it holds kMaxQuads, and on flush().
#pragma once

#include <cstddef>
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

class QuadBatch {
public:
    // Four vertices a quad, so a batch's vertices stay addressable by 16-bit indices.
    static constexpr std::size_t kMaxQuads = 16384 - 1;

    using Submit = std::function<void(const BatchState&, const Quad* quads, std::size_t count)>;

    explicit QuadBatch(Submit submit);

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
    Submit submit_;
    BatchState state_;
    std::vector<Quad> pending_;
    RenderStats current_;
    RenderStats last_;
};

}  // namespace tide
