#include "monkey.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "odd_host_arguments.h"

namespace player {

namespace {

// The mix of events, as shares of all events.
constexpr float kTapShare = 0.56f;
constexpr float kDragShare = 0.32f;
constexpr float kBackKeyShare = 0.02f;
constexpr float kTripAwayShare = 0.02f;  // the rest are host callbacks

constexpr float kAimedTapShare = 0.5f;
constexpr float kAimedDragStartShare = 0.6f;
constexpr float kAimedDragEndShare = 0.5f;
constexpr float kSameTargetAgainShare = 0.25f;
constexpr float kOpenerAgainShare = 0.6f;
constexpr float kUntouchedShare = 0.3f;
constexpr float kOpenerShare = 0.3f;
constexpr float kHeldTapShare = 0.1f;
constexpr float kScribbleShare = 0.3f;
constexpr float kFastDragShare = 0.15f;

constexpr int kLongestHold = 20;  // frames
constexpr int kLongestDrag = 40;
constexpr int kLongestTripAway = 60;
constexpr int kShortestLookAtNews = 15;  // frames to watch what a touch brought, before the next
constexpr int kLongestLookAtNews = 40;
constexpr float kScribbleReach = 150.0f;  // design units around where the drag ends

// Odd texts for the callbacks stay short enough that a long run's log stays readable.
constexpr std::size_t kHugeArgument = 16 * 1024;

// The one callback whose odd arguments would end the run's use: it moves the asset folders to
// wherever the host says, and a path the monkey makes up holds no assets. It gets only the
// empty text, which the game refuses.
const char* const kMountCallback = "getMountFilePath";

std::set<std::string> namesOf(const ScreenView& view) {
    std::set<std::string> names;
    for (const TouchTarget& target : view.targets) names.insert(target.name);
    return names;
}

float distance(tide::Vec2 a, tide::Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The point `part` (0 to 1) of the way along a path of straight pieces.
tide::Vec2 along(const std::vector<tide::Vec2>& path, float part) {
    float length = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) length += distance(path[i - 1], path[i]);
    float left = part * length;
    for (std::size_t i = 1; i < path.size(); ++i) {
        float piece = distance(path[i - 1], path[i]);
        if (left <= piece && piece > 0.0f) return path[i - 1].lerp(path[i], left / piece);
        left -= piece;
    }
    return path.back();
}

}  // namespace

Monkey::Monkey(uint64_t seed, long long events, tide::Size screenSize, Look look,
               std::vector<std::string> hostCallbacks, MonkeyReport& report)
    : random_(seed),
      events_(events),
      screen_(screenSize),
      look_(std::move(look)),
      hostCallbacks_(std::move(hostCallbacks)),
      hostArguments_(oddHostArguments(kHugeArgument)),
      report_(report) {}

void Monkey::playFrame(ScriptTarget& target) {
    if (steps_.empty() && report_.eventsSent() < events_) planEvent();
    while (!steps_.empty()) {
        Step step = std::move(steps_.front());
        steps_.pop_front();
        run(step, target);
        if (steps_.empty() || !steps_.front().sameFrame) break;
    }
}

void Monkey::planEvent() {
    ScreenView view = look_();
    report_.looked(view);
    if (learnFrom(view)) {
        // A moment to watch what came: a page of tools sliding in, a panel unfolding.
        for (int frame = between(kShortestLookAtNews, kLongestLookAtNews); frame > 0; --frame) add(Kind::Pause);
        return;
    }
    long long left = events_ - report_.eventsSent();
    float pick = unit();
    if (pick < kTapShare) {
        planTap(view);
    } else if (pick < kTapShare + kDragShare) {
        planDrag(view);
    } else if (pick < kTapShare + kDragShare + kBackKeyShare) {
        add(Kind::BackKey);
        report_.sent(MonkeyEvent::BackKey, false);
    } else if (pick < kTapShare + kDragShare + kBackKeyShare + kTripAwayShare && left >= 3) {
        planTripAway();
    } else if (!hostCallbacks_.empty()) {
        planHostCallback();
    } else {
        planTap(view);
    }
    planPause();
}

void Monkey::planTap(const ScreenView& view) {
    bool aimed = !view.targets.empty() && chance(kAimedTapShare);
    tide::Vec2 at = aimed ? aimAt(view) : anywhere();
    touchDown(view, at);
    int held = chance(kHeldTapShare) ? between(2, kLongestHold) : 1;
    for (int frame = 1; frame < held; ++frame) add(Kind::Pause);
    add(Kind::Up, at);
    report_.sent(MonkeyEvent::Tap, aimed);
}

void Monkey::planDrag(const ScreenView& view) {
    bool aimed = !view.targets.empty() && chance(kAimedDragStartShare);
    tide::Vec2 from = aimed ? aimAt(view) : anywhere();
    tide::Vec2 to = !view.targets.empty() && chance(kAimedDragEndShare) ? pointOn(view, *chooseTarget(view)) : anywhere();
    std::vector<tide::Vec2> path = {from};
    if (chance(kScribbleShare)) {
        for (int turns = between(2, 5); turns > 0; --turns) path.push_back(near(to, kScribbleReach));
    }
    path.push_back(to);
    touchDown(view, from);
    addPath(path, logUniform(1, kLongestDrag), chance(kFastDragShare) ? between(2, 3) : 1);
    report_.sent(MonkeyEvent::Drag, aimed);
}

// One frame after another, `movesPerFrame` moves each; the finger lifts with the last move.
void Monkey::addPath(const std::vector<tide::Vec2>& path, int frames, int movesPerFrame) {
    int moves = frames * movesPerFrame;
    for (int i = 1; i <= moves; ++i) {
        add(Kind::Move, along(path, static_cast<float>(i) / static_cast<float>(moves)), (i - 1) % movesPerFrame != 0);
    }
    add(Kind::Up, path.back(), true);
}

void Monkey::planTripAway() {
    add(Kind::Background);
    report_.sent(MonkeyEvent::Background, false);
    int away = between(1, kLongestTripAway);
    for (int frame = 0; frame < away; ++frame) add(Kind::Pause);
    // Hosts answer while the game is away too (a share sheet closing, an advertisement ending).
    if (report_.eventsSent() + 2 <= events_ && chance(0.25f) && !hostCallbacks_.empty()) planHostCallback(true);
    add(Kind::Foreground);
    report_.sent(MonkeyEvent::Foreground, false);
}

void Monkey::planHostCallback(bool sameFrame) {
    Step step;
    step.kind = Kind::Host;
    step.name = hostCallbacks_[static_cast<std::size_t>(between(0, static_cast<int>(hostCallbacks_.size()) - 1))];
    if (step.name != kMountCallback) {
        step.argument = hostArguments_[static_cast<std::size_t>(between(0, static_cast<int>(hostArguments_.size()) - 1))];
    }
    step.sameFrame = sameFrame;
    steps_.push_back(std::move(step));
    report_.sent(MonkeyEvent::HostCallback, false);
}

// Mostly straight on to the next event; sometimes a breath, and now and then a wait long
// enough for a scene change or an animation to finish.
void Monkey::planPause() {
    float pick = unit();
    int frames = pick < 0.6f ? 0 : pick < 0.92f ? between(1, 3) : pick < 0.98f ? between(6, 24) : between(30, 120);
    for (int frame = 0; frame < frames; ++frame) add(Kind::Pause);
}

tide::Vec2 Monkey::aimAt(const ScreenView& view) {
    const TouchTarget* chosen = chooseTarget(view);
    lastTarget_ = chosen->name;
    shownBeforeLastAim_ = namesOf(view);
    screenOfLastAim_ = view.screen;
    return pointOn(view, *chosen);
}

// A point of the target that nothing in front of it covers, where there is one.
tide::Vec2 Monkey::pointOn(const ScreenView& view, const TouchTarget& target) {
    const tide::Rect& box = target.box;
    tide::Vec2 at;
    for (int attempt = 0; attempt < 4; ++attempt) {
        at = {box.getMinX() + box.size.width * (0.1f + 0.8f * unit()),
              box.getMinY() + box.size.height * (0.1f + 0.8f * unit())};
        if (view.targetAt(at) == &target) break;
    }
    return at;
}

const TouchTarget* Monkey::chooseTarget(const ScreenView& view) {
    if (!lastTarget_.empty() && chance(lastAimOpened_ ? kOpenerAgainShare : kSameTargetAgainShare)) {
        if (const TouchTarget* again = targetNamed(view, lastTarget_)) return again;
    }
    std::set<std::string> all = namesOf(view);
    std::vector<std::string> names;
    if (chance(kUntouchedShare)) {
        std::set<std::string> touched = report_.targetsTouched(view.screen);
        std::set_difference(all.begin(), all.end(), touched.begin(), touched.end(), std::back_inserter(names));
    }
    if (names.empty() && chance(kOpenerShare)) {
        const std::set<std::string>& openers = openers_[view.screen];
        std::set_intersection(all.begin(), all.end(), openers.begin(), openers.end(), std::back_inserter(names));
    }
    if (names.empty()) names.assign(all.begin(), all.end());
    return targetNamed(view, names[static_cast<std::size_t>(between(0, static_cast<int>(names.size()) - 1))]);
}

// One of the targets of that name, where a tool is drawn as many.
const TouchTarget* Monkey::targetNamed(const ScreenView& view, const std::string& name) {
    std::vector<const TouchTarget*> same;
    for (const TouchTarget& target : view.targets) {
        if (target.name == name) same.push_back(&target);
    }
    if (same.empty()) return nullptr;
    return same[static_cast<std::size_t>(between(0, static_cast<int>(same.size()) - 1))];
}

bool Monkey::learnFrom(const ScreenView& view) {
    bool sameScreen = !screenOfLastAim_.empty() && view.screen == screenOfLastAim_;
    screenOfLastAim_.clear();
    lastAimOpened_ = sameScreen && std::any_of(view.targets.begin(), view.targets.end(), [this](const TouchTarget& t) {
                         return !shownBeforeLastAim_.count(t.name);
                     });
    if (lastAimOpened_) openers_[view.screen].insert(lastTarget_);
    return lastAimOpened_;
}

tide::Vec2 Monkey::anywhere() { return {screen_.width * unit(), screen_.height * unit()}; }

tide::Vec2 Monkey::near(tide::Vec2 point, float reach) {
    tide::Vec2 at{point.x + reach * random_.nextSigned(), point.y + reach * random_.nextSigned()};
    return {std::clamp(at.x, 0.0f, screen_.width), std::clamp(at.y, 0.0f, screen_.height)};
}

void Monkey::touchDown(const ScreenView& view, tide::Vec2 at) {
    // Whatever lies under the finger is reached, whichever of them the game hands the touch to.
    for (const std::string& name : view.namesAt(at)) report_.touched(view.screen, name);
    add(Kind::Down, at);
}

void Monkey::add(Kind kind, tide::Vec2 at, bool sameFrame) {
    Step step;
    step.kind = kind;
    step.at = at;
    step.sameFrame = sameFrame;
    steps_.push_back(std::move(step));
}

int Monkey::between(int low, int high) {
    return low + static_cast<int>(random_.next32() % static_cast<uint32_t>(high - low + 1));
}

int Monkey::logUniform(int low, int high) {
    float value = static_cast<float>(low) * std::pow(static_cast<float>(high) / static_cast<float>(low), unit());
    return std::clamp(static_cast<int>(value), low, high);
}

void Monkey::run(const Step& step, ScriptTarget& target) {
    switch (step.kind) {
        case Kind::Pause: break;
        case Kind::Down: target.touch(TouchStep::Down, step.at); break;
        case Kind::Move: target.touch(TouchStep::Move, step.at); break;
        case Kind::Up: target.touch(TouchStep::Up, step.at); break;
        case Kind::BackKey: target.backKey(); break;
        case Kind::Background: target.enterBackground(); break;
        case Kind::Foreground: target.enterForeground(); break;
        case Kind::Host: target.hostCallback(step.name, step.argument); break;
    }
}

}  // namespace player
