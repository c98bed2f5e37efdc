/*
 * Makes the files of the given entries on several threads. The workers draw indices from one
 * shared counter, and make() picks the maker for the entry's kind. A maker that fails returns
 * false with a message, which the worker prints before going on to the next entry, so one failure
 * does not stop the rest but does make generate() return false.
 */
#include "generate.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>


namespace assets {

namespace {

namespace fs = std::filesystem;

bool makeImage(const Entry& entry, const fs::path& file, ContactSheet* sheet,
               std::string& error) {
  const ImageEntry& image = entry.image;
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  cairo_t* cr = cairo_create(surface);
  image.draw(cr);
  // A context keeps its first error, so one check after drawing covers all of it; it must be read
  // before the context is destroyed.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(surface, file.c_str());
  // Only images that were drawn and saved reach the sheet, which takes its copy before the surface
  // is destroyed.
  if (status == CAIRO_STATUS_SUCCESS && sheet) sheet->add(entry.name, entry.group, surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) error = cairo_status_to_string(status);
  return status == CAIRO_STATUS_SUCCESS;
}

bool makeText(const Entry& entry, const fs::path& file, std::string& error) {
  std::ofstream out(file, std::ios::binary);
  out << entry.text();
  // Flushing now brings out write errors that the destructor would swallow; a file that failed to
  // open ends up here as well.
  if (out.flush()) return true;
  error = "cannot write the file";
  return false;
}

bool makeSound(const Entry& entry, const fs::path& file, const fs::path& scratch,
               std::string& error) {
  fs::create_directories(scratch);
  bool made = makeSoundFile(entry.sound, scratch, file, error);
  std::error_code ignored;
  // The error code overload does not throw, so failed tidying cannot change the result.
  fs::remove_all(scratch, ignored);
  return made;
}

bool make(const Entry& entry, const fs::path& folder, const fs::path& scratch,
          ContactSheet* sheet, std::string& error) {
  fs::path file = folder / entry.name;
  switch (entry.kind) {
    case Entry::Kind::Image: return makeImage(entry, file, sheet, error);
    case Entry::Kind::Text: return makeText(entry, file, error);
    case Entry::Kind::Sound: return makeSound(entry, file, scratch, error);
  }
  return false;
}

}  // namespace

bool generate(const std::vector<const Entry*>& entries, const fs::path& folder, unsigned workers,
              ContactSheet* sheet) {
  fs::create_directories(folder);
  // The process id keeps runs at the same time out of each other's scratch files.
  fs::path scratchRoot =
      fs::temp_directory_path() / ("shellora-assets-" + std::to_string(getpid()));
  std::atomic<std::size_t> next{0};
  std::atomic<bool> allMade{true};
  std::mutex reportMutex;

  auto work = [&] {
    // The atomic increment gives each index to one worker only. With three entries and two
    // workers, 0, 1 and 2 are shared out, then 3 and 4 end the loops.
    for (std::size_t i = next++; i < entries.size(); i = next++) {
      std::string error;
      fs::path scratch = scratchRoot / std::to_string(i);
      if (!make(*entries[i], folder, scratch, sheet, error)) {
        allMade = false;
        // Lets one worker report at a time.
        std::lock_guard lock(reportMutex);
        std::fprintf(stderr, "shellora-assets: could not make \"%s\": %s\n",
                     entries[i]->name.c_str(), error.c_str());
      }
    }
  };
  std::vector<std::thread> threads;
  // Zero workers still start one thread.
  for (unsigned i = 0; i < std::max(1u, workers); ++i) threads.emplace_back(work);
  // All threads must end before the shared scratch root is removed and the result is read.
  for (std::thread& thread : threads) thread.join();
  std::error_code ignored;
  fs::remove_all(scratchRoot, ignored);
  return allMade;
}

}  // namespace assets
