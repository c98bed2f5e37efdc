// The main menu's title, "Shellora", in each of the eleven languages, written in the language's
// own script, with a short subtitle on a ribbon.
#include <cmath>

#include "catalog.h"
#include "draw.h"
#include "languages.h"
#include "rng.h"
#include "stage.h"
#include "text.h"

namespace assets {

namespace {

constexpr int kTitleWidth = 640;
constexpr int kTitleHeight = 260;
constexpr double kTitleX = 384;
constexpr double kTitleY = 815;  // where the menu lets the title settle

void drawRibbon(cairo_t* cr, double cx, double cy, double w, double h) {
  for (double side : {-1.0, 1.0}) {
    double x = cx + side * w / 2;
    cairo_move_to(cr, x - side * 10, cy - h / 2 + 8);
    cairo_line_to(cr, x + side * 40, cy - h / 2 + 8);
    cairo_line_to(cr, x + side * 24, cy + 8);
    cairo_line_to(cr, x + side * 40, cy + h / 2 + 8);
    cairo_line_to(cr, x - side * 10, cy + h / 2 + 8);
    cairo_close_path(cr);
    fillShaded(cr, palette::berry.darker(0.1), 3.5);
  }
  cairo_move_to(cr, cx - w / 2, cy - h / 2);
  cairo_curve_to(cr, cx - w / 4, cy - h / 2 - 10, cx + w / 4, cy - h / 2 - 10, cx + w / 2,
                 cy - h / 2);
  cairo_line_to(cr, cx + w / 2, cy + h / 2);
  cairo_curve_to(cr, cx + w / 4, cy + h / 2 - 10, cx - w / 4, cy + h / 2 - 10, cx - w / 2,
                 cy + h / 2);
  cairo_close_path(cr);
  fillShaded(cr, palette::coral, 3.5);
}

void drawTitle(cairo_t* cr, const Language& language) {
  Placement where;
  where.x = kTitleX;
  where.y = kTitleY;
  where.layerScaleY = squash::menus;
  cutFromScreen(cr, kTitleWidth, kTitleHeight, where);
  Point centre = onScreen(kTitleX, kTitleY, squash::menus);
  double cx = centre.x, cy = centre.y - 18;

  // a pearly shell behind the name
  shellPath(cr, cx, cy - 4, 180);
  fillShaded(cr, palette::shellPink.withAlpha(0.95), 4);

  TextStyle name;
  name.size = language.rightToLeft || std::string_view(language.tag) == "hi" ? 108 : 112;
  name.fill = palette::sunshine.lighter(0.4);
  name.gradient = true;
  name.fillBottom = palette::coral;
  name.outline = palette::ink;
  name.outlineWidth = 7;
  name.language = language.tag;
  name.family = language.family;
  // Fitted to the width, and lifted where its letters reach low (the dots and tails of Arabic
  // and Devanagari), so that all of it stands clear above the ribbon.
  const double ribbonY = cy + 70, ribbonHeight = 50;
  double room = kTitleWidth - 40 - name.outlineWidth;
  TextBox box = measureText(cr, language.gameName, name);
  if (box.width > room) {
    name.size *= room / box.width;
    box = measureText(cr, language.gameName, name);
  }
  // the ribbon's top edge bows up by about 8 pixels in its middle
  double ribbonTop = ribbonY - ribbonHeight / 2 - 8;
  double nameY = std::fmin(cy - 6, ribbonTop - name.outlineWidth - 4 - box.height / 2);
  drawText(cr, language.gameName, cx, nameY, name);

  drawRibbon(cr, cx, ribbonY, 420, ribbonHeight);
  TextStyle subtitle;
  subtitle.size = 30;
  subtitle.fill = palette::white;
  subtitle.outline = palette::ink.withAlpha(0.7);
  subtitle.outlineWidth = 2.5;
  subtitle.language = language.tag;
  subtitle.family = language.family;
  drawText(cr, language.subtitle, cx, ribbonY - 2, subtitle, 390);

  Rng rng{std::string_view(language.titleFile)};
  for (int i = 0; i < 7; ++i) {
    double angle = rng.range(0, 2 * M_PI);
    sparkle(cr, cx + std::cos(angle) * rng.range(200, 290), cy + std::sin(angle) * rng.range(40, 80),
            rng.range(9, 17), palette::white);
  }
}

}  // namespace

void addTitleArt(Catalog& catalog) {
  for (const Language& language : supportedLanguages()) {
    catalog.image(language.titleFile, kTitleWidth, kTitleHeight,
                  [&language](cairo_t* cr) { drawTitle(cr, language); });
  }
}

}  // namespace assets
