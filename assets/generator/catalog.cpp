/*
 * Turns each registration into an Entry in one ordered list, keeping its drawing, text or sound
 * function for later use. The image helpers build on one another: squashed works out a height for
 * shown, which wraps the drawing and passes it to image, as cut does. Every entry takes the group
 * in force when it is added, so buildCatalog sets the group before each batch.
 */
#include "catalog.h"


namespace assets {

// The reference points into entries_ and holds only until the next add, which may move the
// vector's storage.
Entry& Catalog::add(std::string name, Entry::Kind kind) {
  Entry& entry = entries_.emplace_back();
  entry.name = std::move(name);
  entry.group = group_;
  entry.kind = kind;
  return entry;
}

void Catalog::image(std::string name, int width, int height, DrawFn draw) {
  Entry& entry = add(std::move(name), Entry::Kind::Image);
  entry.image = ImageEntry{width, height, std::move(draw)};
}

void Catalog::cut(std::string name, int width, int height, const Placement& where,
                  ScreenDraw draw) {
  image(std::move(name), width, height, cutOut(width, height, where, std::move(draw)));
}

void Catalog::squashed(std::string name, int width, int screenHeight, double squashY,
                       std::function<void(cairo_t*)> draw) {
  // Adding 0.5 before the cast rounds to the nearest pixel: 100 screen pixels at a factor of 0.75
  // give 133.3, kept as 133.
  int height = static_cast<int>(screenHeight / onScreenPerPixel(squashY) + 0.5);
  shown(std::move(name), width, height, squashY, std::move(draw));
}

void Catalog::shown(std::string name, int width, int height, double squashY,
                    std::function<void(cairo_t*)> draw) {
  image(std::move(name), width, height, [=](cairo_t* cr) {
    cairo_translate(cr, width / 2.0, height / 2.0);
    // Stretches by the inverse of the layer's squash, so the two cancel out on the screen.
    cairo_scale(cr, 1, 1 / onScreenPerPixel(squashY));
    draw(cr);
  });
}

void Catalog::text(std::string name, TextFn make) {
  add(std::move(name), Entry::Kind::Text).text = std::move(make);
}

void Catalog::sound(std::string name, SoundRecipe recipe) {
  add(std::move(name), Entry::Kind::Sound).sound = std::move(recipe);
}

std::string numbered(const char* pattern, int n) {
  std::string name = pattern;
  // A pattern without "%d" makes replace throw std::out_of_range; "a%d.png" with 3 gives "a3.png".
  return name.replace(name.find("%d"), 2, std::to_string(n));
}

Catalog buildCatalog() {
  Catalog catalog;
  catalog.beginGroup("menus");
  addMenuArt(catalog);
  catalog.beginGroup("titles");
  addTitleArt(catalog);
  catalog.beginGroup("particles");
  addParticleArt(catalog);
  catalog.beginGroup("spa");
  addSpaArt(catalog);
  catalog.beginGroup("hair-salon");
  addHairSalonArt(catalog);
  catalog.beginGroup("makeup");
  addMakeupArt(catalog);
  catalog.beginGroup("dress-up");
  addDressupArt(catalog);
  catalog.beginGroup("sounds");
  addSounds(catalog);
  catalog.beginGroup("data");
  addDataFiles(catalog);
  return catalog;
}

}  // namespace assets
