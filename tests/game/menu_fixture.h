// The fixture of the menus' tests: the game launched as a device starts it, on the null
// services, with every image of the generated asset folder at its real size (so buttons are
// hit where they are drawn) and the particle lists as they are. The host, the audio engine,
// the renderer and the file lookup write down what the game asks of them: host calls and
// file writes go into one journal, in the order they happen.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "SettingPanel.h"
#include "app_core_fixture.h"
#include "asset_reading.h"
#include "engine/engine_fixture.h"
#include "engine/log_capture.h"
#include "engine/recording_renderer.h"
#include "input/event_dispatcher.h"
#include "platform/memory_settings_store.h"
#include "platform/view.h"
#include "recording_audio.h"
#include "recording_host.h"
#include "scene/director.h"
#include "scene/layer.h"
#include "scene/sprite.h"
#include "scene/transition_scene.h"

namespace game_test {

// The asset folder as the tests' file lookup holds it: each image as "IMAGE <w> <h>" of its
// real size (the fixture's codec makes a white picture of it), each property list whole.
inline const std::map<std::string, std::string>& assetStandIns() {
    static const std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> found;
        for (const std::string& name : asset_test::manifestNames()) {
            std::ifstream in(asset_test::assetFolder() / name, std::ios::binary);
            if (name.ends_with(".plist")) {
                found[name].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            } else if (name.ends_with(".png")) {
                // The width and height stand big-endian at bytes 16 and 20 of every PNG file.
                unsigned char header[24] = {};
                in.read(reinterpret_cast<char*>(header), sizeof header);
                auto big = [&header](int at) {
                    return (unsigned(header[at]) << 24) | (unsigned(header[at + 1]) << 16) |
                           (unsigned(header[at + 2]) << 8) | unsigned(header[at + 3]);
                };
                found[name] = "IMAGE " + std::to_string(big(16)) + " " + std::to_string(big(20));
            }
        }
        return found;
    }();
    return files;
}

// Decodes the stand-ins, and encodes a picture as "PICTURE <w> <h>".
class StandInCodec : public tide::testing::TinyImageCodec {
public:
    bool encode(const tide::Image& image, tide::ImageFormat, std::string& out, int) override {
        out = "PICTURE " + std::to_string(image.width) + " " + std::to_string(image.height);
        return true;
    }
};

// Files in memory; writes are journalled, and refused while `refuseWrites` is set.
class JournalledWrites : public tide::MemoryFileLookup {
public:
    explicit JournalledWrites(Journal& journal) : journal_(journal) {}
    bool writeFileAtomically(const std::string& path, const std::string& bytes) override {
        if (refuseWrites) return false;
        journal_.push_back("write " + std::filesystem::path(path).filename().string());
        return MemoryFileLookup::writeFileAtomically(path, bytes);
    }
    bool refuseWrites = false;

private:
    Journal& journal_;
};

// Keeps, besides every quad, the textures drawn into render targets.
class CapturingRenderer : public tide::testing::RecordingRenderer {
public:
    void pushTarget(tide::RenderTargetId target, tide::Size points) override {
        ++depth_;
        RecordingRenderer::pushTarget(target, points);
    }
    void popTarget() override {
        --depth_;
        RecordingRenderer::popTarget();
    }
    void drawQuads(tide::TextureId texture, tide::BlendFunc blend, tide::ColorMask mask, const tide::Quad* quads,
                   std::size_t count) override {
        if (depth_ > 0 && coversAnything(quads, count)) capturedTextures.push_back(texture);
        RecordingRenderer::drawQuads(texture, blend, mask, quads, count);
    }
    bool captured(const tide::Node* sprite) const;

    std::vector<tide::TextureId> capturedTextures;

private:
    // A sprite at scale 0 still sends its quad, flattened to nothing: it is not in the picture.
    static bool coversAnything(const tide::Quad* quads, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const tide::Quad& q = quads[i];
            float area = (q.br.x - q.bl.x) * (q.tl.y - q.bl.y) - (q.br.y - q.bl.y) * (q.tl.x - q.bl.x);
            if (area != 0.0f) return true;
        }
        return false;
    }

    int depth_ = 0;
};

// A 16:9 portrait phone.
inline constexpr tide::Size kPhone16x9{1080.0f, 1920.0f};

