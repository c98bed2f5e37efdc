// A shader program the renderer draws with: textured quads tinted by their vertex colour,
// placed by an orthographic projection of the current target. A program samples a fixed
// number of textures, one a texture unit; each vertex names the one it samples by its slot,
// so quads of different textures can share a draw call. The one-texture program ignores the
// slot and costs nothing for the choice.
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
    static constexpr uint32_t kTextureSlot = 3;

    GlQuadProgram() = default;
    GlQuadProgram(const GlQuadProgram&) = delete;
    GlQuadProgram& operator=(const GlQuadProgram&) = delete;
    ~GlQuadProgram();

    // Compiles and links the program sampling `textures` textures (units 0 to textures - 1);
    // on failure says why in `error`. Needs a current context.
    bool build(int textures, std::string& error);
    int textures() const { return textures_; }
    // Makes the program current, mapping (0, 0)..points onto the whole viewport, y up.
    void use(Size points);
    // The context that held the program is gone: its name means nothing any more and is
    // dropped without being deleted (in a new context it could name another program).
    void abandon() { program_ = 0; }

private:
    uint32_t program_ = 0;
    int projection_ = -1;
    int textures_ = 0;
    Size projected_;  // what the projection uniform holds now
    bool projectionSet_ = false;
};

}  // namespace tide
