// The sprite scene drawn by SDL2's own renderer (its GLES2 backend, or its OpenGL one where
// GLES2 will not start) on SDL's offscreen video driver, which puts SDL's GL context on the
// same EGL and Mesa as the engine's headless one, with no display, in the two ways an SDL
// program drawing many sprites would: a copy a sprite (SDL_RenderCopyExF, tinted by the
// texture's colour and alpha mod) with SDL's command batching on, and the sprites' vertices
// with their colours and turns, one SDL_RenderGeometry a run of one texture. Naming the
// render driver turns SDL's batching off unless it is asked for, so it is. Each frame is
// waited for with glFinish, as the engine's is. The draw calls are counted between SDL and GL
// (see gl_draw_counter.h).
#include <SDL.h>

#include <cmath>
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

// SDL's renderer on the offscreen window, with the scene's textures.
class SdlSpriteScene {
public:
    bool open(std::string& error);
    ~SdlSpriteScene();
    bool loadTextures(std::string& error);
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Texture* texture(int index) const { return textures_[static_cast<std::size_t>(index)]; }
    const std::string& backend() const { return backend_; }
    // Clears the frame before drawing, and presents nothing but waits for the device after.
    void beginFrame();
    void endFrame();

private:
    bool openWith(const char* driver);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;
    GlFinish finish_ = nullptr;
    std::string backend_;
};

// One way of drawing the scene with SDL's renderer.
class SdlDrawing final : public bench::SceneRenderer {
public:
    enum class Way { CopyASprite, GeometryATextureRun };

    SdlDrawing(SdlSpriteScene& scene, Way way) : scene_(scene), way_(way) {}
    void drawFrame(int sprites, int textures) override;
    uint64_t drawCalls() const override { return benchGlDrawCalls(); }
    std::string name() const override;
    std::string glRenderer() const override;

private:
    void copySprites(int sprites, int textures);
    void drawGeometry(int sprites, int textures);
    void submitRun(SDL_Texture* texture);

    SdlSpriteScene& scene_;
    Way way_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

bool SdlSpriteScene::open(std::string& error) {
    setenv("SDL_VIDEO_EGL_DRIVER", GL_DRAW_COUNTER_LIBRARY, 1);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // the engine filters linearly too
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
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

void SdlSpriteScene::beginFrame() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlSpriteScene::endFrame() {
    SDL_RenderFlush(renderer_);
    finish_();
}

void SdlDrawing::drawFrame(int sprites, int textures) {
    scene_.beginFrame();
    if (way_ == Way::CopyASprite) {
        copySprites(sprites, textures);
    } else {
        drawGeometry(sprites, textures);
    }
    scene_.endFrame();
}

void SdlDrawing::copySprites(int sprites, int textures) {
    constexpr float half = bench::kSpriteSize / 2.0f;
    for (int i = 0; i < sprites; ++i) {
        const bench::SpritePlacement sprite = bench::placeSprite(i, textures);
        SDL_Texture* texture = scene_.texture(sprite.texture);
        SDL_SetTextureColorMod(texture, sprite.red, sprite.green, sprite.blue);
        SDL_SetTextureAlphaMod(texture, sprite.alpha);
        // SDL's y runs down the target; its angle turns clockwise on screen, as ours does.
        const SDL_FRect where{sprite.x - half, static_cast<float>(bench::kTargetHeight) - sprite.y - half,
                              static_cast<float>(bench::kSpriteSize), static_cast<float>(bench::kSpriteSize)};
        SDL_RenderCopyExF(scene_.renderer(), texture, nullptr, &where, sprite.rotation, nullptr, SDL_FLIP_NONE);
    }
}

void SdlDrawing::drawGeometry(int sprites, int textures) {
    constexpr float half = bench::kSpriteSize / 2.0f;
    constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
    SDL_Texture* run = nullptr;
    for (int i = 0; i < sprites; ++i) {
        const bench::SpritePlacement sprite = bench::placeSprite(i, textures);
        SDL_Texture* texture = scene_.texture(sprite.texture);
        if (texture != run) {
            submitRun(run);
            run = texture;
        }
        // With y down the target, this turn is clockwise on screen.
        const float cosine = std::cos(sprite.rotation * kRadiansPerDegree);
        const float sine = std::sin(sprite.rotation * kRadiansPerDegree);
        const SDL_FPoint centre{sprite.x, static_cast<float>(bench::kTargetHeight) - sprite.y};
        const SDL_Color colour{sprite.red, sprite.green, sprite.blue, sprite.alpha};
        const int first = static_cast<int>(vertices_.size());
        // Top left, top right, bottom left, bottom right of the picture.
        for (const SDL_FPoint corner : {SDL_FPoint{0, 0}, SDL_FPoint{1, 0}, SDL_FPoint{0, 1}, SDL_FPoint{1, 1}}) {
            const float x = (corner.x * 2.0f - 1.0f) * half, y = (corner.y * 2.0f - 1.0f) * half;
            vertices_.push_back({{centre.x + x * cosine - y * sine, centre.y + x * sine + y * cosine}, colour, corner});
        }
        for (int corner : {0, 1, 2, 1, 3, 2}) indices_.push_back(first + corner);
    }
    submitRun(run);
}

void SdlDrawing::submitRun(SDL_Texture* texture) {
    if (vertices_.empty()) return;
    SDL_RenderGeometry(scene_.renderer(), texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

std::string SdlDrawing::name() const {
    return "SDL2 " + scene_.backend() + (way_ == Way::CopyASprite ? " RenderCopyEx batched" : " RenderGeometry");
}

std::string SdlDrawing::glRenderer() const {
    auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "unknown";
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    SdlSpriteScene sdl;
    SdlDrawing copies(sdl, SdlDrawing::Way::CopyASprite);
    SdlDrawing geometry(sdl, SdlDrawing::Way::GeometryATextureRun);
    std::vector<bench::SceneFamily> families;
    if (sdl.open(error) && sdl.loadTextures(error)) {
        families = {{"BM_SdlSpriteFrame", &copies}, {"BM_SdlGeometryFrame", &geometry}};
    }
    return bench::runSceneBenchmarks(argc, argv, "sdl_sprite_bench", families, error);
}
