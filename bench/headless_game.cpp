#include "headless_game.h"

namespace bench {

namespace {

// SDL's dummy driver mixes on a thread as a device would. Without a device no driver is named
// "none", so the player's services fall back to silence, and no thread runs beside the game.
const char* audioDriverFor(HeadlessGame::Drawing drawing) {
    return drawing == HeadlessGame::Drawing::OnGl ? "dummy" : "none";
}

}  // namespace

HeadlessGame::HeadlessGame(const std::string& dataFolder, Drawing drawing)
    : services_(dataFolder, SHELLORA_ASSET_DIR, audioDriverFor(drawing), trace_) {
    if (drawing == Drawing::Nowhere) return;
    context_ = tide::EglHeadlessContext::create(kFrameWidth, kFrameHeight, error_);
    if (!context_) {
        error_ = "cannot draw headless: " + error_;
        return;
    }
    recorder_ = std::make_unique<QuadRecorder>(context_->renderer());
    services_.useRenderer(*recorder_);
}

void HeadlessGame::finishFrame() {
    if (context_) context_->renderer().finish();
}

bool HeadlessGame::launch() {
    if (!error_.empty()) return false;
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
