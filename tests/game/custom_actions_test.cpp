/*
 * Checks timed actions for sound, image swap and z-order by running them on nodes and stepping the
 * director at 60 frames a second, so 0.1 s is six frames. Several tests look at the frame just
 * before the expected change and then at the frame of the change, which catches an action that is
 * one frame early or late. Sounds are judged from the fixture's audio record, whose stop times are
 * compared with the director's clock.
 */
#include <gtest/gtest.h>

#include "CCImageChange.h"
#include "CCSoundAction.h"
#include "CCZorderChange.h"
#include "action/composite_actions.h"
#include "action/motion_actions.h"
#include "kit_fixture.h"
#include "scene/sprite.h"

namespace kit_test {
namespace {

class CustomActions : public KitTest {
protected:
    double now() const { return director.getTotalTime(); }
};

// 1.9 s is 114 frames, so the looped sound must still be playing after 113 and be stopped on the
// next one.
TEST_F(CustomActions, LoopingSoundPlaysForExactlyTheActionsDuration) {
    tide::Node* node = tide::Node::create();
    layer->addChild(node);
    double start = now();
    node->runAction(CCSoundAction::create("IT'S TIME FOR DRESS UP.mp3", 1.9f, true));
    ASSERT_EQ(audio.plays.size(), 1u);
    EXPECT_EQ(audio.plays[0].file, "IT'S TIME FOR DRESS UP.mp3");
    EXPECT_TRUE(audio.plays[0].loop);

    director.stepFrames(113);
    EXPECT_TRUE(audio.stops.empty()) << "stopped before its 1.9 s";
    EXPECT_TRUE(audio.isEffectPlaying(audio.plays[0].id));

    director.stepFrames(1);
    ASSERT_EQ(audio.stops.size(), 1u);
    EXPECT_EQ(audio.stops[0].id, audio.plays[0].id);
    EXPECT_NEAR(audio.stops[0].time - start, 1.9, 1e-4);
    EXPECT_FALSE(audio.isEffectPlaying(audio.plays[0].id));
}

TEST_F(CustomActions, StoppingTheNodesActionsCutsTheSoundOffAtOnce) {
    tide::Node* node = tide::Node::create();
    layer->addChild(node);
    // The move fills frames 1 to 12, so after 30 frames the sound has had about 0.3 s of its 3.34
    // s and the stop below really cuts it short.
    node->runAction(tide::Sequence::create(tide::MoveBy::create(0.2f, {10, 0}),
                                           CCSoundAction::create("GOOD JOB .mp3", 3.34f, false)));
    director.stepFrames(30);
    ASSERT_EQ(audio.plays.size(), 1u);
    EXPECT_FALSE(audio.plays[0].loop);
    double stoppedAt = now();
    node->stopAllActions();
    ASSERT_EQ(audio.stops.size(), 1u);
    EXPECT_EQ(audio.stops[0].id, audio.plays[0].id);
    EXPECT_EQ(audio.stops[0].time, stoppedAt);
    // Five more seconds run past the 3.34 s, where a second stop would be recorded if the action
    // were still alive.
    director.stepFrames(300);
    EXPECT_EQ(audio.stops.size(), 1u) << "a sound is stopped once";
}

TEST_F(CustomActions, SoundCopiesAndReversesPlayTheSameSoundAgain) {
    tide::RefPtr<CCSoundAction> original = CCSoundAction::create("PARTICLE.mp3", 1.5f, true);
    for (CCSoundAction* copy : {original->clone(), original->reverse()}) {
        EXPECT_EQ(copy->getFileName(), "PARTICLE.mp3");
        EXPECT_EQ(copy->getDuration(), 1.5f);
        EXPECT_EQ(copy->getIDD(), 1);
        // The copies have not been run, so they hold no sound id yet.
        EXPECT_EQ(copy->getID(), 0u);
    }
}

class ImageChange : public CustomActions {
protected:
    void SetUp() override {
        CustomActions::SetUp();
        addImageFile("brow.png", 10, 4);
        // The two pictures differ in size, so a swap shows in the content size as well as in the
        // texture.
        addImageFile("brow-raised.png", 12, 5);
        sprite = tide::Sprite::create("brow.png");
        layer->addChild(sprite);
    }
    bool showsRaisedBrow() const {
        return sprite->getTexture() == director.getTextureCache().addImage("brow-raised.png");
    }

    tide::Sprite* sprite = nullptr;
};

TEST_F(ImageChange, NewImageShowsWhenItsWaitEndsAndTheNextStepStartsThen) {
    sprite->runAction(tide::Sequence::create(tide::MoveBy::create(0.2f, {120, 0}),
                                             CCImageChange::create("brow-raised.png", 0.1f),
                                             tide::MoveBy::create(0.2f, {0, 60})));
    int swapFrame = 0, secondMoveFrame = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        director.stepFrames(1);
        // Zero means not seen yet, so each counter keeps the first frame of its event.
        if (!swapFrame && showsRaisedBrow()) swapFrame = frame;
        if (!secondMoveFrame && sprite->getPositionY() > 1.0f) secondMoveFrame = frame;
    }
    // The first move ends on frame 12; six frames later the image changes, and the second
    // move, started on that frame, takes its first 1/60 s step (5 units) on the next.
    EXPECT_EQ(swapFrame, 18);
    EXPECT_EQ(secondMoveFrame, 19);
    EXPECT_NEAR(sprite->getPositionY(), 60.0f, 1e-3f);
    EXPECT_EQ(sprite->getContentSize(), (tide::Size{12, 5})) << "the new image stays";
}

TEST_F(ImageChange, StoppingTheStepLeavesTheSwapToHappen) {
    tide::Action* change = sprite->runAction(CCImageChange::create("brow-raised.png", 0.1f));
    director.stepFrames(2);
    // The 0.1 s wait goes on without the action: after 2 + 3 frames the old image is still there,
    // and the sixth frame shows the new one.
    sprite->stopAction(change);
    director.stepFrames(3);
    EXPECT_FALSE(showsRaisedBrow());
    director.stepFrames(1);
    EXPECT_TRUE(showsRaisedBrow());
}

TEST_F(CustomActions, ZorderChangesTheMomentTheSequenceReachesIt) {
    tide::Node* tool = tide::Node::create();
    tide::Node* other = tide::Node::create();
    layer->addChild(tool, 1);
    layer->addChild(other, 3);
    tool->runAction(tide::Sequence::create(tide::DelayTime::create(0.1f), CCZorderChange::create(5)));
    director.stepFrames(5);
    EXPECT_EQ(tool->getLocalZOrder(), 1);
    director.stepFrames(1);
    EXPECT_EQ(tool->getLocalZOrder(), 5);
    // The tool was added first and started below its sibling, so finding it last shows that the
    // children were sorted again after the change from 1 to 5.
    EXPECT_EQ(layer->getChildren().back().get(), tool) << "drawn above its sibling";
}

}  // namespace
}  // namespace kit_test
