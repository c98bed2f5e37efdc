// The desktop host the player runs the game with.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "backends/disk_file_lookup.h"
#include "desktop/desktop_host.h"
#include "desktop/user_folders.h"
#include "engine/log_capture.h"
#include "engine/temp_folder.h"
#include "platform/services.h"
#include "scene/director.h"
#include "scoped_variable.h"

namespace player {
namespace {

// Makes host calls through the installed bridge, the way the game does, and records both
// directions: `reported` holds what the host was asked to do, `delivered` the callbacks it sent
// back.
class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The files service is installed along with the bridge, with "data" as the writable folder
        // and "assets" for the assets.
        tide::installServices({.files = &files});
        host::installHostBridge(&desktop);
    }
    void TearDown() override {
        // TearDown runs before the members are destroyed, so the bridge and the services are
        // uninstalled while `desktop` and `files` still exist. The director is purged while the
        // services are still in place.
        host::installHostBridge(nullptr);
        tide::Director::getInstance()->purge();
        tide::resetServices();
    }

    // True means that the host has the method and ran it, not that a picture was copied; a failed
    // copy shows only in the log.
    bool share(const std::string& name) {
        return host::hostBridge().callStatic(host::HostClass::Bridge, "SaveImageAndroidJNI", host::kTakesString,
                                             {name}) == host::CallResult::Called;
    }
    std::vector<std::string> sharedPictures() const { return folder.list("pictures/Shellora"); }

    // The order of the members matters: the paths below are built from this folder, so it has to
    // come first. `desktop` comes last, since its functions write to the two vectors and it must
    // be destroyed before them.
    tide::TempFolder folder;
    ScopedVariable pictures{"XDG_PICTURES_DIR", (folder / "pictures").c_str()};
    tide::DiskFileLookup files{folder / "data", {folder / "assets"}};
    std::vector<std::string> reported;
    std::vector<std::string> delivered;
    // The method and its arguments are joined by spaces into one line, such as "sendEvent level
    // start spa 2".
    host::DesktopHost desktop{[this](const std::string& method, const std::vector<std::string>& arguments) {
                                  std::string line = method;
                                  for (const std::string& argument : arguments) line += " " + argument;
                                  reported.push_back(line);
                              },
                              [this](const std::string& name, const std::string&) { delivered.push_back(name); }};
};

TEST_F(DesktopHostTest, ShareCopiesThePictureUnderATimeStampAndAnswersOnTheNextFrame) {
    folder.write("data/Image_Save.png", "picture bytes");
    ASSERT_TRUE(share("Image_Save.png"));
    EXPECT_EQ(reported, std::vector<std::string>{"SaveImageAndroidJNI Image_Save.png"});
    EXPECT_TRUE(delivered.empty()) << "the host answers later, not inside the call";
    // The answer is delivered while the director steps a frame, so without this step `delivered`
    // would stay empty.
    tide::Director::getInstance()->stepFrames(1);
    EXPECT_EQ(delivered, std::vector<std::string>{"saveShareCallback"});

    std::vector<std::string> shared = sharedPictures();
    ASSERT_EQ(shared.size(), 1u);
    // The 2 is the first digit of the year in the time stamp.
    EXPECT_TRUE(shared[0].starts_with("Shellora 2")) << shared[0];
    EXPECT_TRUE(shared[0].ends_with(".png")) << shared[0];
    EXPECT_EQ(folder.read("pictures/Shellora/" + shared[0]), "picture bytes");

    // Nothing waits between the two shares, so they will usually fall in the same second and want
    // the same name. Other contents make this a different picture, yet both files must be there
    // afterwards.
    folder.write("data/Image_Save.png", "second picture");
    ASSERT_TRUE(share("Image_Save.png"));
    EXPECT_EQ(sharedPictures().size(), 2u) << "a second share in the same second keeps the first";
}

