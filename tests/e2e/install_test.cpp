// cmake --install: the player, its assets, a desktop entry and the icon land under the usual
// prefixes, and the installed player, given no asset folder, finds its own.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/temp_folder.h"
#include "player_output.h"
#include "player_process.h"

namespace player {
namespace {

TEST(Install, TheInstalledPlayerFindsItsAssetsAndTheDesktopItsEntryAndIcon) {
    tide::TempFolder folder;
    std::string prefix = folder / "prefix";
    PlayerRun install =
        waitForPlayer(startProgram(SHELLORA_CMAKE, {"--install", SHELLORA_BUILD_DIR, "--prefix", prefix}, folder.path()),
                      folder.path());
    ASSERT_EQ(install.exitCode, 0) << install.output << install.errors;

    EXPECT_TRUE(std::filesystem::is_regular_file(prefix + "/bin/shellora"));
    EXPECT_TRUE(std::filesystem::is_regular_file(prefix + "/share/shellora/assets/Title.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(prefix + "/share/shellora/assets/main screen.mp3"));
    std::string entry = folder.read("prefix/share/applications/shellora.desktop");
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Shellora\n", "\nExec=shellora\n",
                             "\nIcon=shellora\n", "\nCategories=Game;KidsGame;\n"}) {
        EXPECT_NE(entry.find(line), std::string::npos) << line << entry;
    }
    for (int size : {16, 32, 48, 128, 256}) {
        std::string icon = prefix + "/share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) +
                           "/apps/shellora.png";
        tide::Image image = decodePng(icon);
        EXPECT_EQ(image.width, size) << icon;
        EXPECT_EQ(image.height, size) << icon;
    }

    // Moved away from the build tree, so that nothing but the prefix can hold its assets.
    std::string moved = folder / "elsewhere";
    std::filesystem::rename(prefix, moved);
    std::string script = folder.write("play.txt", "wait 4.5\ntap 514 287\nwait 2\nscreenshot " + folder.path() +
                                                      "/levels.png\n");
    PlayerRun run = waitForPlayer(startProgram(moved + "/bin/shellora",
                                               {"--headless", "--script", script, "--frame", "96x128", "--data",
                                                folder / "data", "--trace", folder / "trace.jsonl"},
                                               folder.path()),
                                  folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::vector<json> events = readTrace(folder / "trace.jsonl");
    EXPECT_EQ(sceneNames(events), (std::vector<std::string>{"Main_screen", "LevelScreen"}));
    // The first start finds no settings; every asset is there.
    for (const json& missing : eventsNamed(events, "not-found")) {
        if (missing["file"] != folder / "data/settings.plist") ADD_FAILURE() << "not found: " << missing["file"];
    }
    EXPECT_GT(eventsNamed(events, "texture").size(), 10u);
    EXPECT_TRUE(std::filesystem::exists(folder / "levels.png"));
}

}  // namespace
}  // namespace player
