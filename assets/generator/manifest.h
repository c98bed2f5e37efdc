// The manifest: one asset file name per line, '#' comments and blank lines between groups. The
// generator must make exactly the files it lists, so the two never drift apart.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace assets {

// The names in the manifest, in file order; nothing when the file cannot be read.
std::optional<std::vector<std::string>> readManifest(const std::filesystem::path& path);

struct ManifestDifference {
  std::vector<std::string> missing;     // listed but not made by the generator
  std::vector<std::string> extra;       // made by the generator but not listed
  std::vector<std::string> duplicated;  // listed or made more than once
  bool empty() const { return missing.empty() && extra.empty() && duplicated.empty(); }
};

ManifestDifference compareWithManifest(const std::vector<std::string>& listed,
                                       const std::vector<std::string>& made);

}  // namespace assets
