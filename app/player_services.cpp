#include "player_services.h"

#include <sys/stat.h>

#include <filesystem>

#include "backends/sdl_log.h"
#include "base/log.h"
#include "desktop/desktop_host.h"
#include "platform/services.h"

namespace player {

namespace {

bool isFolder(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The build's assets lie beside the program (build/release/assets); an installed program's in
// share/shellora/assets under the prefix it is installed in (bin/../share/shellora/assets).
std::vector<std::string> searchPathsFor(const std::string& assetFolder) {
    if (!assetFolder.empty()) return {assetFolder};
    std::string beside = tide::programAssetFolder();
    std::string program = tide::programFolder();
    std::string installed =
        program.empty() ? "" : std::filesystem::path(program + "/../share/shellora/assets/").lexically_normal().string();
    return {!isFolder(beside) && !installed.empty() && isFolder(installed) ? installed : beside};
}

}  // namespace

bool PlayerSettingsStore::writeFlushed() {
    bool written = FileSettingsStore::writeFlushed();
    if (!written) failed_.add(path());
    return written;
}

PlayerServices::PlayerServices(const std::string& dataFolder, const std::string& assetFolder,
                               const std::string& audioDriver, Trace& trace)
    : disk_(dataFolder.empty() ? tide::userDataFolder("shellora") : dataFolder, searchPathsFor(assetFolder)),
      files_(disk_, trace, failed_),
      settings_(files_, failed_),
      audio_(openAudio(audioDriver), trace) {
    // The desktop host copies shared pictures there, each through a temporary of its own.
    if (std::string pictures = host::sharedPicturesFolder(); !pictures.empty()) {
        tide::removeStaleTemporaries(pictures, host::kSharedPicturePrefix);
    }
    tide::installServices({.files = &files_,
                           .settings = &settings_,
                           .audio = &audio_,
                           .messageBox = &messageBox_,
                           .images = &images_});
}

PlayerServices::~PlayerServices() { tide::resetServices(); }

tide::AudioEngine& PlayerServices::openAudio(const std::string& driver) {
    // Before SDL starts anything, so that its chatter and ALSA's reach the log's debug level.
    tide::routeSdlLogToEngineLog();
    mixer_ = tide::SdlMixerAudioEngine::open(driver);
    if (mixer_) return *mixer_;
    tide::logMessage(tide::LogLevel::Warning, "player", "no audio device; the game plays silently");
    return silence_;
}

void PlayerServices::useRenderer(tide::Renderer& renderer) { tide::installServices({.renderer = &renderer}); }

}  // namespace player
