// The sprite scene drawn by SDL2's own renderer (its GLES2 backend, or its OpenGL one where
// GLES2 will not start) on SDL's offscreen video driver, which puts SDL's GL context on the
// same EGL and Mesa as the engine's headless one, with no display. Each frame is waited for
// with glFinish, as the engine's is. The draw calls are counted between SDL and GL (see
// gl_draw_counter.h).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gl_draw_counter.h"
#include "scene_benchmark.h"
#include "sprite_scene.h"

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

using GlFinish = void (*)();
using GlGetString = const unsigned char* (*)(unsigned);

class SdlSpriteScene final : public bench::SceneRenderer {
public:
    bool open(std::string& error);
    ~SdlSpriteScene() override;
    bool loadTextures(std::string& error);
    void drawFrame(int sprites, int textures) override;
    uint64_t drawCalls() const override { return benchGlDrawCalls(); }
    std::string name() const override { return "SDL2 " + backend_; }
    std::string glRenderer() const override;

private:
    bool openWith(const char* driver);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;
    GlFinish finish_ = nullptr;
    std::string backend_;
};

bool SdlSpriteScene::open(std::string& error) {
    setenv("SDL_VIDEO_EGL_DRIVER", GL_DRAW_COUNTER_LIBRARY, 1);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // the engine filters linearly too
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video on the offscreen driver: ") + SDL_GetError();
        return false;
    }
    if (!openWith("opengles2") && !openWith("opengl")) {
        error = std::string("no GL renderer of SDL starts: ") + SDL_GetError();
        return false;
    }
    finish_ = reinterpret_cast<GlFinish>(SDL_GL_GetProcAddress("glFinish"));
    if (finish_ == nullptr) {
        error = "SDL's GL context has no glFinish";
        return false;
    }
    return true;
}

bool SdlSpriteScene::openWith(const char* driver) {
    const bool es = std::string(driver) == "opengles2";
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    window_ = SDL_CreateWindow("bench", 0, 0, bench::kTargetWidth, bench::kTargetHeight, SDL_WINDOW_OPENGL);
    if (window_ == nullptr) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info;
    if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0 || info.name != std::string(driver)) {
        if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        renderer_ = nullptr;
        window_ = nullptr;
        return false;
    }
    backend_ = driver;
    return true;
}

SdlSpriteScene::~SdlSpriteScene() {
    for (SDL_Texture* texture : textures_) SDL_DestroyTexture(texture);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool SdlSpriteScene::loadTextures(std::string& error) {
    for (int i = 0; i < bench::kMaxSceneTextures; ++i) {
        // ABGR8888 is R, G, B, A in memory order on a little-endian machine.
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                                 bench::kSpriteSize, bench::kSpriteSize);
        if (texture == nullptr) {
            error = std::string("SDL texture: ") + SDL_GetError();
            return false;
        }
        textures_.push_back(texture);
        std::vector<uint8_t> pixels = bench::shellPixels(i);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), bench::kSpriteSize * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return true;
}

void SdlSpriteScene::drawFrame(int sprites, int textures) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    constexpr float half = bench::kSpriteSize / 2.0f;
    for (int i = 0; i < sprites; ++i) {
        const bench::SpritePlacement sprite = bench::placeSprite(i, textures);
        SDL_Texture* texture = textures_[static_cast<std::size_t>(sprite.texture)];
        SDL_SetTextureColorMod(texture, sprite.red, sprite.green, sprite.blue);
        SDL_SetTextureAlphaMod(texture, sprite.alpha);
        // SDL's y runs down the target; its angle turns clockwise on screen, as ours does.
        const SDL_FRect where{sprite.x - half, static_cast<float>(bench::kTargetHeight) - sprite.y - half,
                              static_cast<float>(bench::kSpriteSize), static_cast<float>(bench::kSpriteSize)};
        SDL_RenderCopyExF(renderer_, texture, nullptr, &where, sprite.rotation, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderFlush(renderer_);
    finish_();
}

std::string SdlSpriteScene::glRenderer() const {
    auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "unknown";
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    SdlSpriteScene sdl;
    const bool opened = sdl.open(error) && sdl.loadTextures(error);
    return bench::runSceneBenchmarks(argc, argv, "sdl_sprite_bench", "BM_SdlSpriteFrame", opened ? &sdl : nullptr,
                                     error);
}
