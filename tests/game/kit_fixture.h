// The fixture of the presentation kit's tests: the engine's null services with an audio
// engine that records its effects, and a running scene holding one layer to put nodes on.
#pragma once

#include "engine/engine_fixture.h"
#include "recording_audio.h"
#include "scene/layer.h"

namespace kit_test {

class KitTest : public tide::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tide::installServices({.audio = &audio});
        tide::Scene* scene = runScene();
        layer = tide::Layer::create();
        scene->addChild(layer);
    }

    RecordingAudio audio;
    tide::Layer* layer = nullptr;
};

}  // namespace kit_test
