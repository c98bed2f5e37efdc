// The music and voice switches: a switch acts through its channel's volume, so whatever plays
// goes on playing, silent while the switch is off.
#pragma once

#include "platform/audio_engine.h"

// The channel whose volume a switch sets.
using ChannelVolume = void (tide::AudioEngine::*)(float);

// Flips `setting` (the global music or effects): 1 becomes 0 and silences the channel, 0
// becomes 1 and gives the channel `onVolume`; any other value is left alone. Returns whether
// the switch is on afterwards.
bool flipSoundSwitch(int& setting, ChannelVolume channel, float onVolume);
