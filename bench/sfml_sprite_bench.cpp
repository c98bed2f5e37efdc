// The sprite scene drawn by SFML 2.5 with its way of batching sprites: the vertices of
// consecutive sprites of one texture collect in a vertex array, placed by each sprite's own
// transform on the CPU, and go to the GPU in one draw call. SFML needs an X display (scripts/bench
// starts Xvfb for it); each frame is waited for with glFinish, as the engine's is.
#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "scene_benchmark.h"
#include "sprite_scene.h"

namespace {

class SfmlSpriteScene final : public bench::SceneRenderer {
public:
    bool open(std::string& error);
    void drawFrame(int sprites, int textures) override;
    uint64_t drawCalls() const override { return drawCalls_; }
    std::string name() const override {
        return "SFML " + std::to_string(SFML_VERSION_MAJOR) + "." + std::to_string(SFML_VERSION_MINOR) + " vertex arrays";
    }
    std::string glRenderer() const override { return reinterpret_cast<const char*>(glGetString(GL_RENDERER)); }

private:
    void appendSprite(const bench::SpritePlacement& placement);
    void submitBatch();

    std::unique_ptr<sf::RenderWindow> window_;
    std::vector<sf::Texture> textures_;
    sf::VertexArray batch_{sf::Triangles};
    const sf::Texture* batchTexture_ = nullptr;
    uint64_t drawCalls_ = 0;  // since the window opened
};

bool SfmlSpriteScene::open(std::string& error) {
    window_ = std::make_unique<sf::RenderWindow>(sf::VideoMode(bench::kTargetWidth, bench::kTargetHeight),
                                                 "bench", sf::Style::None);
    if (!window_->isOpen() || !window_->setActive(true)) {
        error = "SFML cannot open a window with a GL context";
        return false;
    }
    window_->setVerticalSyncEnabled(false);
    textures_.resize(bench::kMaxSceneTextures);
    for (int i = 0; i < bench::kMaxSceneTextures; ++i) {
        sf::Texture& texture = textures_[static_cast<std::size_t>(i)];
        if (!texture.create(bench::kSpriteSize, bench::kSpriteSize)) {
            error = "SFML cannot make a texture";
            return false;
        }
        texture.update(bench::shellPixels(i).data());
        texture.setSmooth(true);  // the engine filters linearly too
    }
    return true;
}

void SfmlSpriteScene::appendSprite(const bench::SpritePlacement& placement) {
    constexpr float size = bench::kSpriteSize;
    sf::Transformable sprite;
    sprite.setOrigin(size / 2.0f, size / 2.0f);
    // SFML's y runs down the target; its rotation turns clockwise on screen, as ours does.
    sprite.setPosition(placement.x, static_cast<float>(bench::kTargetHeight) - placement.y);
    sprite.setRotation(placement.rotation);
    const sf::Transform& transform = sprite.getTransform();
    const sf::Color color(placement.red, placement.green, placement.blue, placement.alpha);
    const sf::Vector2f corners[4] = {{0, 0}, {size, 0}, {0, size}, {size, size}};
    for (int corner : {0, 1, 2, 1, 3, 2}) {
        const sf::Vector2f& at = corners[corner];
        batch_.append(sf::Vertex(transform.transformPoint(at), color, at));
    }
}

void SfmlSpriteScene::submitBatch() {
    if (batch_.getVertexCount() == 0) return;
    window_->draw(batch_, sf::RenderStates(sf::BlendAlpha, sf::Transform::Identity, batchTexture_, nullptr));
    ++drawCalls_;
    batch_.clear();
}

void SfmlSpriteScene::drawFrame(int sprites, int textures) {
    window_->clear(sf::Color::Black);
    for (int i = 0; i < sprites; ++i) {
        const bench::SpritePlacement placement = bench::placeSprite(i, textures);
        const sf::Texture* texture = &textures_[static_cast<std::size_t>(placement.texture)];
        if (texture != batchTexture_) {
            submitBatch();
            batchTexture_ = texture;
        }
        appendSprite(placement);
    }
    submitBatch();
    glFinish();
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    SfmlSpriteScene sfml;
    std::vector<bench::SceneFamily> families;
    if (sfml.open(error)) families = {{"BM_SfmlSpriteFrame", &sfml}};
    return bench::runSceneBenchmarks(argc, argv, "sfml_sprite_bench", families, error);
}
