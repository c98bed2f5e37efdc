/*
 * Paints the sea from back to front: water, sun rays, far rocks, sand, then plants, shells and
 * bubbles, each layer covering what came before. drawSea places everything relative to the theme's
 * sand line and takes its variation from the caller's Rng. That generator is shared state: adding,
 * removing or moving one draw changes every value taken after it, and so the rest of the picture.
 * The single-piece functions for seaweed, coral and starfish take fixed measures and use no
 * randomness.
 */
#include "scenery.h"

#include <cmath>

#include "draw.h"
#include "stage.h"

namespace assets {

// Each ray is a four-sided beam, narrow at the top and wide at the bottom: a spread of 100 gives
// 60 across above and 200 below. It starts at y = -10, beyond the picture's edge, and its white
// fades to nothing at `height`, so no lower edge shows.
void drawSunRays(cairo_t* cr, Rng& rng, double height) {
  for (int i = 0; i < 6; ++i) {
    double top = rng.range(40, 720);
    double spread = rng.range(50, 110);
    double lean = rng.range(-160, 60);
    cairo_move_to(cr, top - spread * 0.3, -10);
    cairo_line_to(cr, top + spread * 0.3, -10);
    cairo_line_to(cr, top + lean + spread, height);
    cairo_line_to(cr, top + lean - spread, height);
    cairo_close_path(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 1, 1, 0.22);
    cairo_pattern_add_color_stop_rgba(fade, 1, 1, 1, 1, 0);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    // The context holds its own reference to the pattern; this releases ours, once per ray.
    cairo_pattern_destroy(fade);
  }
}

// One edge climbs to the tip and the other comes back down. Both lean by `sway` low down and
// against it higher up, which gives the S bend; a negative sway mirrors it. `width` is half the
// base: a height of 200 gives a base 36 across.
void drawSeaweed(cairo_t* cr, double baseX, double baseY, double height, double sway,
                 Color color) {
  double width = height * 0.09;
  cairo_move_to(cr, baseX - width, baseY);
  cairo_curve_to(cr, baseX - width + sway, baseY - height * 0.35, baseX - width - sway,
                 baseY - height * 0.7, baseX + sway * 0.5, baseY - height);
  cairo_curve_to(cr, baseX + width - sway, baseY - height * 0.7, baseX + width + sway,
                 baseY - height * 0.35, baseX + width, baseY);
  cairo_close_path(cr);
  fillShaded(cr, color, 3.5);
}

void drawCoral(cairo_t* cr, double baseX, double baseY, double size, Color color) {
  // a branching coral: a trunk and rounded branches, drawn as thick strokes
  auto branch = [&](double x0, double y0, double x1, double y1, double w) {
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0, (y0 + y1) / 2, x1, (y0 + y1) / 2, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, w + 7);
    setColor(cr, palette::ink);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, w);
    setColor(cr, color);
    cairo_stroke(cr);
  };
  double s = size;
  branch(baseX, baseY, baseX, baseY - s * 0.55, s * 0.16);
  // The side branches start at 0.3 and 0.4 of the size, on the trunk, which reaches 0.55; the last
  // one continues from its top.
  branch(baseX, baseY - s * 0.3, baseX - s * 0.35, baseY - s * 0.75, s * 0.12);
  branch(baseX, baseY - s * 0.4, baseX + s * 0.38, baseY - s * 0.85, s * 0.12);
  branch(baseX, baseY - s * 0.55, baseX + s * 0.05, baseY - s, s * 0.11);
  // These offsets repeat the ends of the last three branches, so a change there must be made here
  // as well.
  for (auto [dx, dy] : {std::pair{-0.35, -0.75}, std::pair{0.38, -0.85}, std::pair{0.05, -1.0}}) {
    gloss(cr, baseX + dx * s - s * 0.02, baseY + dy * s, s * 0.04, s * 0.03, 0.6);
  }
}

void drawStarfish(cairo_t* cr, double cx, double cy, double size, Color color, double turn) {
  starPath(cr, cx, cy, size / 2, size * 0.22, 5, turn);
  fillShaded(cr, color, 3);
  for (int i = 0; i < 5; ++i) {
    // The -90 turns the first dot straight up when `turn` is 0, as y grows downwards; the others
    // follow every 72 degrees.
    double angle = (turn - 90 + i * 72) * M_PI / 180;
    cairo_arc(cr, cx + size * 0.22 * std::cos(angle), cy + size * 0.22 * std::sin(angle),
              size * 0.03, 0, 2 * M_PI);
    fillFlat(cr, palette::white.withAlpha(0.7));
  }
}

