/*
 * Checks how file names turn into paths and how files are read, written, moved and cleaned up. The
 * shared tests put the same files into a disk lookup on a temporary folder and into the in-memory
 * one, then ask both the same questions, so the two cannot drift apart unnoticed. The tests on the
 * disk alone cover what depends on the file system: folders, permissions, the working directory,
 * temporaries and environment variables. Relative names go through the search paths for reading
 * and to the writable folder for writing, while absolute names are used as they stand.
 */
#include "backends/disk_file_lookup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/log_capture.h"
#include "engine/temp_folder.h"
#include "platform/file_path.h"
#include "platform/memory_file_lookup.h"

namespace tide {
namespace {

TEST(FilePath, RelativeNamesStayInsideTheirFolder) {
    struct Case {
        std::string name;
        std::optional<std::string> plain;
    };
    // Parts are resolved in the text of the name, without looking at the disk, and a result that
    // is empty or names a folder is refused. The explicit length 10 keeps the zero byte and what
    // follows it in the string. Without it the row would just be "a.png", a valid name.
    const Case cases[] = {
        {"a.png", "a.png"},
        {"hair/strand 1.png", "hair/strand 1.png"},
        {"./hair//strand.png", "hair/strand.png"},
        {"hair/../a.png", "a.png"},
        {"..", std::nullopt},
        {"../secret", std::nullopt},
        {"hair/../../secret", std::nullopt},
        {"a/b/../../../secret", std::nullopt},
        {"..hidden", "..hidden"},  // only a whole ".." part climbs
        {"", std::nullopt},
        {".", std::nullopt},
        {"hair/", std::nullopt},
        {std::string("a.png\0../x", 10), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(containedRelativeName(c.name), c.plain) << c.name;
}

// The disk lookup and the in-memory one answer the same questions the same way.
class Lookups : public ::testing::Test {
protected:
    // The expansion folder comes before the assets, so it wins where both hold a name. The memory
    // lookup copies its paths from the disk one, which keeps the order the same in both.
    Lookups() : disk(folder / "data", {folder / "obb/QYX", folder / "assets"}) {
        put("assets/a.png", "from assets");
        put("assets/hair/strand.png", "strand");
        put("obb/QYX/a.png", "from the expansion file");
        put("secret.txt", "outside");
        memory.setSearchPaths(disk.searchPaths());
        memory.setWritablePath(disk.writablePath());
    }

    // Stores the file twice, on disk and in memory, under the absolute path that the write
    // returns.
    void put(const std::string& name, const std::string& bytes) {
        memory.addFile(folder.write(name, bytes), bytes);
    }

    std::vector<FileLookup*> both() { return {&disk, &memory}; }

    // Declared first because the disk lookup is built from paths inside it, and so that it is
    // destroyed last.
    TempFolder folder;
    DiskFileLookup disk;
    MemoryFileLookup memory;
};

TEST_F(Lookups, TheFirstSearchPathHoldingTheNameWins) {
    for (FileLookup* files : both()) {
        // Both folders hold an a.png, so the result shows the order of the search and not just
        // that a file was found.
        EXPECT_EQ(files->fullPathForFilename("a.png"), folder / "obb/QYX/a.png");
        EXPECT_EQ(files->readFile("a.png"), "from the expansion file");
        EXPECT_EQ(files->readFile("hair/strand.png"), "strand");
        EXPECT_EQ(files->readFile(folder / "secret.txt"), "outside");  // absolute names as they are
        EXPECT_FALSE(files->isFileExist("missing.png"));
        EXPECT_EQ(files->readFile("missing.png"), std::nullopt);
        EXPECT_EQ(files->fullPathForFilename(""), "");
    }
}

TEST_F(Lookups, ANewListReplacesTheOldOneWhole) {
    for (FileLookup* files : both()) {
        files->setSearchPaths({folder / "obb/QYX"});
        EXPECT_EQ(files->searchPaths(), std::vector<std::string>{folder / "obb/QYX"});
        EXPECT_EQ(files->readFile("a.png"), "from the expansion file");
        EXPECT_FALSE(files->isFileExist("hair/strand.png"));
    }
}

TEST_F(Lookups, NamesThatClimbOutOfASearchPathFindNothing) {
    for (FileLookup* files : both()) {
        // From one or the other search path these names lead to the secret.txt that really exists,
        // so they fail because they climb and not because nothing is there.
        EXPECT_FALSE(files->isFileExist("../secret.txt"));
        EXPECT_FALSE(files->isFileExist("../../secret.txt"));
        EXPECT_FALSE(files->isFileExist("hair/../../../secret.txt"));
        // The expansion folder has no "hair" in it, yet the name is found there because it is
        // reduced to "a.png" before the search.
        EXPECT_EQ(files->readFile("hair/../a.png"), "from the expansion file");
    }
}

TEST_F(Lookups, FoldersAreNotFiles) {
    EXPECT_FALSE(disk.isFileExist("hair"));
    EXPECT_FALSE(disk.isFileExist(folder / "assets"));
    EXPECT_EQ(disk.readFile("hair"), std::nullopt);
}

TEST_F(Lookups, FilesAreReadWhole) {
    std::string bytes(200 * 1024, 'x');
    // A zero byte near the start and a different last byte would reveal a read that stops at a
    // terminator or loses the tail.
    bytes[5] = '\0';
    bytes.back() = 'z';
    folder.write("assets/big.bin", bytes);
    EXPECT_EQ(disk.readFile("big.bin"), bytes);
    folder.write("assets/empty.txt", "");
    // An empty file gives an empty string, which differs from the nullopt of a missing one.
    EXPECT_EQ(disk.readFile("empty.txt"), "");
}

TEST(DiskFileLookup, TheWritableFolderIsMadeWhenMissing) {
    TempFolder folder;
    DiskFileLookup files(folder / "deep/er/data");
    // The path comes back with a slash at the end, so a name can be appended directly.
    EXPECT_EQ(files.writablePath(), folder / "deep/er/data/");
    struct stat info;
    ASSERT_EQ(::stat((folder / "deep/er/data").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The new folder is open to its owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    files.setWritablePath(folder / "other");
    EXPECT_EQ(files.writablePath(), folder / "other/");
    EXPECT_EQ(folder.list("other"), std::vector<std::string>{});
}

TEST(DiskFileLookup, RelativeFoldersGiveFullPathsThatReadBack) {
    TempFolder folder;
    std::string image = folder.write("assets/a b.png", "pixels");
    // The working directory belongs to the whole process, so it is put back before the checks and
    // before the temporary folder goes.
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    DiskFileLookup files("data", {"assets"});
    std::string full = files.fullPathForFilename("a b.png");
    std::string writable = files.writablePath();
    std::filesystem::current_path(previous);

    EXPECT_EQ(full, image);
    // Read after the working directory has changed back, which works only if the path was made
    // absolute while still inside the folder.
    EXPECT_EQ(files.readFile(full), "pixels");  // the full path is a name of its own
    EXPECT_EQ(writable, folder / "data/");
}

TEST(DiskFileLookup, AtomicWritesReplaceTheFileAndLeaveNothingElse) {
    TempFolder folder;
    DiskFileLookup files(folder / "data");
    // The relative name and the absolute one below reach the same file, so the second write
    // replaces the first.
    ASSERT_TRUE(files.writeFileAtomically("Image_Save.png", "first"));  // inside the writable folder
    ASSERT_TRUE(files.writeFileAtomically(folder / "data/Image_Save.png", "second"));
    EXPECT_EQ(folder.read("data/Image_Save.png"), "second");
    EXPECT_EQ(folder.list("data"), std::vector<std::string>{"Image_Save.png"});

    LogCapture log;
    // A missing parent folder is not created for a write. It fails and the log names the path.
    EXPECT_FALSE(files.writeFileAtomically(folder / "no such folder/file", "bytes"));
    EXPECT_TRUE(log.has(LogLevel::Error, {"no such folder/file"})) << log.all();
}

// Saved pictures and settings are the user's files like any other: as readable as the umask
// lets a new file be, whether the write makes the file or replaces it.
TEST(DiskFileLookup, AtomicWritesTakeTheModeTheUmaskAllows) {
    TempFolder folder;
    DiskFileLookup files(folder / "data");
    // A new file asks for 0666 and the umask takes bits away: 022 leaves 0644. The later rounds
    // replace the file from the round before, so they show that its old mode is not carried over.
    for (auto [mask, mode] : {std::pair{022, 0644}, {077, 0600}, {002, 0664}}) {
        mode_t previous = ::umask(static_cast<mode_t>(mask));
        // Held in a variable so that the old umask is back before an assertion can leave the test.
        bool written = files.writeFileAtomically("Image_Save.png", "picture");
        ::umask(previous);
        ASSERT_TRUE(written);
        struct stat info {};
        ASSERT_EQ(::stat((folder / "data/Image_Save.png").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, static_cast<mode_t>(mode)) << "umask " << std::oct << mask;
    }
    EXPECT_EQ(folder.list("data"), std::vector<std::string>{"Image_Save.png"});
}

TEST_F(Lookups, AFileMovesOnlyToANameNothingHas) {
    // Each lookup moves its own copy of the files, so the disk round does not disturb the memory
    // round.
    for (FileLookup* files : both()) {
        EXPECT_EQ(files->moveToFreeName(folder / "obb/QYX/a.png", folder / "assets/hair/strand.png"), FreeName::Taken);
        EXPECT_EQ(files->readFile("hair/strand.png"), "strand") << "the file there stays";
        EXPECT_EQ(files->readFile("a.png"), "from the expansion file");

        EXPECT_EQ(files->moveToFreeName(folder / "obb/QYX/a.png", folder / "assets/hair/b.png"), FreeName::Claimed);
        // With the first a.png moved away, the search goes on to the one in the assets.
        EXPECT_EQ(files->readFile("a.png"), "from assets");
        EXPECT_EQ(files->readFile("hair/b.png"), "from the expansion file");

        LogCapture log;
        // The source is gone by now. That is reported as a failure, not as a taken name, though
        // the target is free.
        EXPECT_EQ(files->moveToFreeName(folder / "obb/QYX/a.png", folder / "c.png"), FreeName::Failed);
        EXPECT_TRUE(log.has(LogLevel::Warning, {"cannot rename", "obb/QYX/a.png"})) << log.all();
    }
    EXPECT_EQ(folder.list("obb/QYX"), std::vector<std::string>{});
}

TEST_F(Lookups, AWriteUnderAFreeNameNeverReplacesAFile) {
    for (FileLookup* files : both()) {
        // The relative name lands in the writable folder, so the absolute name below is the same
        // file and finds it taken.
        EXPECT_EQ(files->writeFileUnderFreeName("Shellora 1.png", "first"), FreeName::Claimed);
        EXPECT_EQ(files->writeFileUnderFreeName(folder / "data/Shellora 1.png", "second"), FreeName::Taken);
        EXPECT_EQ(files->readFile(folder / "data/Shellora 1.png"), "first");
    }
    EXPECT_EQ(folder.list("data"), std::vector<std::string>{"Shellora 1.png"}) << "no temporary is left";
    LogCapture log;
    EXPECT_EQ(disk.writeFileUnderFreeName(folder / "no such folder/file", "bytes"), FreeName::Failed);
    EXPECT_TRUE(log.has(LogLevel::Error, {"no such folder/file"})) << log.all();
}

TEST(DiskFileLookup, AFileLargerThanAnyOfTheGameIsRefusedBeforeItIsRead) {
    TempFolder folder;
    std::string huge = folder.write("assets/Title.png", "");
    // One byte over the limit, the smallest size that must be refused.
    std::filesystem::resize_file(huge, kLargestReadableFile + 1);  // sparse: takes no disk
    folder.write("assets/small.png", "pixels");
    DiskFileLookup files(folder / "data", {folder / "assets"});
    LogCapture log;
    EXPECT_EQ(files.readFile("Title.png"), std::nullopt);
    EXPECT_TRUE(log.has(LogLevel::Warning, {huge, "not read"})) << log.all();
    EXPECT_EQ(files.readFile("small.png"), "pixels");
}

// What a kill between a write and its rename leaves behind goes at the next start; what is
// not ours, and what a write running now may still rename, stays.
TEST(DiskFileLookup, StaleTemporariesOfOurWritesAreRemovedAtStart) {
    TempFolder folder;
    auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // A temporary is a name, then ".tmp-", then exactly six letters or digits. The first two
    // match. The others have three characters, seven, nothing in front of the suffix, or no suffix
    // at all.
    for (const char* name : {"settings.plist.tmp-a1B2c3", "Image_Save.png.tmp-XyZ789", "notes.tmp-abc",
                             "settings.plist.tmp-a1B2c3d", ".tmp-abcdef", "kept.txt"}) {
        std::filesystem::last_write_time(folder.write(std::string("data/") + name, "left"), old);
    }
    // The name matches, but the file was written just now, so its age protects it.
    folder.write("data/settings.plist.tmp-fresh1", "a write running now");
    std::filesystem::last_write_time(folder.write("data/old folder.tmp-abcdef/inside", "x"), old);
    // Set after the file inside was written, since adding an entry renews the folder's own time.
    // Old and matching, it stays because it is a folder.
    std::filesystem::last_write_time(folder / "data/old folder.tmp-abcdef", old);

    // Constructing the lookup is what runs the cleanup.
    DiskFileLookup files(folder / "data");
    EXPECT_EQ(folder.list("data"),
              (std::vector<std::string>{".tmp-abcdef", "kept.txt", "notes.tmp-abc", "old folder.tmp-abcdef",
                                        "settings.plist.tmp-a1B2c3d", "settings.plist.tmp-fresh1"}));

    std::filesystem::last_write_time(folder.write("pictures/Shellora 2026.png.tmp-Q1w2E3", "left"), old);
    std::filesystem::last_write_time(folder.write("pictures/Holiday.png.tmp-Q1w2E3", "the user's"), old);
    // Only names that begin with the given prefix are removed, and the result is how many went.
    EXPECT_EQ(removeStaleTemporaries(folder / "pictures", "Shellora "), 1);
    EXPECT_EQ(folder.list("pictures"), std::vector<std::string>{"Holiday.png.tmp-Q1w2E3"});
}

// Sets an environment variable for the life of the object and puts the old value back.
class ScopedEnvironment {
public:
    // A null value unsets the variable. The old text is copied because the pointer from getenv may
    // not survive the change.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnvironment() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    // Empty when the variable was not set, which the destructor answers by unsetting it again.
    std::optional<std::string> old_;
};

TEST(DiskFileLookup, TheUserDataFolderFollowsTheDesktopConvention) {
    // Fixed for the whole test, so the fallback does not depend on who runs it.
    ScopedEnvironment home("HOME", "/home/child");
    {
        ScopedEnvironment data("XDG_DATA_HOME", "/custom/data");
        EXPECT_EQ(userDataFolder("shellora"), "/custom/data/shellora/");
    }
    {
        // A relative path in this variable is ignored, and the folder falls back to .local/share
        // under the home folder, just as when the variable is not set.
        ScopedEnvironment data("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(userDataFolder("shellora"), "/home/child/.local/share/shellora/");
    }
    ScopedEnvironment data("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(userDataFolder("shellora"), "/home/child/.local/share/shellora/");
}

}  // namespace
}  // namespace tide
