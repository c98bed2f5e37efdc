// Generating twice gives the same bytes: two fresh runs of a few files of each kind (shaped text,
// a spoken line, a synthesized effect, a layout file) match each other and the build's copies.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "asset_reading.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const char* const kSample[] = {"Arabic.png", "Hindi.png", "MkUp_Thumb_Lips_3.png",
                               "GOOD JOB .mp3", "Other button.mp3", "HairSalonConfig.plist"};

bool generateSample(const fs::path& folder) {
  std::vector<std::string> arguments = {SHELLORA_ASSET_GENERATOR, "--manifest",
                                        SHELLORA_ASSET_MANIFEST, "--out", folder.string()};
  for (const char* name : kSample) arguments.insert(arguments.end(), {"--only", name});
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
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
  ASSERT_TRUE(generateSample(scratch / "first"));
  ASSERT_TRUE(generateSample(scratch / "second"));
  for (const char* name : kSample) {
    std::string first = bytesOf(scratch / "first" / name);
    ASSERT_FALSE(first.empty()) << name;
    EXPECT_EQ(first, bytesOf(scratch / "second" / name)) << name << " differs between runs";
    EXPECT_EQ(first, bytesOf(asset_test::assetFolder() / name)) << name << " differs from the build";
  }
  fs::remove_all(scratch);
}

}  // namespace
