/*
 * Reads a list of file names and compares it with the names the generator makes. Both lists become
 * sets first, so their order has no effect and a repeat is reported apart from a missing or extra
 * name.
 */
#include "manifest.h"

#include <fstream>
#include <set>

namespace assets {

std::optional<std::vector<std::string>> readManifest(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::vector<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    // A file with Windows line endings leaves '\r' here; kept, it would stop the name matching and
    // make a blank line count as a name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    names.push_back(line);
  }
  return names;
}

namespace {

// The distinct names, with each repeated name reported once in `duplicated`.
std::set<std::string> distinct(const std::vector<std::string>& names,
                               std::vector<std::string>& duplicated) {
  std::set<std::string> seen;
  for (const std::string& name : names) {
    if (!seen.insert(name).second) duplicated.push_back(name);
  }
  return seen;
}

}  // namespace

ManifestDifference compareWithManifest(const std::vector<std::string>& listed,
                                       const std::vector<std::string>& made) {
  ManifestDifference difference;
  // Both calls add to the same list, so a repeat on either side makes the difference non-empty.
  std::set<std::string> listedSet = distinct(listed, difference.duplicated);
  std::set<std::string> madeSet = distinct(made, difference.duplicated);
  for (const std::string& name : listedSet) {
    if (!madeSet.contains(name)) difference.missing.push_back(name);
  }
  for (const std::string& name : madeSet) {
    if (!listedSet.contains(name)) difference.extra.push_back(name);
  }
  return difference;
}

}  // namespace assets
