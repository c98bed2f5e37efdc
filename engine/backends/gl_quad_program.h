// The one shader program the renderer draws with: textured quads tinted by their vertex
// colour, placed by an orthographic projection of the current target.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"

namespace tide {

class GlQuadProgram {
public:
    // Vertex attribute slots, bound before linking.
    static constexpr uint32_t kPosition = 0;
    static constexpr uint32_t kTexCoord = 1;
    static constexpr uint32_t kColor = 2;

    GlQuadProgram() = default;
    GlQuadProgram(const GlQuadProgram&) = delete;
    GlQuadProgram& operator=(const GlQuadProgram&) = delete;
    ~GlQuadProgram();

    // Compiles, links and makes the program current; on failure says why in `error`.
    // Needs a current context.
    bool build(std::string& error);
    // Maps (0, 0)..points onto the whole viewport, y up.
    void setProjection(Size points) const;

private:
    uint32_t program_ = 0;
    int projection_ = -1;
};

}  // namespace tide