class MenuTest : public tide::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tide::installServices({.renderer = &capture, .files = &files, .settings = &settings, .audio = &audio,
                               .images = &codec});
        for (const auto& [name, bytes] : assetStandIns()) files.addFile("/assets/" + name, bytes);
        files.setSearchPaths({"/assets"});
        files.setWritablePath("/data/");
        host.journal = &journal;
    }
    void TearDown() override {
        EngineTest::TearDown();
        EXPECT_EQ(capture.liveTextures(), 0u) << "GPU textures outlived the test";
    }

    // Starts the game on a device of `frame` pixels in `language`; the main menu is running
    // after. The default, a 16:9 phone, is the shape the tall-screen layout's factors were made
    // for, where the screens stand exactly as they are written.
    void launch(const std::string& language = "en", tide::Size frame = kPhone16x9) {
        director.setView(tide::View::create("device", frame));
        app.setCurrentLanguageCode(language);
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        director.stepFrames(1);
    }

    // Replaces whatever runs with `scene`, at once, and lets it enter.
    void show(tide::Scene* scene) {
        director.replaceScene(scene);
        director.stepFrames(1);
    }

    // The screen layer of the running scene (the incoming one during a transition), if it is a `Screen`.
    template <class Screen>
    Screen* running() const {
        tide::Scene* scene = director.getRunningScene();
        if (auto* transition = dynamic_cast<tide::TransitionScene*>(scene)) scene = transition->getIncomingScene();
        if (!scene) return nullptr;
        for (const tide::RefPtr<tide::Node>& child : scene->getChildren()) {
            if (auto* screen = dynamic_cast<Screen*>(child.get())) return screen;
        }
        return nullptr;
    }

    // The scene change under way, if any.
    tide::TransitionScene* transition() const {
        return dynamic_cast<tide::TransitionScene*>(director.getRunningScene());
    }

    // Lets `seconds` pass (a whole number of 1/60 s frames).
    void wait(double seconds) { director.stepFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // A finger down on the screen point and, a frame later, up.
    void tapAt(tide::Vec2 point) {
        tide::EventDispatcher& events = director.getEventDispatcher();
        events.dispatchTouch(tide::TouchPhase::Began, ++touchId_, point);
        director.stepFrames(1);
        events.dispatchTouch(tide::TouchPhase::Ended, touchId_, point);
        director.stepFrames(1);
    }
    // A tap on the middle of `node`, wherever squashed layers put it on the screen.
    void tap(const tide::Node* node) {
        tide::Size size = node->getContentSize();
        tapAt(node->convertToWorldSpace({size.width / 2.0f, size.height / 2.0f}));
    }
    void pressBack() {
        director.getEventDispatcher().dispatchKey(tide::KeyCode::BACK, true);
        director.getEventDispatcher().dispatchKey(tide::KeyCode::BACK, false);
        director.stepFrames(1);
    }

    // Whether the sprite shows the image file.
    bool shows(const tide::Node* node, const std::string& image) const {
        auto* sprite = dynamic_cast<const tide::Sprite*>(node);
        return sprite && sprite->getTexture() == director.getTextureCache().getTextureForKey(image);
    }

    // Whether the node is drawn: it and every parent visible, and none of them at scale 0.
    static bool drawn(const tide::Node* node) {
        for (; node; node = node->getParent()) {
            if (!node->isVisible() || node->getScaleX() == 0.0f || node->getScaleY() == 0.0f) return false;
        }
        return true;
    }
    // The settings panel a level carries.
    static SettingPanel* settingPanelOf(const tide::Node* level) {
        for (const tide::RefPtr<tide::Node>& child : level->getChildren()) {
            if (auto* panel = dynamic_cast<SettingPanel*>(child.get())) return panel;
        }
        return nullptr;
    }

    std::size_t effectsPlayed(const std::string& file) const {
        std::size_t n = 0;
        for (const auto& play : audio.plays) n += play.file == file;
        return n;
    }
    std::size_t hostCalls(const std::string& method) const {
        std::size_t n = 0;
        for (const std::string& call : host.calls) n += call.find("." + method + "(") != std::string::npos;
        return n;
    }

    GameGlobalsGuard globals;
    Journal journal;
    CapturingRenderer capture;
    JournalledWrites files{journal};
    tide::MemorySettingsStore settings;
    StandInCodec codec;
    kit_test::RecordingAudio audio;
    RecordingHost host;
    AppDelegate app;

private:
    int touchId_ = 0;
};

inline bool CapturingRenderer::captured(const tide::Node* node) const {
    auto* sprite = dynamic_cast<const tide::Sprite*>(node);
    if (!sprite || !sprite->getTexture()) return false;
    tide::TextureId id = sprite->getTexture()->getName();
    for (tide::TextureId drawn : capturedTextures) {
        if (drawn == id) return true;
    }
    return false;
}

}  // namespace game_test