// The game saves its wardrobe photo as JPEG data under "Image_Save.png", the name the host
// reads; the copy the user sees takes the extension of what it holds.
TEST_F(DesktopHostTest, TheCopyInPicturesIsNamedForWhatItHolds) {
    // The lengths are given because the bytes are data, not text: 4 signature bytes and 10
    // characters make 14, 8 and 9 make 17. Data that is neither JPEG nor PNG ends up as .png.
    const std::pair<std::string, const char*> cases[] = {
        {std::string("\xFF\xD8\xFF\xE0 jpeg data", 14), ".jpg"},
        {std::string("\x89PNG\r\n\x1a\n png data", 17), ".png"},
        {"neither", ".png"},
    };
    for (const auto& [bytes, extension] : cases) {
        // Each case starts without a pictures folder, so the one file found afterwards is its own;
        // the host has to create the folder again.
        std::filesystem::remove_all(folder / "pictures");
        folder.write("data/Image_Save.png", bytes);
        ASSERT_TRUE(share("Image_Save.png"));
        std::vector<std::string> shared = sharedPictures();
        ASSERT_EQ(shared.size(), 1u) << extension;
        EXPECT_TRUE(shared[0].ends_with(extension)) << shared[0];
        EXPECT_EQ(folder.read("pictures/Shellora/" + shared[0]), bytes);
    }
    EXPECT_EQ(folder.read("data/Image_Save.png"), "neither") << "the game's file keeps its name";
}

// Two players share at the same moment, over and over, into the one pictures folder: their
// names come in the same seconds, and every picture keeps one of its own.
TEST_F(DesktopHostTest, PlayersSharingAtTheSameMomentKeepEveryPicture) {
    constexpr int kShares = 30;
    folder.write("data/Image_Save.png", "picture bytes");
    // Made before the fork, so that both processes find the folder there and compete only for the
    // file names.
    std::filesystem::create_directories(folder / "pictures/Shellora");
    // The child inherits the finished fixture, with the same bridge, paths and environment, so
    // both processes share into one folder.
    pid_t other = ::fork();
    ASSERT_GE(other, 0);
    // Parent and child both run this loop. The results are not looked at here, as a lost picture
    // shows in the count at the end.
    for (int i = 0; i < kShares; ++i) share("Image_Save.png");
    // _exit leaves without running destructors or exit handlers, so the child neither tears down
    // the fixture nor goes on to run tests and report results of its own.
    if (other == 0) ::_exit(0);
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    // False if a signal ended the child, in which case the count below would say nothing about
    // names.
    ASSERT_TRUE(WIFEXITED(status));
    // Two processes with 30 shares each must leave 60 files; a name used twice would leave fewer.
    EXPECT_EQ(sharedPictures().size(), 2u * kShares) << "a picture was shared over another";
}

TEST_F(DesktopHostTest, ShareOfANameOutsideTheWritableFolderCopiesNothingButStillAnswers) {
    // Lies next to the data folder, so "../secret.png" leads to a file that does exist. It has to
    // be refused for where it is, not for being absent.
    folder.write("secret.png", "not the game's");
    for (const char* name : {"../secret.png", "/etc/hostname", "missing.png", ""}) {
        // The log and the delivered names start afresh for each name, so one case cannot pass on
        // what another left behind.
        tide::LogCapture log;
        delivered.clear();
        EXPECT_TRUE(share(name)) << name;
        tide::Director::getInstance()->stepFrames(1);
        // The callback comes even though nothing was copied, so a game waiting for it can go on.
        EXPECT_EQ(delivered, std::vector<std::string>{"saveShareCallback"}) << name;
        EXPECT_TRUE(log.has(tide::LogLevel::Error, {"share"})) << name << "\n" << log.all();
    }
    // Not even the folder may appear, which means the host creates it only when it has a picture
    // to put there.
    EXPECT_FALSE(std::filesystem::exists(folder / "pictures/Shellora"));
}

