// The contact sheet: every image the generator made, small, with its name under it, for review.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace assets {

class ContactSheet {
 public:
  ContactSheet() = default;
  ~ContactSheet();
  ContactSheet(const ContactSheet&) = delete;
  ContactSheet& operator=(const ContactSheet&) = delete;

  // Keeps a small copy of `image`; safe to call from several threads.
  void add(const std::string& name, const std::string& group, cairo_surface_t* image);

  // Writes "contact-sheet.png" with everything and one "contact-sheet-GROUP.png" per group.
  bool write(const std::filesystem::path& folder) const;

 private:
  struct Tile {
    std::string name;
    std::string group;
    cairo_surface_t* thumbnail;
  };
  bool writeSheet(const std::filesystem::path& file, const std::vector<const Tile*>& tiles) const;

  mutable std::mutex mutex_;
  std::vector<Tile> tiles_;
};

}  // namespace assets
