// The cost of one long stroke of the spa's mask brush: the dot stamped at every unit of the
// stroke's length into the face snapshot (a window-sized render texture), erasing its alpha.
//
// Batched: the stamps of the stroke as one batch of quads (EraserStroke), as the spa draws
// them. Sprite per stamp: the same stamps as a fresh sprite each, visited one by one inside
// the same begin and end, which gives the same pixels. Both on the GL renderer on the
// headless context (Mesa llvmpipe), each stroke waited for with glFinish.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "Phase5EraserStroke.h"
#include "backends/egl_headless_context.h"
#include "base/random.h"
#include "platform/services.h"
#include "render/render_texture.h"
#include "scene/director.h"
#include "scene/sprite.h"

namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;
constexpr int kDotSize = 96;

std::unique_ptr<tide::EglHeadlessContext> context;

// A soft white dot, opaque in the middle and fading to nothing at its rim, as the spa's.
tide::Image softDot() {
    tide::Image dot{kDotSize, kDotSize, std::vector<uint8_t>(std::size_t{kDotSize} * kDotSize * 4, 255)};
    const float middle = kDotSize / 2.0f;
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            const float distance = std::hypot(x + 0.5f - middle, y + 0.5f - middle) / middle;
            const float alpha = std::fmax(0.0f, 1.0f - distance * distance);
            dot.rgba[(std::size_t(y) * kDotSize + x) * 4 + 3] = static_cast<uint8_t>(alpha * 255.0f);
        }
    }
    return dot;
}

// What the spa's stroke draws with: a window-sized picture and the erasing dot.
struct Canvas {
    Canvas() {
        picture = tide::RenderTexture::create(kWidth, kHeight);
        picture->retain();
        dot = tide::Sprite::createWithTexture(tide::Director::getInstance()->getTextureCache().addImage(softDot(), "bench-dot"));
        dot->retain();
        dot->setBlendFunc({tide::blend::ZERO, tide::blend::ONE_MINUS_SRC_ALPHA});
    }
    ~Canvas() {
        dot->release();
        picture->release();
        tide::Director::getInstance()->purge();
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    tide::RenderTexture* picture = nullptr;
    tide::Sprite* dot = nullptr;
};

// A diagonal across the face, `length` units long.
constexpr tide::Vec2 kStrokeStart{150.0f, 300.0f};
tide::Vec2 strokeEnd(float length) { return kStrokeStart + tide::Vec2{0.6f, 0.8f} * length; }

float randomTurn() { return static_cast<float>(tide::randomNonNegative() % 360); }

void BM_StrokeBatched(benchmark::State& state) {
    Canvas canvas;
    const auto length = static_cast<float>(state.range(0));
    std::size_t calls = 0;
    for (auto _ : state) {
        canvas.picture->clear(1, 1, 1, 1);
        const std::size_t before = context->renderer().currentFrameStats().drawCalls;
        phase5::EraserStroke stroke(*canvas.dot);
        stroke.stampSegment(kStrokeStart, strokeEnd(length), {}, randomTurn);
        stroke.eraseFrom(*canvas.picture);
        calls = context->renderer().currentFrameStats().drawCalls - before;
        context->renderer().finish();
    }
    state.counters["stamps"] = static_cast<double>(state.range(0));
    state.counters["draw_calls"] = static_cast<double>(calls);
}

void BM_StrokeSpritePerStamp(benchmark::State& state) {
    Canvas canvas;
    const auto length = static_cast<float>(state.range(0));
    const tide::Vec2 end = strokeEnd(length);
    for (auto _ : state) {
        canvas.picture->clear(1, 1, 1, 1);
        canvas.picture->begin();
        for (int i = 0; i < static_cast<int>(length); ++i) {
            tide::Sprite* stamp = tide::Sprite::createWithTexture(canvas.dot->getTexture());
            stamp->setPosition(kStrokeStart + (end - kStrokeStart) * (static_cast<float>(i) / length));
            stamp->setRotation(randomTurn());
            stamp->setBlendFunc(canvas.dot->getBlendFunc());
            stamp->setColorMask(tide::ColorMask::ALPHA_ONLY);
            stamp->visit();
        }
        canvas.picture->end();
        context->renderer().finish();
    }
    state.counters["stamps"] = static_cast<double>(state.range(0));
}

BENCHMARK(BM_StrokeBatched)->ArgName("length")->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_StrokeSpritePerStamp)->ArgName("length")->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::string error;
    context = tide::EglHeadlessContext::create(kWidth, kHeight, error);
    if (!context) {
        std::fprintf(stderr, "spa_stroke_bench: no headless GL context: %s\n", error.c_str());
        return 1;
    }
    tide::installServices({.renderer = &context->renderer()});
    benchmark::AddCustomContext("gl_renderer", context->renderer().deviceName());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tide::resetServices();
    context.reset();
    return 0;
}
