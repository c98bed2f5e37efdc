// CCSoundAction: a sound effect that lasts exactly as long as the action, so a greeting or a
// jingle can sit in an action sequence beside the moves it accompanies.
//
// The effect starts when the action starts and is stopped when the action ends, whether its
// time ran out or the node's actions were stopped: a file longer than the duration is cut
// off, and a looping one plays for exactly the duration.
#pragma once

#include <string>

#include "action/action.h"
#include "platform/audio_engine.h"

class CCSoundAction : public tide::ActionInterval {
public:
    static CCSoundAction* create(const std::string& file, float duration, bool loop);

    void startWithTarget(tide::Node* target) override;
    void update(float) override {}
    void stop() override;
    // A sound has no reverse: both give the same sound again.
    CCSoundAction* clone() const override;
    CCSoundAction* reverse() const override;

    const std::string& getFileName() const { return file_; }
    // The id the audio engine gave the playing effect; 0 before it started.
    tide::SoundId getID() const { return id_; }
    // The loop flag: non-zero when the effect loops until the action ends.
    int getIDD() const { return loop_ ? 1 : 0; }

private:
    CCSoundAction(const std::string& file, float duration, bool loop)
        : ActionInterval(duration), file_(file), loop_(loop) {}

    std::string file_;
    bool loop_;
    tide::SoundId id_ = 0;
};
