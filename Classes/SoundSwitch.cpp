/*
 * Keeps a sound setting and its channel's volume in step by changing both in one call.
 */
#include "SoundSwitch.h"

#include "platform/services.h"

bool flipSoundSwitch(int& setting, ChannelVolume channel, float onVolume) {
    if (setting == 1) {
        setting = 0;
        (tide::audio().*channel)(0.0f);
    } else if (setting == 0) {
        setting = 1;
        (tide::audio().*channel)(onVolume);
    }
    return setting == 1;
}
