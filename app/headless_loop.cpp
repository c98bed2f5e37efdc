/*
 * Runs a session without a window: it creates the services and an off-screen context, fills in the
 * frame size and the drawing and sound hooks, then plays fixed steps until the session is over.
 */
#include "headless_loop.h"

#include "backends/egl_headless_context.h"
#include "base/log.h"
#include "frame_step.h"
#include "player_services.h"

namespace player {

int runHeadless(const PlayerOptions& options, SessionSetup session, Trace& trace) {
    PlayerServices services(options.dataFolder, options.assetFolder, "dummy", trace);
    int width = options.frameWidth.value_or(768);
    int height = options.frameHeight.value_or(1024);
    std::string error;
    std::unique_ptr<tide::EglHeadlessContext> context = tide::EglHeadlessContext::create(width, height, error);
    if (!context) {
        tide::logMessage(tide::LogLevel::Error, "player", "cannot draw headless: %s", error.c_str());
        return 1;
    }
    services.useRenderer(context->renderer());

    session.frameSize = {static_cast<float>(width), static_cast<float>(height)};
    // Both hooks capture locals by reference, which holds because the game is destroyed in the
    // inner block, before the context and services.
    session.saveFrame = [&context](const std::string& path) { return context->saveFrame(path); };
    session.sounds = [&services] { return services.soundHoldings(); };
    // Stays 1 when launch fails; the services' write failures are still taken into account at the
    // end.
    int status = 1;
    {
        GameSession game(trace, std::move(session));
        if (game.launch()) {
            while (!game.isOver()) {
                game.playFrame(kFrameStep);
                context->present();
            }
            game.finish();
            status = game.exitStatus();
        }
    }  // the game's last settings are written as it ends
    return services.failedWrites().endRun(status);
}

}  // namespace player
