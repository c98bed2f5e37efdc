// A silent audio engine that also writes down every effect it is asked to play or stop, with
// the simulated time of the call, so a test can tell when a sound began and ended.
#pragma once

#include <string>
#include <vector>

#include "platform/silent_audio_engine.h"
#include "scene/director.h"

namespace kit_test {

class RecordingAudio : public tide::SilentAudioEngine {
public:
    struct Play {
        std::string file;
        bool loop;
        tide::SoundId id;
        double time;
    };
    struct Stop {
        tide::SoundId id;
        double time;
    };

    tide::SoundId playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override {
        tide::SoundId id = SilentAudioEngine::playEffect(file, loop, pitch, pan, gain);
        plays.push_back({file, loop, id, now()});
        return id;
    }
    void stopEffect(tide::SoundId id) override {
        stops.push_back({id, now()});
        SilentAudioEngine::stopEffect(id);
    }

    std::vector<Play> plays;
    std::vector<Stop> stops;

private:
    static double now() { return tide::Director::getInstance()->getTotalTime(); }
};

}  // namespace kit_test
