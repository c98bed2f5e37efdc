/*
 * Plays one run of the game by passing script, monkey and window input through the same touch,
 * key, lifecycle and callback methods, which record it where a recorder is set before the engine
 * or game sees it. launch has to succeed before frames or background trips, because it creates the
 * application and the lifecycle object they use. playFrame then moves the simulated clock on,
 * isOver reads the flags and counters left behind, and finish closes the recording before
 * exitStatus is read. Problems met while playing add to failures_ instead of stopping the run.
 */
#include "game_session.h"

#include <cstdio>
#include <filesystem>

#include "base/log.h"
#include "base/random.h"
#include "engine_trace.h"
#include "game_entry.h"
#include "input/keyboard_listener.h"
#include "input/touch.h"
#include "platform/view.h"
#include "render/texture_cache.h"
#include "resident_memory.h"
#include "scene/director.h"

namespace player {

namespace {

// Slack for times summed frame by frame: sixty steps of 1/60 may add up to slightly less than 1.0,
// and an exact comparison would then play one frame too many.
constexpr double kTimeTolerance = 1e-9;

tide::TouchPhase phaseOf(TouchStep step) {
    switch (step) {
        case TouchStep::Down: return tide::TouchPhase::Began;
        case TouchStep::Move: return tide::TouchPhase::Moved;
        case TouchStep::Up: return tide::TouchPhase::Ended;
    }
    return tide::TouchPhase::Cancelled;
}

const char* nameOf(TouchStep step) {
    switch (step) {
        case TouchStep::Down: return "down";
        case TouchStep::Move: return "move";
        case TouchStep::Up: return "up";
    }
    return "?";
}

// Screenshot names in a script are taken from where the player was started, like any file
// name given on its command line.
std::string fullPathOf(const std::string& file) {
    // The error-code overload reports failure without throwing, and the name is then used as
    // given. Normalising works on the text alone: "shots/../a.png" from /tmp becomes "/tmp/a.png".
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(file, error);
    return error ? file : path.lexically_normal().string();
}

}  // namespace

GameSession::GameSession(Trace& trace, SessionSetup setup) : trace_(trace), setup_(std::move(setup)) {
    // The commands are moved out, but setup_.script still tests as set afterwards, so later code
    // has to ask script_ instead.
    if (setup_.script) script_.emplace(std::move(*setup_.script));
    TextureLoadListener names;
    if (setup_.monkey) names = [this](const std::string& name) { textureNames_.loaded(name); };
    traceEngine(trace_, std::move(names));
}

GameSession::~GameSession() {
    // A monkey still present means its report has not been printed. That happens before the purge,
    // while the game's scenes are still there to be measured.
    if (monkey_) reportMonkey();
    tide::Director::getInstance()->purge();
    // Lifecycle keeps a reference to the application, so it goes first.
    lifecycle_.reset();
    application_.reset();
}

bool GameSession::launch() {
    // Seeding comes before the application exists, so that random numbers drawn during start-up
    // also repeat with the same seed.
    tide::seedRandom(setup_.seed);
    tide::logMessage(tide::LogLevel::Info, "player", "random seed %llu (--seed %llu plays the same again)",
                     static_cast<unsigned long long>(setup_.seed), static_cast<unsigned long long>(setup_.seed));
    tide::Director& director = *tide::Director::getInstance();
    view_ = tide::View::create("Shellora", setup_.frameSize);
    director.setView(view_);

    auto reportHostCall = [this](const std::string& method, const std::vector<std::string>& arguments) {
        trace_.event("host").text("method", method).texts("args", arguments);
    };
    GameConnection connection{hostCallbacks_, reportHostCall, {}, setup_.sharedFolder};
    // Leaving only sets a flag: the frame in progress runs to its end and isOver reports the close
    // afterwards.
    if (setup_.closesOnLeave) connection.leave = [this] { close(); };
    application_ = createApplication(connection);
    application_->setCurrentLanguageCode(setup_.deviceLanguage);
    lifecycle_ = std::make_unique<Lifecycle>(*application_, trace_);
    if (!application_->applicationDidFinishLaunching()) {
        tide::logMessage(tide::LogLevel::Error, "player", "the game did not start");
        return false;
    }
    // The game hides the overlay as it starts.
    if (setup_.showFrameRate) director.setDisplayStats(true);
    if (setup_.recorder) {
        char header[256];
        std::snprintf(header, sizeof header,
                      "Recorded by shellora %s. Play it again, from a data folder like the one it started with:\n"
                      "shellora --headless --script FILE --seed %llu --frame %dx%d --device-language %s",
                      SHELLORA_VERSION, static_cast<unsigned long long>(setup_.seed),
                      static_cast<int>(setup_.frameSize.width), static_cast<int>(setup_.frameSize.height),
                      setup_.deviceLanguage.c_str());
        setup_.recorder->writeHeader(header);
    }
    // Started last, since the monkey is given the screen size and the callback names as they stand
    // now; handlers connected later are not in its list.
    if (setup_.monkey) startMonkey();
    return true;
}

void GameSession::startMonkey() {
    tide::Director& director = *tide::Director::getInstance();
    auto look = [this, &director] {
        return lookAtScreen(director.getRunningScene(), director.getWinSize(), textureNames_);
    };
    auto held = [this, &director] {
        return HeldFigures{director.holdings(), setup_.sounds ? setup_.sounds() : SoundHoldings{}};
    };
    // The report has to exist before the monkey, which is handed a reference to it.
    monkeyReport_.emplace(setup_.monkey->events, held);
    monkey_.emplace(setup_.monkey->seed, setup_.monkey->events, director.getWinSize(), look, hostCallbacks_.names(),
                    *monkeyReport_);
    if (setup_.progress) progress_.emplace(stderr, setup_.monkey->events);
}

void GameSession::reportMonkey() {
    // Clearing monkey_ keeps the destructor from reporting again. The figures stay in
    // monkeyReport_, which startMonkey must have filled before this runs.
    monkey_.reset();
    monkeyReported_ = true;
    const MonkeyReport& report = *monkeyReport_;
    std::size_t peakResident = peakResidentBytes();
    report.print(stdout, setup_.monkey->seed, framesPlayed_, now_, peakResident);
    if (report.eventsSent() < setup_.monkey->events) {
        std::fprintf(stderr, "monkey: the run ended after %lld of %lld events\n", report.eventsSent(),
                     setup_.monkey->events);
        ++failures_;
    }
    for (const std::string& growth : report.heldGrowth()) {
        std::fprintf(stderr, "monkey: the game held more in the second half of the run than in the first: %s\n",
                     growth.c_str());
        ++failures_;
    }
    if (peakResident > MonkeyReport::kResidentBound) {
        // Shifting by 20 divides by 1,048,576 and rounds down, so 314,572,800 bytes print as 300
        // MB; the check above compares whole bytes.
        std::fprintf(stderr, "monkey: the resident memory reached %zu MB, beyond the bound of %zu MB\n",
                     peakResident >> 20, MonkeyReport::kResidentBound >> 20);
        ++failures_;
    }
}

// Input goes in before mainLoop so that this frame reacts to it, and screenshots come after, once
// the frame is drawn. The monkey's report waits until its last events have been through a frame.
void GameSession::playFrame(double dt) {
    trace_.setTime(now_);
    if (script_) script_->runDue(now_, *this);
    if (monkey_) monkey_->playFrame(*this);
    if (monkey_ && progress_) progress_->update(*monkeyReport_);
    tide::Director::getInstance()->mainLoop(static_cast<float>(dt));
    saveScreenshots();
    if (monkey_ && (monkey_->finished() || tide::Director::getInstance()->hasEnded())) reportMonkey();
    ++framesPlayed_;
    // lastFrameAt_ is the time of the frame just played and now_ that of the next: after the first
    // frame at 1/60 s they are 0 and 1/60. The trace gets the new time at once, so input arriving
    // between frames carries the time of the frame it will affect.
    lastFrameAt_ = now_;
    now_ += dt;
    trace_.setTime(now_);
}

void GameSession::finish() {
    // The quit is recorded at the last frame's time; at now_, a replay would play one frame more.
    if (setup_.recorder && !setup_.recorder->finish(lastFrameAt_)) {
        tide::logMessage(tide::LogLevel::Error, "player", "the recording could not be written whole");
        ++failures_;
    }
}

bool GameSession::isOver() const {
    if (quitting_ || closed_ || tide::Director::getInstance()->hasEnded()) return true;
    if (script_ && script_->finished()) return true;
    if (monkeyReported_) return true;
    if (setup_.frames && framesPlayed_ >= *setup_.frames) return true;
    // The limit is met by a frame's start time, so 1 second at 1/60 s a frame plays 61 frames, at
    // 0 through 1.0. Asking for framesPlayed_ > 0 lets a limit of 0 seconds still play one frame,
    // whereas a frame limit of 0 plays none.
    return setup_.seconds && framesPlayed_ > 0 && lastFrameAt_ + kTimeTolerance >= *setup_.seconds;
}

void GameSession::resizeFrame(tide::Size pixels) {
    if (view_) view_->setFrameSize(pixels);
}

void GameSession::touchInFrame(TouchStep step, tide::Vec2 pixel) {
    tide::Director& director = *tide::Director::getInstance();
    tide::Vec2 at = director.convertToDesign(pixel);
    // A finger that comes down on the bars around the game is not on the game's screen, nor
    // is anything it does until it lifts; one that began on the game may slide onto them.
    if (step == TouchStep::Down) {
        tide::Size win = director.getWinSize();
        // The edges belong to the game: with a width of 768, x = 768 is accepted and 769 is not.
        touchOffGame_ = at.x < 0.0f || at.y < 0.0f || at.x > win.width || at.y > win.height;
    }
    if (!touchOffGame_) touch(step, at);
    // Cleared after the touch is passed on or dropped, so that the lift of a finger that began on
    // the bars is dropped too.
    if (step == TouchStep::Up) touchOffGame_ = false;
}

void GameSession::touch(TouchStep step, tide::Vec2 at) {
    if (setup_.recorder) setup_.recorder->touch(now_, step, at);
    // True for a down while a touch is held and for a move or up while none is, so one touch at a
    // time reaches the game. The recorder has already been given the ignored step, and a replay
    // meets it again.
    if ((step == TouchStep::Down) == touching_) {
        tide::logMessage(tide::LogLevel::Warning, "player", "touch %s at (%g, %g) %s; ignored", nameOf(step),
                         static_cast<double>(at.x), static_cast<double>(at.y),
                         touching_ ? "while a touch is down" : "with no touch down");
        return;
    }
    touching_ = step != TouchStep::Up;
    trace_.event("touch").text("phase", nameOf(step)).number("x", at.x).number("y", at.y);
    tide::Director::getInstance()->getEventDispatcher().dispatchTouch(phaseOf(step), 0, at);
}

void GameSession::backKey() {
    if (setup_.recorder) setup_.recorder->backKey(now_);
    trace_.event("key").text("key", "back");
    tide::EventDispatcher& events = tide::Director::getInstance()->getEventDispatcher();
    // Press and release go out in the same call, so the key is never left held into a frame.
    events.dispatchKey(tide::KeyCode::BACK, true);
    events.dispatchKey(tide::KeyCode::BACK, false);
}

void GameSession::enterBackground() {
    // Recorded even when Lifecycle then ignores a repeated request.
    if (setup_.recorder) setup_.recorder->background(now_);
    lifecycle_->enterBackground();
}

void GameSession::enterForeground() {
    if (setup_.recorder) setup_.recorder->foreground(now_);
    lifecycle_->enterForeground();
}

void GameSession::hostCallback(const std::string& name, const std::string& argument) {
    if (setup_.recorder) setup_.recorder->hostCallback(now_, name, argument);
    // Traced before delivery, so whatever the handler causes follows it in the trace; a name with
    // no handler is traced as well.
    trace_.event("host-callback").text("name", name).text("argument", argument);
    hostCallbacks_.deliver(name, argument);
}

void GameSession::screenshot(const std::string& file) { screenshots_.push_back(file); }

void GameSession::saveScreenshots() {
    for (const std::string& file : screenshots_) {
        // One failed file does not stop the others, and the list is emptied either way, so nothing
        // is retried on the next frame.
        if (!setup_.saveFrame(fullPathOf(file))) {
            tide::logMessage(tide::LogLevel::Error, "player", "screenshot \"%s\" was not saved", file.c_str());
            ++failures_;
        }
    }
    screenshots_.clear();
}

}  // namespace player
