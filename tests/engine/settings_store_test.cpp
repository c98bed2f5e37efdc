/*
 * Checks FileSettingsStore, which reads settings.plist when constructed, keeps values in memory,
 * and saves in two steps: flush() marks them for saving and writeFlushed(), or the Director, does
 * the write. Tests mostly look at what reached the file, often by opening a second store over the
 * same folder. Damaged files, failing moves and writes, and a child process killed at random
 * moments cover the ways a save can go wrong. Loading already logs, so a LogCapture meant to see
 * it has to exist before the store does.
 */
#include "backends/file_settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "backends/disk_file_lookup.h"
#include "engine/log_capture.h"
#include "engine/temp_folder.h"
#include "platform/memory_file_lookup.h"
#include "platform/property_list.h"
#include "platform/services.h"
#include "scene/director.h"

namespace tide {
namespace {

// The first store is gone before the second is built, so the values checked below can only have
// come from the file.
TEST(FileSettingsStore, ValuesComeBackWithTheirTypesAfterAReopen) {
    TempFolder folder;
    DiskFileLookup files(folder.path());
    {
        FileSettingsStore store(files);
        EXPECT_EQ(store.path(), folder / "settings.plist");
        store.setBool("IsLocalAppLanguage", true);
        store.setInt("MyMultiLanguageID", 19);
        store.setFloat("Scale_Ratio", 0.9f);
        // An ampersand and a less-than sign are markup in XML, so the text only survives if
        // writing escapes them and reading undoes it.
        store.setString("name", "Shellora & friends <3");
        // The same key is set twice with different types; the later call must replace both the
        // number and its type.
        store.setInt("replaced", 5);
        store.setString("replaced", "now text");
        store.flush();
        ASSERT_TRUE(store.writeFlushed());
    }
    LogCapture log;
    FileSettingsStore store(files);
    EXPECT_TRUE(store.getBool("IsLocalAppLanguage"));
    EXPECT_EQ(store.getInt("MyMultiLanguageID"), 19);
    // Compared exactly: the stored form has to keep enough digits to give back the same float.
    EXPECT_EQ(store.getFloat("Scale_Ratio"), 0.9f);
    EXPECT_EQ(store.getString("name"), "Shellora & friends <3");
    EXPECT_EQ(store.getString("replaced"), "now text");
    // The getters return a fixed C++ type whatever is stored, so the type kept in the file is
    // checked on the Value itself.
    EXPECT_EQ(valueForKey(store.values(), "MyMultiLanguageID").getType(), Value::Type::Integer);
    EXPECT_EQ(valueForKey(store.values(), "IsLocalAppLanguage").getType(), Value::Type::Boolean);
    // A key that was never set gives false, or the caller's fallback when there is one.
    EXPECT_FALSE(store.getBool("isObbLoaded"));
    EXPECT_EQ(store.getInt("missing", 7), 7);
    EXPECT_FALSE(log.any(LogLevel::Error)) << log.all();
}

TEST(FileSettingsStore, AFreshInstallStartsEmptyAndQuietly) {
    TempFolder folder;
    DiskFileLookup files(folder / "new");
    LogCapture log;
    FileSettingsStore store(files);
    EXPECT_TRUE(store.values().empty());
    EXPECT_FALSE(log.any(LogLevel::Warning) || log.any(LogLevel::Error)) << log.all();
    // Listing throws on a folder that does not exist, so this also shows that the folder has been
    // made by now, without a settings file in it.
    EXPECT_EQ(folder.list("new"), std::vector<std::string>{});
}

TEST(FileSettingsStore, AFileThatCannotBeUsedIsKeptAsideAndTheStoreStartsEmpty) {
    // The cases differ in how far reading gets: bytes that are no list, a valid list cut after 120
    // characters, a valid list whose root is not a map, and a file of no bytes. The last one
    // counts as damage, while a missing file is a quiet first start.
    const std::pair<const char*, std::string> cases[] = {
        {"garbage", "\x01\x02 not a property list"},
        {"cut short", writePropertyList(ValueMap{{"MyMultiLanguageID", Value(3)}}).substr(0, 120)},
        {"an array", writePropertyList(ValueVector{Value(1)})},
        {"empty", ""},
    };
    for (const auto& [what, bytes] : cases) {
        TempFolder folder;
        folder.write("settings.plist", bytes);
        DiskFileLookup files(folder.path());
        LogCapture log;
        {
            FileSettingsStore store(files);
            EXPECT_TRUE(store.values().empty()) << what;
            EXPECT_TRUE(log.has(LogLevel::Error, {folder / "settings.plist", "settings.plist.corrupt"}))
                << what << "\n" << log.all();
            // One entry only: the damaged file was moved, not copied, and nothing new is written
            // until a flush.
            EXPECT_EQ(folder.list(), std::vector<std::string>{"settings.plist.corrupt"}) << what;
            EXPECT_EQ(folder.read("settings.plist.corrupt"), bytes) << what;
            store.setInt("MyMultiLanguageID", 4);
            store.flush();
            EXPECT_TRUE(store.writeFlushed()) << what;
        }
        // Drops the error logged for the damaged file, so that the check below sees only what the
        // reopening logs.
        log.clear();
        FileSettingsStore reopened(files);
        EXPECT_EQ(reopened.getInt("MyMultiLanguageID"), 4) << what;
        EXPECT_FALSE(log.any(LogLevel::Error)) << what << "\n" << log.all();
    }
}

// A second damaged file never takes the place of the first one kept aside, whatever has the
// first name.
TEST(FileSettingsStore, ADamagedFileIsKeptAsideUnderAFreeName) {
    // The kept name is the first free one: the plain .corrupt, then -2, then -3. Each prepare
    // function takes up some of these names before the store is built.
    struct Case {
        const char* what;
        void (*prepare)(const TempFolder& folder);
        const char* keptAs;
    };
    const Case cases[] = {
        {"a file kept before", [](const TempFolder& f) { f.write("settings.plist.corrupt", "the first damage"); },
         "settings.plist.corrupt-2"},
        {"a folder", [](const TempFolder& f) { f.write("settings.plist.corrupt/inside", "x"); },
         "settings.plist.corrupt-2"},
        {"two names",
         [](const TempFolder& f) {
             f.write("settings.plist.corrupt", "the first damage");
             f.write("settings.plist.corrupt-2", "the second damage");
         },
         "settings.plist.corrupt-3"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        c.prepare(folder);
        folder.write("settings.plist", "damaged");
        DiskFileLookup files(folder.path());
        LogCapture log;
        FileSettingsStore store(files);
        EXPECT_TRUE(store.values().empty()) << c.what;
        EXPECT_EQ(folder.read(c.keptAs), "damaged") << c.what;
        EXPECT_TRUE(log.has(LogLevel::Error, {c.keptAs})) << c.what << "\n" << log.all();
        // In the folder case this name is a directory, which has no bytes to compare.
        if (std::filesystem::is_regular_file(folder / "settings.plist.corrupt")) {
            EXPECT_EQ(folder.read("settings.plist.corrupt"), "the first damage") << c.what;
        }
        store.setInt("MyMultiLanguageID", 4);
        store.flush();
        EXPECT_TRUE(store.writeFlushed()) << c.what;
    }
}

// Files whose damaged settings cannot be moved anywhere.
class NoRenames : public MemoryFileLookup {
public:
    // Reports failure without touching the file, so the damaged settings stay under their own
    // name.
    FreeName moveToFreeName(const std::string&, const std::string&) override { return FreeName::Failed; }
};

TEST(FileSettingsStore, ADamagedFileThatCannotBeMovedIsNeverOverwritten) {
    NoRenames files;
    const std::string path = files.writablePath() + "settings.plist";
    files.addFile(path, "damaged");
    LogCapture log;
    FileSettingsStore store(files);
    EXPECT_TRUE(log.has(LogLevel::Error, {path, "kept as it is"})) << log.all();
    store.setBool("IsLocalAppLanguage", true);
    store.flush();
    // NoRenames changes only the move, not the writing, so this failure is the store holding back
    // to spare the damaged file.
    EXPECT_FALSE(store.writeFlushed());
    EXPECT_TRUE(log.has(LogLevel::Error, {"settings not written", path})) << log.all();
    EXPECT_EQ(files.readFile(path), "damaged");
}

// Counts the writes of the files it keeps in memory.
class CountedWrites : public MemoryFileLookup {
public:
    bool writeFileAtomically(const std::string& path, const std::string& bytes) override {
        // Counted before the write is tried, so a failed attempt would count too.
        ++writes;
        return MemoryFileLookup::writeFileAtomically(path, bytes);
    }
    int writes = 0;
};

// flush() must be cheap enough to call at will: the write waits for the end of the frame, for
// pause() or for purge(), and happens only if something was flushed since the last one.
TEST(FileSettingsStore, TheFlushesOfAFrameMakeOneWriteAtItsEnd) {
    CountedWrites files;
    FileSettingsStore store(files);
    installServices({.settings = &store});
    Director& director = *Director::getInstance();
    // Reads the file afresh on each call, so it shows what was written and not what the store
    // holds in memory.
    auto stored = [&] { return valueMapFromPropertyList(files.readFile(store.path()).value_or(""), "settings"); };

    // The last round has i = 9999, which is odd, so the value left to be written is false.
    for (int i = 0; i < 10000; ++i) {
        store.setBool("isAdColonyAdAvailable", i % 2 == 0);
        store.flush();
    }
    EXPECT_EQ(files.writes, 0) << "not before the frame ends";
    director.stepFrames(1);
    EXPECT_EQ(files.writes, 1);
    EXPECT_FALSE(valueForKey(stored(), "isAdColonyAdAvailable").asBool()) << "the last value";
    director.stepFrames(3);
    EXPECT_EQ(files.writes, 1) << "nothing flushed since";

    store.setInt("MyMultiLanguageID", 19);
    store.flush();
    director.pause();  // the app goes to the background, where it may be stopped
    EXPECT_EQ(files.writes, 2);
    EXPECT_EQ(valueForKey(stored(), "MyMultiLanguageID").asInt(), 19);

    store.setFloat("Scale_Ratio", 0.9f);
    store.flush();
    director.purge();  // the game ends
    EXPECT_EQ(files.writes, 3);
    EXPECT_EQ(valueForKey(stored(), "Scale_Ratio").asFloat(), 0.9f);
    // The store is a local of this test, so the services must let go of their pointer to it before
    // it is destroyed.
    resetServices();
}

TEST(FileSettingsStore, AFailedFlushSaysSo) {
    TempFolder folder;
    DiskFileLookup files(folder / "data");
    FileSettingsStore store(files);
    // Removed only after the store has opened, so that loading succeeds and the write is what
    // meets the missing folder.
    std::filesystem::remove_all(folder / "data");
    LogCapture log;
    store.setBool("isObbLoaded", true);
    store.flush();
    EXPECT_FALSE(store.writeFlushed());
    EXPECT_TRUE(log.has(LogLevel::Error, {"settings.plist"})) << log.all();
}

// A check value that only a whole flush gets right, long enough that writing it takes a
// while and a kill often lands in the middle.
std::string checkText(int counter) {
    // Each piece depends on the counter and on the length so far. For counter 2 the text starts
    // with the 10 characters "counter 2:", so the first number is 2 * 7919 + 10 = 15848 and the
    // next, at length 15, is 15853. Text mixed from two flushes would not match.
    std::string text = "counter " + std::to_string(counter) + ":";
    while (text.size() < 48 * 1024) text += std::to_string(counter * 7919 + static_cast<int>(text.size()));
    return text;
}

// Runs in the child: flushes new settings over and over, telling the parent each counter
// whose flush has returned. Never returns.
[[noreturn]] void flushForever(const std::string& folder, int acknowledgements) {
    ::alarm(30);  // in case the parent is gone
    DiskFileLookup files(folder);
    FileSettingsStore store(files);
    // Goes on from the stored counter, so the numbers keep rising from one round's child to the
    // next.
    for (int counter = store.getInt("counter");;) {
        ++counter;
        store.setInt("counter", counter);
        store.setString("check", checkText(counter));
        store.setFloat("half", static_cast<float>(counter) * 0.5f);
        store.flush();
        // The counter is reported only after the write has succeeded; the other way round, the
        // parent could expect settings that never reached the disk. _exit skips the exit handlers
        // and buffers copied from the parent, and the codes 2 and 3 tell the two failures apart.
        if (!store.writeFlushed()) ::_exit(2);
        if (::write(acknowledgements, &counter, sizeof counter) != sizeof counter) ::_exit(3);
    }
}

// The last counter the child acknowledged, or `previous` when it acknowledged none.
int lastAcknowledged(int acknowledgements, int previous) {
    // Reads until the pipe ends, which happens only when no write end is open. The parent must
    // have closed its own copy and the child must be dead, or this would block.
    int counter = 0;
    while (::read(acknowledgements, &counter, sizeof counter) == sizeof counter) previous = counter;
    return previous;
}

TEST(FileSettingsStore, AProcessKilledWhileFlushingLeavesTheOldOrTheNewSettings) {
    TempFolder folder;
    const unsigned seed = std::random_device{}();
    // A failure prints the seed, so the same series of delays can be tried again, though the
    // scheduling will still differ.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 20000);

    int seen = 0;
    for (int round = 0; round < 40; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            // Since this never returns, the child cannot fall through into the parent's checks or
            // run further tests.
            flushForever(folder.path(), pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        // Every other round waits for one flush first, so that the settings move on even on
        // a machine slow enough for every random kill to come early.
        int acknowledged = seen;
        // A short read means the child ended before its first report, so the count falls back to
        // what the last round found on disk.
        if (round % 2 == 1 && ::read(pipeEnds[0], &acknowledged, sizeof acknowledged) != sizeof acknowledged) {
            acknowledged = seen;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // False when the child left through _exit; the status is then 2 for a failed write or 3
        // for a failed report.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);
        acknowledged = lastAcknowledged(pipeEnds[0], acknowledged);
        ::close(pipeEnds[0]);

        LogCapture log;
        DiskFileLookup files(folder.path());
        FileSettingsStore store(files);
        int counter = store.getInt("counter");
        ASSERT_FALSE(log.any(LogLevel::Error)) << "round " << round << "\n" << log.all();
        // Only a file set aside as damaged is ruled out; other leftovers of an interrupted write
        // are allowed.
        for (const std::string& name : folder.list()) ASSERT_EQ(name.find(".corrupt"), std::string::npos) << name;
        // The child counts from 1, so 0 means that no flush has landed yet and there must be no
        // other key either.
        if (counter == 0) {
            ASSERT_TRUE(store.values().empty()) << "round " << round;
        } else {
            // The text and the float must belong to the counter found, which shows that all three
            // values come from the same flush.
            ASSERT_EQ(store.getString("check"), checkText(counter)) << "round " << round;
            ASSERT_EQ(store.getFloat("half"), static_cast<float>(counter) * 0.5f) << "round " << round;
        }
        // Every flush that returned is there; one more may have landed before its report.
        ASSERT_GE(counter, acknowledged) << "round " << round;
        // If the child dies after writing 8 but before reporting it, the parent has 7 acknowledged
        // and finds 8. It cannot be further ahead, as each report comes before the next write.
        ASSERT_LE(counter, acknowledged + 1) << "round " << round;
        seen = counter;
    }
    // Without this the test would also pass if every child were killed before saving anything.
    EXPECT_GT(seen, 0) << "no flush finished in any round";
}

}  // namespace
}  // namespace tide