TEST_F(DesktopHostTest, PicturesGoWhereTheUserDirsSayElseUnderHome) {
    // Null unsets the variable the fixture had pointed at its own folder. The order tested below
    // is an absolute XDG_PICTURES_DIR, then the entry in user-dirs.dirs, then Pictures under HOME.
    ScopedVariable noXdg("XDG_PICTURES_DIR", nullptr);
    ScopedVariable home("HOME", "/home/mermaid");
    ScopedVariable config("XDG_CONFIG_HOME", (folder / "config").c_str());
    EXPECT_EQ(host::sharedPicturesFolder(), "/home/mermaid/Pictures/Shellora") << "no user-dirs file";
    folder.write("config/user-dirs.dirs", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                          "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    // The answer changes as soon as the file exists, so the folder is worked out at each call and
    // not remembered.
    EXPECT_EQ(host::sharedPicturesFolder(), "/home/mermaid/Bilder/Shellora");
    ScopedVariable relativeXdg("XDG_PICTURES_DIR", "Pictures");
    EXPECT_EQ(host::sharedPicturesFolder(), "/home/mermaid/Bilder/Shellora") << "a relative folder is no folder";
    ScopedVariable xdg("XDG_PICTURES_DIR", "/media/photos");
    EXPECT_EQ(host::sharedPicturesFolder(), "/media/photos/Shellora") << "the environment comes first";
}

// $HOME counts only as a whole first component, so "$HOMEWORK/x" gives nothing. A trailing slash
// is dropped, an escaped quote is unescaped, and of two entries the later one wins. The name must
// match in full, which rules out XDG_PICTURES_DIRS, and the value must be quoted.
TEST(UserDirs, AnEntryIsAFullPathOrNothing) {
    struct Case {
        const char* text;
        const char* folder;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Images\"\n", "/home/m/Images"},
        {"XDG_PICTURES_DIR=\"/srv/Fotos/\"", "/srv/Fotos"},
        {"  XDG_PICTURES_DIR=\"$HOME/Mes \\\"images\\\"\"\n", "/home/m/Mes \"images\""},
        {"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "/home/m/B"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", ""},              // the folder is not kept
        {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", ""},
        {"XDG_PICTURES_DIR=\"Pictures\"\n", ""},            // relative
        {"#XDG_PICTURES_DIR=\"$HOME/Images\"\n", ""},
        {"XDG_PICTURES_DIRS=\"$HOME/Images\"\n", ""},
        {"XDG_PICTURES_DIR=\"$HOME/Images\n", ""},           // no closing quote
        {"XDG_PICTURES_DIR=$HOME/Images\n", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(host::userDirsEntry(c.text, "XDG_PICTURES_DIR", "/home/m"), c.folder) << c.text;
}

TEST_F(DesktopHostTest, AdvertisementsAndAnalyticsAreReportedAndOnlyLogged) {
    tide::LogCapture log;
    using host::CallResult;
    EXPECT_EQ(host::hostBridge().callStatic(host::HostClass::EngineActivity, "showInterstitialAd", host::kTakesNothing),
              CallResult::Called);
    // Three strings and an int, in the order the signature lists them; the int is reported as text
    // like the others.
    EXPECT_EQ(host::hostBridge().callStatic(host::HostClass::Analytics, "sendEvent",
                                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                                            {std::string("level"), std::string("start"), std::string("spa"), 2}),
              CallResult::Called);
    EXPECT_EQ(host::hostBridge().callStatic(host::HostClass::Activity, "call_multilang", host::kTakesString,
                                            {std::string("19")}),
              CallResult::Called);
    EXPECT_EQ(reported, (std::vector<std::string>{"showInterstitialAd", "sendEvent level start spa 2",
                                                  "call_multilang 19"}));
    EXPECT_TRUE(log.has(tide::LogLevel::Debug, {"sendEvent(level, start, spa, 2)"})) << log.all();
    // A share is answered on the next frame, so one is stepped here before concluding that these
    // calls get no callback.
    tide::Director::getInstance()->stepFrames(1);
    EXPECT_TRUE(delivered.empty());
}

// A method is found by class, name and signature together. Each call below gets one of the three
// wrong, and none may reach `reported`.
TEST_F(DesktopHostTest, MethodTheHostLacksIsNotFoundAndNotReported) {
    using host::CallResult;
    EXPECT_EQ(host::hostBridge().callStatic(host::HostClass::Activity, "noSuchMethod", host::kTakesNothing),
              CallResult::NotFound);
    EXPECT_EQ(host::hostBridge().callStatic(host::HostClass::Bridge, "call_multilang", host::kTakesString,
                                            {std::string("19")}),
              CallResult::NotFound)
        << "on another class";
    // The argument is an int, as "(I)V" says, so the call agrees with itself and is refused only
    // because the host's method takes a String.
    EXPECT_EQ(host::hostBridge().callStatic(host::HostClass::Activity, "call_multilang", "(I)V", {19}),
              CallResult::NotFound)
        << "with another signature";
    EXPECT_TRUE(reported.empty());
}

}  // namespace
}  // namespace player
