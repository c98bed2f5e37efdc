// One frame of a scene of 2,000 sprites, each with running actions, on the null renderer:
// the scheduler, the action steps, the visit with its transforms, and quad building. The
// per-node figure is what later work must hold. And the frame that replaces such a scene,
// where every node and its actions go at once, as they do when a level is left.
#include <benchmark/benchmark.h>

#include <vector>

#include "action/composite_actions.h"
#include "action/motion_actions.h"
#include "action/appearance_actions.h"
#include "scene/director.h"
#include "scene/layer.h"
#include "scene/scene.h"
#include "scene/sprite.h"

namespace {

constexpr int kNodes = 2000;

void buildScene(tide::Director& director) {
    tide::Image image{32, 32, std::vector<uint8_t>(32 * 32 * 4, 255)};
    tide::Texture2D* texture = director.getTextureCache().addImage(image, "bench-sprite");
    tide::Scene* scene = tide::Scene::create();
    tide::Layer* layer = tide::Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < kNodes; ++i) {
        tide::Sprite* sprite = tide::Sprite::createWithTexture(texture);
        sprite->setPosition(static_cast<float>(i % 40) * 19.0f, static_cast<float>(i / 40) * 20.0f);
        auto* drift = tide::MoveBy::create(0.5f + 0.001f * static_cast<float>(i), {30.0f, 10.0f});
        sprite->runAction(tide::RepeatForever::create(tide::Sequence::create(drift, drift->reverse())));
        sprite->runAction(tide::RepeatForever::create(tide::RotateBy::create(1.0f, 90.0f)));
        sprite->runAction(tide::RepeatForever::create(
            tide::Sequence::create(tide::FadeTo::create(0.3f, 128), tide::FadeTo::create(0.3f, 255))));
        layer->addChild(sprite, i % 7);
    }
    director.runWithScene(scene);
    director.stepFrames(2);  // enter, then one frame to start every action
}

void BM_FrameOfRunningNodes(benchmark::State& state) {
    tide::Director& director = *tide::Director::getInstance();
    buildScene(director);
    for (auto _ : state) director.mainLoop(tide::Director::kFixedFrameStep);
    // Seconds of CPU per node and frame, printed with an SI prefix ("250n" is 250 ns).
    state.counters["per_node"] = benchmark::Counter(static_cast<double>(kNodes) * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    director.purge();
}
BENCHMARK(BM_FrameOfRunningNodes)->Unit(benchmark::kMicrosecond);

void BM_FrameReplacingRunningNodes(benchmark::State& state) {
    tide::Director& director = *tide::Director::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        buildScene(director);
        state.ResumeTiming();
        director.replaceScene(tide::Scene::create());
        director.mainLoop(tide::Director::kFixedFrameStep);
        state.PauseTiming();
        director.purge();
        state.ResumeTiming();
    }
    state.counters["per_node"] = benchmark::Counter(static_cast<double>(kNodes) * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameReplacingRunningNodes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
