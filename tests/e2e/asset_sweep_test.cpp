// Damaged and missing assets, as a device may have them: every asset a tour of the game loads
// is replaced by garbage bytes, and in a second sweep deleted, and the tour played again. The
// game must play the tour to its end and name each such file in a warning or error of its log.
//
// One run damages every file not yet checked. What that run loads is checked and set right
// again; the next run damages the rest, and gets further, now that the files which stopped it
// (a play button with no picture) are whole. A run that fails is narrowed down to the one
// file that makes it fail. With SHELLORA_SWEEP_MONKEY_EVENTS=N the tour is the monkey's, seed
// 1 with N events, which loads much more than the scripted one (a long run, outside CI).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/temp_folder.h"
#include "player_output.h"
#include "player_process.h"
#include "scoped_variable.h"

namespace player {
namespace {

namespace fs = std::filesystem;

// The way through every screen on a small device: each level with a tool or two, a share from
// the spa's settings panel, the studio to the wardrobe by the panel's arrow, its photo, and the
// language popup. Positions in design units on the screen; the levels squash their layers, so
// tools show lower than their layer positions.
const char* const kTour =
    "wait 4.2                  # the main menu takes no tap for 4.0 s\n"
    "tap 514 354.5             # play\n"
    "wait 2.5\n"
    "tap 208 575.7             # level 1, the hair salon\n"
    "wait 3\n"
    "drag 124 144 380 600 0.8  # the shampoo onto her hair\n"
    "drag 380 100 380 600 0.8  # the towel\n"
    "tap 710 84                # the next page of tools\n"
    "wait 0.5\n"
    "drag 380 120 380 600 0.8\n"
    "key back\n"
    "wait 2.5\n"
    "tap 562 575.7             # level 2, the spa\n"
    "wait 4.6\n"
    "drag 170 154 380 620 1    # the mask brush over her face\n"
    "drag 516 174 380 700 1    # the shower\n"
    "tap 710 104               # the next page of tools\n"
    "wait 0.5\n"
    "drag 170 154 380 620 0.6\n"
    "tap 72 978.6              # the gear\n"
    "wait 1.2\n"
    "tap 388 978.6             # share\n"
    "wait 2.1\n"
    "key back\n"
    "wait 2.5\n"
    "tap 208 401.8             # level 3, the makeup studio\n"
    "wait 5.1\n"
    "tap 698 415.2             # hair 3\n"
    "wait 0.6\n"
    "tap 515 114.4             # the eye-colour tool\n"
    "wait 0.4\n"
    "tap 698 535.2             # eyes 2\n"
    "wait 0.6\n"
    "tap 723 174.4             # the next page of tools\n"
    "wait 0.4\n"
    "tap 225 114.4             # blush\n"
    "wait 0.4\n"
    "tap 698 535.2             # blush 2\n"
    "wait 0.6\n"
    "tap 712 987               # the settings panel's next arrow: the wardrobe\n"
    "wait 2.7\n"
    "tap 84 708.4              # the necklace tool\n"
    "wait 0.4\n"
    "tap 698 732.2             # necklace 1\n"
    "wait 0.6\n"
    "tap 152 921.7             # done\n"
    "wait 1.3\n"
    "tap 71 926.8              # share\n"
    "wait 2.2\n"
    "key back\n"
    "wait 2.5\n"
    "tap 190 958.6             # the language button of level selection\n"
    "wait 0.5\n"
    "tap 580 702.4             # Deutsch\n"
    "wait 1.5\n";

enum class Damage { Garbage, Missing };

std::vector<std::string> assetNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(SHELLORA_ASSET_DIR)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Bytes no reader takes for its format: no PNG, JPEG, MP3 or XML signature, just noise of the
// file's own size.
std::string garbageFor(const std::string& name) {
    std::string bytes(std::max<std::uintmax_t>(fs::file_size(fs::path(SHELLORA_ASSET_DIR) / name), 16), '\0');
    uint32_t state = static_cast<uint32_t>(std::hash<std::string>{}(name)) | 1u;
    for (char& byte : bytes) {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        byte = static_cast<char>(state >> 24);
    }
    bytes[0] = '\x01';
    return bytes;
}

// An asset folder of links to the generated assets, but for the damaged ones.
void makeAssetFolder(const std::string& folder, const std::set<std::string>& damaged, Damage damage) {
    fs::create_directories(folder);
    // With every asset deleted the folder would be empty, which the player refuses as no asset
    // folder at all; a file of no use to the game keeps it one.
    std::ofstream(fs::path(folder) / "unused.txt") << "not an asset";
    for (const std::string& name : assetNames()) {
        fs::path file = fs::path(folder) / name;
        if (!damaged.count(name)) {
            fs::create_symlink(fs::path(SHELLORA_ASSET_DIR) / name, file);
        } else if (damage == Damage::Garbage) {
            std::ofstream(file, std::ios::binary) << garbageFor(name);
        }
    }
}

std::string baseName(const std::string& path) { return fs::path(path).filename(); }

struct TourResult {
    PlayerRun run;
    std::vector<json> events;
};

TourResult playTour(const std::set<std::string>& damaged, Damage damage) {
    tide::TempFolder folder;
    makeAssetFolder(folder / "assets", damaged, damage);
    std::vector<std::string> arguments = {"--headless", "--data", folder / "data", "--frame", "36x64",
                                          "--device-language", "en", "--assets", folder / "assets",
                                          "--trace", folder / "trace.jsonl"};
    if (const char* events = std::getenv("SHELLORA_SWEEP_MONKEY_EVENTS")) {
        arguments.insert(arguments.end(), {"--monkey", "1", "--events", events});
    } else {
        arguments.insert(arguments.end(), {"--seed", "1", "--script", folder.write("tour.txt", kTour)});
    }
    TourResult result{runPlayerBinary(arguments, folder.path()), {}};
    result.events = readTrace(folder / "trace.jsonl");
    return result;
}

// The assets a tour asked for: those it read (and found damaged), or looked for in vain.
std::set<std::string> assetsAskedFor(const std::vector<json>& events, Damage damage) {
    std::set<std::string> asked;
    for (const json& event : eventsNamed(events, damage == Damage::Garbage ? "read" : "not-found")) {
        asked.insert(baseName(event["file"].get<std::string>()));
    }
    return asked;
}

bool namedInTheLog(const std::vector<json>& events, const std::string& name) {
    for (const json& line : eventsNamed(events, "log")) {
        bool serious = line["level"] == "warning" || line["level"] == "error";
        if (serious && line["text"].get<std::string>().find(name) != std::string::npos) return true;
    }
    return false;
}

std::string tail(const std::string& text) { return text.substr(text.size() > 4000 ? text.size() - 4000 : 0); }

// A damaged set whose tour fails: the one file of it that makes the tour fail.
std::string culpritOf(std::vector<std::string> damaged, Damage damage) {
    while (damaged.size() > 1) {
        std::vector<std::string> half(damaged.begin(), damaged.begin() + static_cast<long>(damaged.size() / 2));
        if (playTour({half.begin(), half.end()}, damage).run.exitCode != 0) {
            damaged = std::move(half);
        } else {
            damaged.erase(damaged.begin(), damaged.begin() + static_cast<long>(damaged.size() / 2));
        }
    }
    return damaged.front();
}

void sweep(Damage damage) {
    tide::TempFolder pictures;
    ScopedVariable picturesFolder("XDG_PICTURES_DIR", pictures.path().c_str());
    ScopedVariable drawingThreads("LP_NUM_THREADS", "0");
    std::vector<std::string> all = assetNames();
    std::set<std::string> pending(all.begin(), all.end());
    std::size_t checked = 0;
    for (int round = 1;; ++round) {
        TourResult tour = playTour(pending, damage);
        if (tour.run.exitCode != 0) {
            std::string culprit = culpritOf({pending.begin(), pending.end()}, damage);
            FAIL() << "round " << round << ": the tour failed; it fails with \"" << culprit << "\" damaged alone:\n"
                   << tail(playTour({culprit}, damage).run.errors);
        }
        std::set<std::string> asked;
        for (const std::string& name : assetsAskedFor(tour.events, damage)) {
            if (pending.count(name)) asked.insert(name);
        }
        for (const std::string& name : asked) EXPECT_TRUE(namedInTheLog(tour.events, name)) << name << ", round " << round;
        if (asked.empty()) break;
        for (const std::string& name : asked) pending.erase(name);
        checked += asked.size();
    }
    std::printf("asset sweep: %zu of %zu assets damaged in a tour that loads them; %zu the tour never loads\n",
                checked, all.size(), pending.size());
    EXPECT_GT(checked, all.size() / 4) << "the tour reached little of the game";
}

TEST(AssetSweep, GarbageInPlaceOfAnAssetIsNamedAndTheTourPlaysOn) { sweep(Damage::Garbage); }

TEST(AssetSweep, AMissingAssetIsNamedAndTheTourPlaysOn) { sweep(Damage::Missing); }

}  // namespace
}  // namespace player
