// A null renderer that also keeps every quad it is given, with the state it was drawn with.
#pragma once

#include <vector>

#include "render/null_renderer.h"

namespace tide::testing {

class RecordingRenderer : public NullRenderer {
public:
    struct Draw {
        TextureId texture;
        BlendFunc blend;
        ColorMask mask;
        Quad quad;
    };

    void drawQuads(TextureId texture, BlendFunc blend, ColorMask mask, const Quad* quads,
                   std::size_t count) override {
        for (std::size_t i = 0; i < count; ++i) draws.push_back({texture, blend, mask, quads[i]});
        NullRenderer::drawQuads(texture, blend, mask, quads, count);
    }
    void beginFrame() override {
        draws.clear();
        NullRenderer::beginFrame();
    }

    std::vector<Draw> draws;
};

}  // namespace tide::testing
