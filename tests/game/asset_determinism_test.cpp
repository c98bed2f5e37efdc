// Generating twice gives the same bytes: two fresh runs of a few files of each kind (shaped text,
// a spoken line, a synthesized effect, a layout file) match each other and the build's copies.
// A run also ends cleanly while pango's own threads are still sorting fonts.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "asset_reading.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kSample = {"Arabic.png", "Hindi.png", "MkUp_Thumb_Lips_3.png",
                                          "GOOD JOB .mp3", "Other button.mp3",
                                          "HairSalonConfig.plist"};
const std::vector<std::string> kShapedText = {"Arabic.png", "Hindi.png"};

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& string : strings) pointers.push_back(string.data());
  pointers.push_back(nullptr);
  return pointers;
}

bool setIn(const std::vector<std::string>& entries, std::string_view entry) {
  std::string_view name = entry.substr(0, entry.find('=') + 1);
  for (const std::string& set : entries) {
    if (set.starts_with(name)) return true;
  }
  return false;
}

// Runs the generator on `names` into `folder`, with this process's environment where `extra`
// (NAME=value entries) does not set a variable; true if it ends with status 0.
bool generate(const std::vector<std::string>& names, const fs::path& folder,
              const std::vector<std::string>& extra = {}) {
  std::vector<std::string> arguments = {SHELLORA_ASSET_GENERATOR, "--manifest",
                                        SHELLORA_ASSET_MANIFEST, "--out", folder.string()};
  for (const std::string& name : names) arguments.insert(arguments.end(), {"--only", name});
  std::vector<std::string> environment(extra);
  for (char** entry = environ; *entry; ++entry) {
    if (!setIn(extra, *entry)) environment.emplace_back(*entry);
  }
  std::vector<char*> argv = pointersTo(arguments);
  std::vector<char*> envp = pointersTo(environment);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AssetGeneration, TwoRunsGiveTheSameBytes) {
  fs::path scratch = fs::temp_directory_path() /
                     ("shellora-asset-determinism-" + std::to_string(getpid()));
  ASSERT_TRUE(generate(kSample, scratch / "first"));
  ASSERT_TRUE(generate(kSample, scratch / "second"));
  for (const std::string& name : kSample) {
    std::string first = bytesOf(scratch / "first" / name);
    ASSERT_FALSE(first.empty()) << name;
    EXPECT_EQ(first, bytesOf(scratch / "second" / name)) << name << " differs between runs";
    EXPECT_EQ(first, bytesOf(asset_test::assetFolder() / name)) << name << " differs from the build";
  }
  fs::remove_all(scratch);
}

// Pango matches and sorts fonts on threads of its own, never joined, that hold fonts until they
// are done; slowed down they are still at work when the generator ends, which must not tear the
// font libraries down under them.
TEST(AssetGeneration, EndsCleanlyWhilePangoStillSortsFonts) {
  fs::path scratch = fs::temp_directory_path() /
                     ("shellora-asset-slow-sort-" + std::to_string(getpid()));
  const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
  // The preloaded library comes before the sanitizer run-time, which would otherwise refuse it.
  std::string asanOptions = std::string("ASAN_OPTIONS=") +
                            (sanitizerOptions ? sanitizerOptions : "") +
                            ":verify_asan_link_order=0";
  EXPECT_TRUE(
      generate(kShapedText, scratch, {"LD_PRELOAD=" SHELLORA_SLOW_FONT_SORT, asanOptions}));
  for (const std::string& name : kShapedText) {
    EXPECT_EQ(bytesOf(scratch / name), bytesOf(asset_test::assetFolder() / name)) << name;
  }
  fs::remove_all(scratch);
}

}  // namespace
