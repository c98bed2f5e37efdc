// The particle loader on any bytes: the list is read from a file as the game reads its
// particle files, a system is built from it, and it lives a second of scene time on the null
// renderer while it moves, changes how it keeps its particles, stops and starts again. It
// must stay within its particle limit and leave nothing behind when the scene goes.
#include <string>

#include "backends/png_jpeg_codec.h"
#include "base/ref.h"
#include "fuzz_support.h"
#include "platform/memory_file_lookup.h"
#include "platform/services.h"
#include "render/null_renderer.h"
#include "render/particle_config.h"
#include "render/particle_system.h"
#include "scene/director.h"
#include "scene/scene.h"

namespace {

tide::NullRenderer renderer;
tide::MemoryFileLookup files;
tide::PngJpegCodec codec;
std::size_t refsBetweenRuns = 0;

// A small picture where a list naming "particle.png" finds it, beside the list itself.
void addTexture() {
    tide::Image image{4, 4, std::vector<uint8_t>(4 * 4 * 4, 200)};
    std::string png;
    codec.encode(image, tide::ImageFormat::PNG, png);
    files.addFile("/particles/particle.png", png);
}

void liveOneSecond(tide::ParticleSystemQuad& system) {
    tide::Director& director = *tide::Director::getInstance();
    director.stepFrames(30);
    system.setPositionType(tide::ParticleSystemQuad::PositionType::RELATIVE);
    system.setPosition(system.getPosition() + tide::Vec2{40, -25});
    director.stepFrames(5);
    system.setPositionType(tide::ParticleSystemQuad::PositionType::GROUPED);
    system.setRotation(30);
    director.stepFrames(5);
    fuzz::expect(system.getParticleCount() <= static_cast<std::size_t>(tide::ParticleConfig::kMostParticles),
                 "a system keeps to the particle limit");
    system.stopSystem();
    director.stepFrames(10);
    system.resetSystem();
    director.stepFrames(10);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    tide::installServices({.renderer = &renderer, .files = &files, .images = &codec});
    addTexture();
    refsBetweenRuns = tide::Ref::liveCount();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    files.addFile("/particles/input.plist", std::string(fuzz::bytesOf(data, size)));
    tide::Director& director = *tide::Director::getInstance();
    tide::Scene* scene = tide::Scene::create();
    director.runWithScene(scene);
    director.stepFrames(1);

    tide::RefPtr<tide::ParticleSystemQuad> system = tide::ParticleSystemQuad::create("particles/input.plist");
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system.get());
    liveOneSecond(*system);

    system = nullptr;
    director.purge();
    fuzz::expect(tide::Ref::liveCount() == refsBetweenRuns, "nothing outlives the scene");
    fuzz::expect(renderer.liveTextures() == 0, "no texture outlives the scene");
    return 0;
}
