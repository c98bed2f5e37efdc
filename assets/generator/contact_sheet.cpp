/*
 * Shrinks images into thumbnails and lays them out as labelled grids in PNG files. add() scales
 * each image into a surface of its own and appends it as a tile under the mutex. write() holds the
 * same mutex while it sorts pointers to the tiles and passes them to writeSheet(), first all
 * together and then group by group. The tiles keep their surfaces until the destructor frees them.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "draw.h"
#include "text.h"

namespace assets {

namespace {

constexpr int kThumb = 150;
constexpr int kCellWidth = 176;
// A cell keeps 13 pixels free on either side of the thumbnail, 6 above it and 40 below it for the
// name.
constexpr int kCellHeight = 196;
constexpr int kColumns = 16;

// A pale checkerboard shows what is transparent.
void checkerboard(cairo_t* cr, double x, double y, double size) {
  for (int row = 0; row * 10 < size; ++row) {
    for (int column = 0; column * 10 < size; ++column) {
      setColor(cr, (row + column) % 2 ? Color::hex(0xdfe8ee) : Color::hex(0xf6f9fb));
      // The last square of a row or column is cut at the edge: a size of 155 would end in one 5
      // pixels wide.
      cairo_rectangle(cr, x + column * 10, y + row * 10, std::fmin(10.0, size - column * 10),
                      std::fmin(10.0, size - row * 10));
      cairo_fill(cr);
    }
  }
}

}  // namespace

ContactSheet::~ContactSheet() {
  for (Tile& tile : tiles_) cairo_surface_destroy(tile.thumbnail);
}

void ContactSheet::add(const std::string& name, const std::string& group,
                       cairo_surface_t* image) {
  double w = cairo_image_surface_get_width(image);
  double h = cairo_image_surface_get_height(image);
  // Shrinks but never enlarges: 600 by 300 is scaled by 0.25 to 150 by 75, while 100 by 50 keeps
  // its size.
  double scale = std::fmin(1.0, kThumb / std::fmax(w, h));
  cairo_surface_t* thumbnail = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kThumb, kThumb);
  cairo_t* cr = cairo_create(thumbnail);
  // Moving before scaling keeps this centring offset in thumbnail pixels.
  cairo_translate(cr, (kThumb - w * scale) / 2, (kThumb - h * scale) / 2);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_destroy(cr);
  // Locked only for the append, so threads can scale their images at the same time.
  std::lock_guard lock(mutex_);
  tiles_.push_back({name, group, thumbnail});
}

bool ContactSheet::writeSheet(const std::filesystem::path& file,
                              const std::vector<const Tile*>& tiles) const {
  // Rounds up, so 16 tiles take one row and 17 take two.
  int rows = static_cast<int>((tiles.size() + kColumns - 1) / kColumns);
  int columns = std::min<int>(kColumns, static_cast<int>(tiles.size()));
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * kCellWidth,
                                                      std::max(1, rows) * kCellHeight);
  cairo_t* cr = cairo_create(sheet);
  setColor(cr, palette::white);
  cairo_paint(cr);
  TextStyle label;
  label.family = "DejaVu Sans";
  label.bold = false;
  label.size = 10;
  label.fill = palette::ink;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    // Tile 17 lands in column 1 of row 1, at x = 176 + 13 = 189 and y = 196 + 6 = 202.
    double x = static_cast<double>(i % kColumns) * kCellWidth + (kCellWidth - kThumb) / 2.0;
    double y = static_cast<double>(i / kColumns) * kCellHeight + 6;
    checkerboard(cr, x, y, kThumb);
    cairo_set_source_surface(cr, tiles[i]->thumbnail, x, y);
    cairo_paint(cr);
    drawText(cr, tiles[i]->name, x + kThumb / 2.0, y + kThumb + 16, label, kCellWidth - 4);
  }
  cairo_destroy(cr);
  bool written = cairo_surface_write_to_png(sheet, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  return written;
}

bool ContactSheet::write(const std::filesystem::path& folder) const {
  // Held to the end because the pointers below refer into tiles_, which an append could
  // reallocate.
  std::lock_guard lock(mutex_);
  std::vector<const Tile*> all;
  std::map<std::string, std::vector<const Tile*>> byGroup;
  for (const Tile& tile : tiles_) all.push_back(&tile);
  // Threads append in whatever order they finish; sorting gives the sheets a steady order.
  std::sort(all.begin(), all.end(), [](const Tile* a, const Tile* b) {
    return a->group != b->group ? a->group < b->group : a->name < b->name;
  });
  // Walking the sorted list leaves each group sorted by name as well.
  for (const Tile* tile : all) byGroup[tile->group].push_back(tile);
  std::filesystem::create_directories(folder);
  bool written = writeSheet(folder / "contact-sheet.png", all);
  for (const auto& [group, tiles] : byGroup) {
    // The call stands before && so that one failed sheet does not keep the others from being
    // written.
    written = writeSheet(folder / ("contact-sheet-" + group + ".png"), tiles) && written;
  }
  return written;
}

}  // namespace assets
