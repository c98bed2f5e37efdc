// The fixture of the presentation kit's tests: the engine's null services with an audio
// engine that records its effects, and a running scene holding one layer to put nodes on.
//
// The game fixes the design resolution, so its multipliers PX and PY are 1. StretchedScreen
// runs on a 1152 x 2048 frame with no design resolution instead, which makes PX = 1.5,
// PY = 2 and s = (PX + PY) / 2 = 1.75, so a test can tell the three apart.
#pragma once

#include "engine/engine_fixture.h"
#include "platform/view.h"
#include "recording_audio.h"
#include "scene/layer.h"

namespace kit_test {

class KitTest : public tide::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tide::installServices({.audio = &audio});
        director.setView(tide::View::create("kit test", frameSize_));
        tide::Scene* scene = runScene();
        layer = tide::Layer::create();
        scene->addChild(layer);
    }

    // Steps the clock by a time that is a whole number of 1/60 s frames.
    void stepSeconds(double seconds) { director.stepFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    RecordingAudio audio;
    tide::Layer* layer = nullptr;
    tide::Size frameSize_ = tide::View::kDefaultFrameSize;
};

class StretchedScreen : public KitTest {
protected:
    static constexpr float kPX = 1.5f;
    static constexpr float kPY = 2.0f;
    static constexpr float kS = 1.75f;

    StretchedScreen() { frameSize_ = {1152.0f, 2048.0f}; }
};

}  // namespace kit_test
