// shellora-assets: makes every image, sound, particle list and data file the game loads.
//
//   shellora-assets --manifest FILE --out FOLDER [--contact-sheet FOLDER] [--only NAME]...
//   shellora-assets --icons FOLDER
//
// The catalog must match the manifest exactly. Without --only every file is made and files in
// FOLDER that are not in the manifest are removed, so the folder holds exactly the game's assets;
// with --only just the named files (or groups) are made. --icons makes only the program's icon,
// in the sizes of a desktop icon theme (see app_icon.h).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app_icon.h"
#include "catalog.h"
#include "composites.h"
#include "contact_sheet.h"
#include "generate.h"
#include "manifest.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  fs::path manifest;
  fs::path out;
  fs::path contactSheet;
  fs::path icons;
  std::set<std::string> only;
};

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--manifest") options.manifest = argv[i + 1];
    else if (flag == "--out") options.out = argv[i + 1];
    else if (flag == "--contact-sheet") options.contactSheet = argv[i + 1];
    else if (flag == "--only") options.only.insert(argv[i + 1]);
    else if (flag == "--icons") options.icons = argv[i + 1];
    else return false;
  }
  if (!options.icons.empty()) return argc == 3;
  return argc % 2 == 1 && !options.manifest.empty() && !options.out.empty();
}

void report(const char* what, const std::vector<std::string>& names) {
  for (const std::string& name : names) std::fprintf(stderr, "  %s: \"%s\"\n", what, name.c_str());
}

bool matchesManifest(const assets::Catalog& catalog, const fs::path& manifestFile) {
  auto listed = assets::readManifest(manifestFile);
  if (!listed) {
    std::fprintf(stderr, "shellora-assets: cannot read the manifest %s\n", manifestFile.c_str());
    return false;
  }
  std::vector<std::string> made;
  for (const assets::Entry& entry : catalog.entries()) made.push_back(entry.name);
  assets::ManifestDifference difference = assets::compareWithManifest(*listed, made);
  if (difference.empty()) return true;
  std::fprintf(stderr, "shellora-assets: the generator and %s disagree:\n", manifestFile.c_str());
  report("listed but not made", difference.missing);
  report("made but not listed", difference.extra);
  report("more than once", difference.duplicated);
  return false;
}

// Removes what an earlier run left that is no longer an asset.
void removeStale(const fs::path& folder, const assets::Catalog& catalog) {
  std::set<std::string> names;
  for (const assets::Entry& entry : catalog.entries()) names.insert(entry.name);
  std::error_code error;
  for (const fs::directory_entry& file : fs::directory_iterator(folder, error)) {
    if (file.is_regular_file() && !names.contains(file.path().filename().string())) {
      fs::remove(file.path(), error);
    }
  }
}

int run(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: %s --manifest FILE --out FOLDER [--contact-sheet FOLDER] "
                 "[--only NAME]...\n       %s --icons FOLDER\n",
                 argv[0], argv[0]);
    return 2;
  }
  if (!options.icons.empty()) return assets::writeAppIcons(options.icons) ? 0 : 1;
  assets::Catalog catalog = assets::buildCatalog();
  if (!matchesManifest(catalog, options.manifest)) return 1;

  std::vector<const assets::Entry*> chosen;
  for (const assets::Entry& entry : catalog.entries()) {
    if (options.only.empty() || options.only.contains(entry.name) ||
        options.only.contains(entry.group)) {
      chosen.push_back(&entry);
    }
  }
  if (chosen.empty()) {
    std::fprintf(stderr, "shellora-assets: --only names nothing in the catalog\n");
    return 1;
  }
  assets::ContactSheet sheet;
  bool wantSheet = !options.contactSheet.empty();
  unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  if (!assets::generate(chosen, options.out, workers, wantSheet ? &sheet : nullptr)) return 1;
  if (options.only.empty()) removeStale(options.out, catalog);
  if (wantSheet && !(sheet.write(options.contactSheet) &&
                    (!options.only.empty() ||
                     assets::writeComposites(options.out, options.contactSheet)))) {
    std::fprintf(stderr, "shellora-assets: cannot write the contact sheet into %s\n",
                 options.contactSheet.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

// The font libraries stay up until the process ends. Pango matches and sorts fonts on threads of
// its own that nobody joins, which may still hold fonts after every worker is done; tearing down
// cairo's or fontconfig's static data here (cairo_debug_reset_static_data, FcFini) would pull it
// from under them, and cairo aborts when it finds fonts alive.
int main(int argc, char** argv) { return run(argc, argv); }
