// The platform services of one run of the player, installed for the engine and the game to
// reach: the game's files on disk, its settings in the writable folder, sound through
// SDL_mixer (or silence where no audio device opens), SDL's message box and the PNG/JPEG
// codec. Files and sound report to the trace, and every write that fails is kept for the end
// of the run. The renderer comes with the window or the headless context and is installed
// when that exists.
//
// At start the temporaries that writes cut short by a kill left in the data folder and in the
// pictures folder of the desktop host are removed.
#pragma once

#include <memory>
#include <string>

#include "backends/disk_file_lookup.h"
#include "backends/file_settings_store.h"
#include "backends/png_jpeg_codec.h"
#include "backends/sdl_message_box.h"
#include "backends/sdl_mixer_audio.h"
#include "failed_writes.h"
#include "platform/silent_audio_engine.h"
#include "trace.h"
#include "traced_audio.h"
#include "traced_files.h"

namespace tide {
class Renderer;
}

namespace player {

// The settings file of the run, whose failed writes are kept with the others.
class PlayerSettingsStore : public tide::FileSettingsStore {
public:
    PlayerSettingsStore(tide::FileLookup& files, FailedWrites& failed) : FileSettingsStore(files), failed_(failed) {}
    bool writeFlushed() override;

private:
    FailedWrites& failed_;
};

class PlayerServices {
public:
    // `audioDriver` names SDL's audio driver ("dummy" mixes with no sound device; empty lets
    // SDL choose).
    PlayerServices(const std::string& dataFolder, const std::string& assetFolder, const std::string& audioDriver,
                   Trace& trace);
    // Puts the null services back.
    ~PlayerServices();
    PlayerServices(const PlayerServices&) = delete;
    PlayerServices& operator=(const PlayerServices&) = delete;

    void useRenderer(tide::Renderer& renderer);
    tide::SdlMessageBox& messageBox() { return messageBox_; }
    SoundHoldings soundHoldings() const { return audio_.holdings(); }
    // The files not written so far.
    const FailedWrites& failedWrites() const { return failed_; }

private:
    tide::AudioEngine& openAudio(const std::string& driver);

    FailedWrites failed_;
    tide::DiskFileLookup disk_;
    TracedFileLookup files_;
    PlayerSettingsStore settings_;
    std::unique_ptr<tide::SdlMixerAudioEngine> mixer_;
    tide::SilentAudioEngine silence_;
    TracedAudioEngine audio_;
    tide::SdlMessageBox messageBox_;
    tide::PngJpegCodec images_;
};

}  // namespace player