void drawSea(cairo_t* cr, Rng& rng, const SeaTheme& theme) {
  cairo_pattern_t* water = cairo_pattern_create_linear(0, 0, 0, kPictureHeight);
  cairo_pattern_add_color_stop_rgb(water, 0, theme.surface.r, theme.surface.g, theme.surface.b);
  // The water reaches its deep colour at the sand line and keeps it from there to the bottom.
  cairo_pattern_add_color_stop_rgb(water, theme.sandLine / kPictureHeight, theme.depth.r,
                                   theme.depth.g, theme.depth.b);
  cairo_pattern_add_color_stop_rgb(water, 1, theme.depth.r, theme.depth.g, theme.depth.b);
  cairo_set_source(cr, water);
  cairo_paint(cr);
  cairo_pattern_destroy(water);
  drawSunRays(cr, rng, theme.sandLine);

  // far rocks in the blue, then the sand floor with a soft hill
  for (int i = 0; i < 3; ++i) {
    double x = rng.range(0, kScreenWidth), w = rng.range(180, 320);
    // The centres lie 10 below the sand line, so the floor painted next hides the lower part and
    // leaves humps.
    ellipsePath(cr, x, theme.sandLine + 10, w, rng.range(70, 130));
    fillFlat(cr, theme.depth.mix(palette::deepSea, 0.35).withAlpha(0.55));
  }
  cairo_move_to(cr, 0, theme.sandLine);
  cairo_curve_to(cr, 200, theme.sandLine - 40, 520, theme.sandLine + 30, kScreenWidth,
                 theme.sandLine - 25);
  // The floor runs 10 past the bottom of the picture, which keeps its lower outline out of sight.
  cairo_line_to(cr, kScreenWidth, kPictureHeight + 10);
  cairo_line_to(cr, 0, kPictureHeight + 10);
  cairo_close_path(cr);
  fillShaded(cr, palette::sand, 4);
  for (int i = 0; i < 40; ++i) {
    cairo_arc(cr, rng.range(0, kScreenWidth), rng.range(theme.sandLine + 20, kPictureHeight),
              rng.range(1.5, 3.5), 0, 2 * M_PI);
    fillFlat(cr, palette::sandShade.withAlpha(0.8));
  }

  const Color weeds[] = {palette::seaweed, palette::seaweedDeep, palette::mint};
  for (int i = 0; i < theme.seaweeds; ++i) {
    // The width is split into equal slots with one plant in each, so they scatter without bunching
    // up: of 7 plants, number 2 lands between 2.1 and 2.9 sevenths across. A count of 0 skips the
    // loop and its division.
    double x = (i + rng.range(0.1, 0.9)) * kScreenWidth / theme.seaweeds;
    drawSeaweed(cr, x, theme.sandLine + rng.range(15, 60), rng.range(150, 300),
                rng.range(-40, 40), weeds[i % 3]);
  }
  const Color corals[] = {palette::coral, palette::coralPink, palette::lavender};
  for (int i = 0; i < theme.corals; ++i) {
    double x = (i + rng.range(0.2, 0.8)) * kScreenWidth / theme.corals;
    // Corals root 40 to 110 below the sand line, mostly lower than the seaweed, and are painted
    // over it, so they seem nearer.
    drawCoral(cr, x, theme.sandLine + rng.range(40, 110), rng.range(90, 150), corals[i % 3]);
  }
  for (int i = 0; i < 5; ++i) {
    double x = rng.range(30, kScreenWidth - 30);
    double y = rng.range(theme.sandLine + 70, kPictureHeight - 30);
    // Odd turns give two shells, even ones three starfish. A five-armed star looks the same after
    // 72 degrees, so a turn of up to 70 covers nearly every pose.
    if (i % 2) {
      shellPath(cr, x, y, rng.range(34, 50));
      fillShaded(cr, palette::shellPink, 3);
    } else {
      drawStarfish(cr, x, y, rng.range(40, 60), palette::gold, rng.range(0, 70));
    }
  }
  for (int i = 0; i < theme.bubbles; ++i) {
    bubble(cr, rng.range(0, kScreenWidth), rng.range(20, theme.sandLine), rng.range(5, 22));
  }
}

}  // namespace assets
