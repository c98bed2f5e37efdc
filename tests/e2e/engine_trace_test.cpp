/*
 * Plays a few scene changes and image loads on the fixture's director and compares the lines this
 * leaves in a trace file, as exact text and in order. The trace has to be hooked to the engine
 * before the first scene runs, or that scene would be missing. The file is read back while the
 * trace is still open, so a line must have reached it as soon as its event is over.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/engine_fixture.h"
#include "engine/temp_folder.h"
#include "engine_trace.h"
#include "scene/layer.h"
#include "scene/transition_scene.h"

namespace player {

// A screen as the game makes them: a layer class of its own inside a plain scene.
class TracedScreen : public tide::Layer {
public:
    static tide::Scene* scene() {
        tide::Scene* scene = tide::Scene::create();
        scene->addChild(tide::Node::create());  // a non-layer child ahead of the screen
        scene->addChild(tide::createInitialized<TracedScreen>());
        return scene;
    }
};

namespace {

class EngineTraceTest : public tide::testing::EngineTest {
protected:
    std::vector<std::string> traced() {
        std::ifstream in(folder / "trace.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    tide::TempFolder folder;
};

TEST_F(EngineTraceTest, ScenesAndImageLoadsReachTheTrace) {
    std::string error;
    std::unique_ptr<Trace> trace = Trace::open(folder / "trace.jsonl", error);
    ASSERT_TRUE(trace) << error;
    traceEngine(*trace);
    addImageFile("Title.png", 4, 4);

    director.runWithScene(TracedScreen::scene());
    director.stepFrames(1);
    trace->setTime(0.5);
    director.getTextureCache().addImage("Title.png");
    director.getTextureCache().addImage("Title.png");  // cached: not loaded again
    // The traced name comes from the layer inside the incoming scene, while the transition's own
    // class and length go in fields beside it.
    director.replaceScene(tide::TransitionScene::create(1.0f, TracedScreen::scene()));
    director.replaceScene(tide::Scene::create());

    // The last scene holds no layer, so its own class is named.
    EXPECT_EQ(traced(), (std::vector<std::string>{
                            R"({"t":0,"ev":"scene","name":"player::TracedScreen"})",
                            R"({"t":0.5,"ev":"texture","file":"Title.png"})",
                            R"({"t":0.5,"ev":"scene","name":"player::TracedScreen",)"
                            R"("transition":"tide::TransitionScene","duration":1})",
                            R"({"t":0.5,"ev":"scene","name":"tide::Scene"})",
                        }));
}

}  // namespace
}  // namespace player
