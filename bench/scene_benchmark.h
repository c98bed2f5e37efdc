// What the peers' side-by-side programs share: the renderer of the sprite scene each one
// wraps, and the benchmark that times its frames at every size of the scene.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

class SceneRenderer {
public:
    virtual ~SceneRenderer() = default;
    // Draws one frame of the sprite scene (sprite_scene.h) and waits until the device is done.
    virtual void drawFrame(int sprites, int textures) = 0;
    // The draw calls made so far.
    virtual uint64_t drawCalls() const = 0;
    // What draws and how, for the results: "SDL2 opengles2, RenderGeometry a texture run",
    // and the GL device under it.
    virtual std::string name() const = 0;
    virtual std::string glRenderer() const = 0;
};

// One benchmark family of a program: its name and the renderer whose frames it times.
struct SceneFamily {
    const char* family;
    SceneRenderer* renderer;
};

// Registers each family (frames of the scene at each size, timed in real time, with their
// draw calls; the renderer's name in the context under the family's name) or, when
// `families` is empty, says on stderr why `program` has none; runs the benchmarks and
// returns main's exit status.
int runSceneBenchmarks(int argc, char** argv, const char* program, const std::vector<SceneFamily>& families,
                       const std::string& error);

}  // namespace bench
