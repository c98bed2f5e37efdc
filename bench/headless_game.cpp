#include "headless_game.h"

namespace bench {

HeadlessGame::HeadlessGame(const std::string& dataFolder)
    : services_(dataFolder, SHELLORA_ASSET_DIR, "dummy", trace_) {
    context_ = tide::EglHeadlessContext::create(kFrameWidth, kFrameHeight, error_);
    if (!context_) {
        error_ = "cannot draw headless: " + error_;
        return;
    }
    services_.useRenderer(context_->renderer());
}

bool HeadlessGame::launch() {
    if (!context_) return false;
    player::SessionSetup setup;
    setup.frameSize = {static_cast<float>(kFrameWidth), static_cast<float>(kFrameHeight)};
    setup.deviceLanguage = "en";
    setup.seed = 1;
    session_ = std::make_unique<player::GameSession>(trace_, std::move(setup));
    if (!session_->launch()) {
        error_ = "the game did not start";
        return false;
    }
    return true;
}

}  // namespace bench
