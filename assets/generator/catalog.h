// The catalog of every file the generator makes. Each art group registers its files here under
// their exact names; the runner then makes them all in parallel into one flat folder.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "sound_shaping.h"
#include "stage.h"

namespace assets {

// Draws an image onto a transparent surface of the registered size (cairo's y axis points down).
using DrawFn = std::function<void(cairo_t*)>;

// Writes a text file's whole content.
using TextFn = std::function<std::string()>;

struct ImageEntry {
  int width = 0;
  int height = 0;
  DrawFn draw;
};

struct Entry {
  enum class Kind { Image, Text, Sound };
  std::string name;
  std::string group;
  Kind kind = Kind::Image;
  ImageEntry image;
  TextFn text;
  SoundRecipe sound;
};

class Catalog {
 public:
  // Entries registered from now on belong to `group` (shown on the contact sheet and usable
  // with --only).
  void beginGroup(std::string group) { group_ = std::move(group); }

  void image(std::string name, int width, int height, DrawFn draw);
  // An image cut from a picture drawn in screen space, for a sprite placed at `where`.
  void cut(std::string name, int width, int height, const Placement& where, ScreenDraw draw);
  // A small image (an icon, a prop) drawn undistorted for a layer squashed by `squashY`: `draw`
  // draws centred on (0, 0) in screen pixels, in a box `screenHeight` pixels tall on the screen.
  void squashed(std::string name, int width, int screenHeight, double squashY,
                std::function<void(cairo_t*)> draw);
  // The same for an image of `width` x `height` pixels.
  void shown(std::string name, int width, int height, double squashY,
             std::function<void(cairo_t*)> draw);
  void text(std::string name, TextFn make);
  void sound(std::string name, SoundRecipe recipe);

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  Entry& add(std::string name, Entry::Kind kind);

  std::string group_;
  std::vector<Entry> entries_;
};

// A name printed from a "%d" pattern, as the game prints its numbered file names.
std::string numbered(const char* pattern, int n);

// Every art group adds its files through one of these (art_*.cpp, sounds.cpp, data_files.cpp).
void addMenuArt(Catalog& catalog);
void addTitleArt(Catalog& catalog);
void addParticleArt(Catalog& catalog);
void addSpaArt(Catalog& catalog);
void addHairSalonArt(Catalog& catalog);
void addMakeupArt(Catalog& catalog);
void addDressupArt(Catalog& catalog);
void addSounds(Catalog& catalog);
void addDataFiles(Catalog& catalog);

// The whole catalog, group by group.
Catalog buildCatalog();

}  // namespace assets
