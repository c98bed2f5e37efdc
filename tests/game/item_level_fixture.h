// The fixture of the makeup and dress-up levels' tests: the game launched as a device starts it
// (MenuTest), the level opened on top, and the taps a child makes on its panels. Photos are
// written by a codec that remembers the format it was asked for.
#pragma once

#include <algorithm>
#include <string>

#include "GameGlobals.h"
#include "ItemChoiceLevel.h"
#include "menu_fixture.h"
#include "scene/sprite.h"

namespace game_test {

class FormatRecordingCodec : public StandInCodec {
public:
    bool encode(const tide::Image& image, tide::ImageFormat format, std::string& out, int quality) override {
        formats.push_back(format);
        return StandInCodec::encode(image, format, out, quality);
    }
    std::vector<tide::ImageFormat> formats;
};

inline const char* const kCheerVoices[] = {"COOL .mp3",          "FANTASTIC .mp3",     "PERFECT .mp3",
                                           "SPLENDED .mp3",      "TERRIFIC .mp3",      "THAT'S AWESOME .mp3",
                                           "THAT'S UNIQUE .mp3", "THIS IS AWESOME .mp3", "WOW .mp3"};

class ItemLevelTest : public MenuTest {
protected:
    static constexpr double kItemLock = 0.5;
    static constexpr double kPageLock = 0.3;

    void SetUp() override {
        MenuTest::SetUp();
        tide::installServices({.images = &photoCodec});
    }
    void TearDown() override {
        resetItemChoices();
        MenuTest::TearDown();
    }

    // Launches the game and opens `Level` as level selection would, once the main menu has
    // cleared every choice; `choices` runs in between, to give her a look to come back to.
    template <class Level, class Choices>
    Level* openWith(Choices choices) {
        launch();
        choices();
        show(Level::scene());
        return running<Level>();
    }
    template <class Level>
    Level* open() {
        return openWith<Level>([] {});
    }

    // Pages the item panel of `level` to `page` with its arrows (at most three taps: an arrow
    // that does not answer fails the test rather than hanging it).
    void pageItemsTo(ItemChoiceLevel* level, int page) {
        for (int turns = 0; turns < 3 && level->VisiblePart != page; ++turns) {
            tap(level->VisiblePart < page ? level->downArrow : level->upArrow);
            wait(kPageLock);
        }
        ASSERT_EQ(level->VisiblePart, page);
    }
    // Taps item `item` of the category shown, paging to it first, and waits out the lock.
    void tapItem(ItemChoiceLevel* level, int item) {
        pageItemsTo(level, (item - 1) / 3 + 1);
        tap(level->thumbs[level->whichThumb][item]);
        wait(kItemLock);
    }

    struct EyeMove {
        const char* where;
        tide::Vec2 screen;
        bool follows;
    };
    // A finger that comes down at `free` (where the eyes follow), moves to each place in
    // turn and back, and lifts there: the eyes lean `lean` of the way from (312, 770) to the
    // finger where they follow, stay home where they do not, and go home when it lifts.
    void expectEyes(ItemChoiceLevel* level, tide::Vec2 free, float lean, std::initializer_list<EyeMove> moves) {
        tide::EventDispatcher& events = director.getEventDispatcher();
        tide::Vec2 home = level->eyeHome;
        int id = 0;
        for (const EyeMove& move : moves) {
            events.dispatchTouch(tide::TouchPhase::Began, ++id, free);
            events.dispatchTouch(tide::TouchPhase::Moved, id, move.screen);
            tide::Vec2 finger = level->convertToNodeSpace(move.screen);
            tide::Vec2 expected = move.follows ? home + (finger - tide::Vec2{312, 770}) * lean : home;
            EXPECT_NEAR(level->eyeBall->getPositionX(), expected.x, 1e-3) << move.where;
            EXPECT_NEAR(level->eyeBall->getPositionY(), expected.y, 1e-3) << move.where;
            events.dispatchTouch(tide::TouchPhase::Moved, id, free);
            EXPECT_NE(level->eyeBall->getPosition(), home) << "following again once off " << move.where;
            events.dispatchTouch(tide::TouchPhase::Ended, id, move.screen);
            EXPECT_EQ(level->eyeBall->getPosition(), home) << "released, home again";
        }
    }

    // The level's greeting is heard to its end: touches rest until it is over, so the first
    // choice's cheer, which stops every sound, cannot cut it short. Returns the level, open.
    template <class Level>
    Level* expectGreetingHeardWhole(const std::string& greeting) {
        Level* level = open<Level>();
        for (int frames = 0; frames < 600 && level->isTouchLocked(); ++frames) director.stepFrames(1);
        EXPECT_FALSE(level->isTouchLocked());
        auto heard = std::find_if(audio.plays.begin(), audio.plays.end(),
                                  [&](const kit_test::RecordingAudio::Play& play) { return play.file == greeting; });
        EXPECT_NE(heard, audio.plays.end()) << "greeted before the first touch";
        if (heard != audio.plays.end()) {
            EXPECT_FALSE(audio.isEffectPlaying(heard->id)) << "touches back mid-greeting";
        }
        return level;
    }

    std::size_t cheerVoicesPlayed() const {
        std::size_t n = 0;
        for (const char* voice : kCheerVoices) n += effectsPlayed(voice);
        return n;
    }

    FormatRecordingCodec photoCodec;
};

}  // namespace game_test
