/*
 * Paints one of four full-size underwater backdrops and a small round preview of their water
 * colours. For a backdrop the number is clamped, the water gradient covers the canvas, and one
 * random generator seeded with the scene's number goes to that scene's painter. Each painter works
 * from back to front, so a shape's place in the code decides what covers it. The random values
 * come from one shared sequence, so adding, removing or moving a draw changes everything placed
 * after it in that scene. The water colours serve both the backdrops and the preview.
 */
#include "wardrobe_scenes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "draw.h"
#include "palette.h"
#include "rng.h"
#include "scenery.h"
#include "stage.h"
#include "trinkets.h"

namespace assets {

namespace {

struct Water {
  Color top, bottom;
};

// Scene n uses entry n - 1. The third entry also tints the far-off palace, so changing it changes
// the haze there too.
const Water kWaters[kWardrobeScenes] = {
    {palette::lagoon, palette::sea},
    {Color::hex(0xffe2c2), Color::hex(0xff9fb4)},
    {palette::foam, palette::lavender},
    {Color::hex(0x2a6fa8), Color::hex(0x0f2a50)},
};

void fillWater(cairo_t* cr, const Water& water) {
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, kPictureHeight);
  cairo_pattern_add_color_stop_rgb(fade, 0, water.top.r, water.top.g, water.top.b);
  cairo_pattern_add_color_stop_rgb(fade, 1, water.bottom.r, water.bottom.g, water.bottom.b);
  cairo_set_source(cr, fade);
  cairo_paint(cr);
  // The context holds its own reference to the pattern once it is the source, so ours can be
  // dropped here.
  cairo_pattern_destroy(fade);
}

// The floor: a gentle hill of `colour` from `y` down, speckled.
void floor(cairo_t* cr, Rng& rng, double y, Color colour, Color speckle) {
  // The outline runs 10 units past the sides and the bottom, so its lower corners and side edges
  // fall outside the picture.
  cairo_move_to(cr, -10, y + 20);
  cairo_curve_to(cr, 220, y - 35, 520, y + 35, kScreenWidth + 10, y - 15);
  cairo_line_to(cr, kScreenWidth + 10, kPictureHeight + 10);
  cairo_line_to(cr, -10, kPictureHeight + 10);
  cairo_close_path(cr);
  fillShaded(cr, colour, 4);
  for (int i = 0; i < 36; ++i) {
    // The curved edge dips to y + 20 at its lowest, at the far left, so speckles starting at y +
    // 30 with a radius up to 3.5 stay on the floor.
    cairo_arc(cr, rng.range(0, kScreenWidth), rng.range(y + 30, kPictureHeight), rng.range(1.5, 3.5),
              0, 2 * M_PI);
    fillFlat(cr, speckle);
  }
}

// Callers pass a `bottom` above their floor's `y`, such as 860 over a floor at 870, to keep the
// centres in open water.
void bubbles(cairo_t* cr, Rng& rng, int count, double bottom) {
  for (int i = 0; i < count; ++i) {
    bubble(cr, rng.range(0, kScreenWidth), rng.range(20, bottom), rng.range(5, 20));
  }
}

void fish(cairo_t* cr, double x, double y, double size, Color colour, bool facingLeft) {
  withSaved(cr, [&] {
    cairo_translate(cr, x, y);
    // The shape below has its eye at negative x and its tail at positive x, so it faces left as
    // drawn, and mirroring x turns it right.
    if (!facingLeft) cairo_scale(cr, -1, 1);
    ellipsePath(cr, 0, 0, size * 0.55, size * 0.34);
    // The tail joins the body's path, so one fill shades both as a single shape.
    cairo_move_to(cr, size * 0.4, 0);
    cairo_line_to(cr, size * 0.85, -size * 0.32);
    cairo_line_to(cr, size * 0.8, size * 0.34);
    cairo_close_path(cr);
    fillShaded(cr, colour, 3);
    cairo_arc(cr, -size * 0.3, -size * 0.06, size * 0.07, 0, 2 * M_PI);
    fillFlat(cr, palette::ink);
  });
}

void coralReef(cairo_t* cr, Rng& rng) {
  drawSunRays(cr, rng, 860);
  for (int i = 0; i < 4; ++i) {
    // Centres stand 250 apart and shift by up to 40; the floor painted later hides their lower
    // parts.
    ellipsePath(cr, i * 250 + rng.range(-40, 40), 880, rng.range(140, 220), rng.range(80, 140));
    fillFlat(cr, palette::sea.mix(palette::deepSea, 0.3).withAlpha(0.5));
  }
  fish(cr, 560, 250, 40, palette::sunshine, true);
  fish(cr, 610, 300, 30, palette::sunshine, true);
  fish(cr, 180, 520, 36, palette::coral, false);
  floor(cr, rng, 870, palette::sand, palette::sandShade.withAlpha(0.8));
  const Color corals[] = {palette::coral, palette::coralPink, palette::lavender, palette::berry};
  const double coralX[] = {40, 150, 610, 715, 520};
  // There are five places but four colours, so the last coral, at x 520, takes the first colour
  // again. Each seaweed is drawn before its coral and stands behind it.
  for (int i = 0; i < 5; ++i) {
    drawSeaweed(cr, coralX[i] + 30, 905 + i * 8, rng.range(200, 320), rng.range(-40, 40),
                i % 2 ? palette::seaweed : palette::seaweedDeep);
    drawCoral(cr, coralX[i], 960 + (i % 2) * 30, rng.range(130, 200), corals[i % 4]);
  }
  drawStarfish(cr, 300, 980, 50, palette::gold, 20);
  bubbles(cr, rng, 22, 860);
}

void sunsetShallows(cairo_t* cr, Rng& rng) {
  glow(cr, 384, -40, 420, palette::sunshine.withAlpha(0.75));
  drawSunRays(cr, rng, 880);
  // pink rock arches on both sides
  for (double side : {-1.0, 1.0}) {
    // Gives arch centres at x 54 and 714, mirrored about 384.
    double x = 384 + side * 330;
    cairo_move_to(cr, x - 110, 920);
    // One closed outline goes over the outer curve and back along the inner one, which leaves the
    // opening unpainted. For the left arch the outer feet are at -56 and 174, the inner ones at
    // 114 and -6. All stand at 920, where the floor covers them.
    cairo_curve_to(cr, x - 120, 600, x + 110, 560, x + 120, 920);
    cairo_line_to(cr, x + 60, 920);
    cairo_curve_to(cr, x + 50, 740, x - 50, 740, x - 60, 920);
    cairo_close_path(cr);
    fillShaded(cr, palette::coralPink.mix(palette::sandShade, 0.4), 4);
  }
  floor(cr, rng, 860, palette::sand.mix(palette::shellPink, 0.3), palette::sandShade);
  for (int i = 0; i < 5; ++i) {  // ripples in the sand
    double y = 900 + i * 24;
    // Each ripple is 30 shorter at both ends than the one before: the first runs from 40 to 730,
    // the fifth from 160 to 610. All five gather in one path for the single stroke after the loop.
    cairo_move_to(cr, 40 + i * 30, y);
    cairo_curve_to(cr, 200, y - 10, 500, y + 10, 730 - i * 30, y);
  }
  strokeLine(cr, palette::sandShade.withAlpha(0.7), 3);
  for (int i = 0; i < 7; ++i) {
    double x = 60 + i * 110 + rng.range(-20, 20), y = rng.range(900, 1000);
    if (i % 2) {
      shellPath(cr, x, y, rng.range(36, 52));
      fillShaded(cr, i % 3 ? palette::shellPink : palette::pearl, 3);
    } else {
      drawStarfish(cr, x, y, rng.range(40, 60), i % 4 ? palette::coral : palette::gold,
                   rng.range(0, 70));
    }
  }
  fish(cr, 600, 420, 34, palette::sea, true);
  bubbles(cr, rng, 18, 840);
}

void tower(cairo_t* cr, double x, double bottom, double w, double h, Color wall, Color dome) {
  // The wall goes 10 below `bottom`, so the floor drawn later overlaps its foot.
  roundedRectPath(cr, x - w / 2, bottom - h, w, h + 10, 8);
  fillShaded(cr, wall, 3);
  shellPath(cr, x, bottom - h - w * 0.32, w * 1.25);
  fillShaded(cr, dome, 3);
  for (int i = 0; i < 2; ++i) {
    // Windows sit at 0.7 and 0.35 of the height. With `bottom` 870 and `h` 360, their arches
    // spring from y 618 and 744.
    double y = bottom - h * (0.7 - i * 0.35);
    cairo_move_to(cr, x - w * 0.14, y + w * 0.2);
    cairo_line_to(cr, x - w * 0.14, y);
    cairo_arc(cr, x, y, w * 0.14, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + w * 0.14, y + w * 0.2);
    cairo_close_path(cr);
    fillFlat(cr, palette::violet.withAlpha(0.35));
  }
}

// A shell palace far off in the pale water, with a great clam in front.
void pearlPalace(cairo_t* cr, Rng& rng) {
  drawSunRays(cr, rng, 860);
  const Color haze = kWaters[2].top;
  // Mixing in the water's top colour fades the palace into the distance.
  Color wall = palette::pearl.mix(palette::lavender, 0.35).mix(haze, 0.3);
  Color dome = palette::shellPink.mix(haze, 0.25);
  // Order gives the depth: outer towers, inner towers, the main block over their feet, then the
  // central tower in front of it.
  tower(cr, 170, 870, 70, 360, wall, dome);
  tower(cr, 600, 870, 70, 380, wall, dome);
  tower(cr, 265, 870, 80, 280, wall, dome);
  tower(cr, 505, 870, 80, 300, wall, dome);
  roundedRectPath(cr, 210, 690, 350, 200, 24);
  fillShaded(cr, wall, 3);
  for (int i = 0; i < 8; ++i) drawPearl(cr, 232 + i * 44, 696, 9, 2.5);
  tower(cr, 384, 870, 120, 260, wall, dome);
  floor(cr, rng, 870, palette::lavender.mix(palette::pearl, 0.5), palette::pearl);
  // a great clam with its pearl
  cairo_move_to(cr, 40, 970);
  cairo_curve_to(cr, 40, 880, 200, 880, 200, 970);
  cairo_close_path(cr);
  fillShaded(cr, palette::shellPink, 4);
  // The glow and pearl come between the back shell and the front one, so the pearl appears to lie
  // inside.
  glow(cr, 120, 950, 50, palette::white.withAlpha(0.7));
  drawPearl(cr, 120, 950, 22, 4);
  shellPath(cr, 120, 1000, 170);
  fillShaded(cr, palette::shellPink.mix(palette::coralPink, 0.3), 4);
  drawSeaweed(cr, 700, 940, 260, 30, palette::seaweed);
  drawSeaweed(cr, 610, 980, 200, -30, palette::mint);
  bubbles(cr, rng, 22, 840);
}

void jellyfish(cairo_t* cr, double x, double y, double size, Color colour) {
  glow(cr, x, y, size * 1.4, colour.withAlpha(0.35));
  for (int i = 0; i < 4; ++i) {
    // Tentacles start at the height of the bell's rim, which is painted afterwards and covers
    // their roots.
    double tx = x - size * 0.45 + i * size * 0.3;
    cairo_move_to(cr, tx, y);
    cairo_curve_to(cr, tx - size * 0.2, y + size * 0.6, tx + size * 0.2, y + size * 0.9, tx,
                   y + size * 1.4);
  }
  strokeLine(cr, colour.lighter(0.3).withAlpha(0.8), 3);
  cairo_move_to(cr, x - size * 0.65, y + size * 0.05);
  cairo_curve_to(cr, x - size * 0.65, y - size * 0.8, x + size * 0.65, y - size * 0.8,
                 x + size * 0.65, y + size * 0.05);
  cairo_curve_to(cr, x + size * 0.3, y + size * 0.2, x - size * 0.3, y + size * 0.2,
                 x - size * 0.65, y + size * 0.05);
  cairo_close_path(cr);
  fillShaded(cr, colour.withAlpha(0.85), 3);
}

// A kelp stalk swaying up from the floor, its leaves on alternate sides.
void kelp(cairo_t* cr, double x, double bottom, double height, double sway, Color colour) {
  // `t` runs from 0 at the root to 1 at the tip. The sine peaks near the middle and is almost back
  // to zero at the top: a `sway` of 50 bows the stalk about 50 sideways halfway up and leaves the
  // tip about 3 to the other side.
  auto at = [&](double t) {
    return Point{x + sway * std::sin(t * 3.2), bottom - height * t};
  };
  for (int i = 1; i < 9; ++i) {
    Point p = at(i / 9.0);
    double side = i % 2 ? 1.0 : -1.0;
    withSaved(cr, [&] {
      cairo_translate(cr, p.x + side * 18, p.y);
      cairo_rotate(cr, side * 0.7);
      ellipsePath(cr, 0, 0, 26, 10);
    });
    // The path outlasts the restored transform, so the leaf keeps its tilt while the fill works in
    // the unrotated space.
    fillShaded(cr, colour.lighter(0.1), 3);
  }
  Point base = at(0);
  cairo_move_to(cr, base.x, base.y);
  for (int i = 1; i <= 20; ++i) {
    Point p = at(i / 20.0);
    cairo_line_to(cr, p.x, p.y);
  }
  strokeCord(cr, colour, 9, 3);
}

void moonlitKelp(cairo_t* cr, Rng& rng) {
  glow(cr, 560, -30, 380, palette::foam.withAlpha(0.45));
  drawCrescent(cr, 560, 70, 46, palette::foam, 3);
  for (int i = 0; i < 40; ++i) {  // glowing plankton
    double x = rng.range(0, kScreenWidth), y = rng.range(0, 860);
    glow(cr, x, y, rng.range(4, 9), palette::mint.withAlpha(0.7));
  }
  for (int i = 0; i < 9; ++i) {
    // Stalks root at 1000, well below the floor's edge at 900, so the floor painted later buries
    // their feet.
    kelp(cr, i * 92 + rng.range(-20, 20), 1000, rng.range(520, 860), rng.range(-50, 50),
         (i % 2 ? palette::seaweedDeep : palette::seaweed).darker(0.3));
  }
  jellyfish(cr, 170, 300, 50, palette::lavender);
  jellyfish(cr, 610, 520, 40, Color::hex(0xff9fd0));
  jellyfish(cr, 120, 640, 30, palette::mint);
  floor(cr, rng, 900, palette::deepSea.mix(palette::sand, 0.35), palette::mint.withAlpha(0.6));
  for (int i = 0; i < 5; ++i) {
    double x = 80 + i * 150, y = rng.range(940, 1000);
    glow(cr, x, y, 34, palette::mint.withAlpha(0.45));
    shellPath(cr, x, y, 40);
    fillShaded(cr, palette::lavender.mix(palette::mint, 0.3), 3);
  }
  bubbles(cr, rng, 14, 860);
}

}  // namespace

void drawWardrobeScene(cairo_t* cr, int scene) {
  int index = std::clamp(scene, 1, kWardrobeScenes);
  fillWater(cr, kWaters[index - 1]);
  // Seeding from the clamped number gives a scene the same sequence on each call, and out-of-range
  // numbers match the scene they fall back to.
  Rng rng{"wardrobe " + std::to_string(index)};
  switch (index) {
    case 1: coralReef(cr, rng); break;
    case 2: sunsetShallows(cr, rng); break;
    case 3: pearlPalace(cr, rng); break;
    default: moonlitKelp(cr, rng); break;
  }
}

void drawSceneWindow(cairo_t* cr, double cx, double cy, double r) {
  withSaved(cr, [&] {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_clip(cr);
    for (int i = 0; i < kWardrobeScenes; ++i) {
      cairo_move_to(cr, cx, cy);
      // Quarters go clockwise from the top left: scenes 1 and 2 fill the upper half, 3 and 4 the
      // lower. The quarter turn per scene relies on there being four.
      cairo_arc(cr, cx, cy, r, i * M_PI / 2 - M_PI, (i + 1) * M_PI / 2 - M_PI);
      cairo_close_path(cr);
      // The fade spans the whole circle, so the upper quarters show mostly their top colours and
      // the lower ones mostly their bottom colours.
      cairo_pattern_t* fade = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
      const Water& w = kWaters[i];
      cairo_pattern_add_color_stop_rgb(fade, 0, w.top.r, w.top.g, w.top.b);
      cairo_pattern_add_color_stop_rgb(fade, 1, w.bottom.r, w.bottom.g, w.bottom.b);
      cairo_set_source(cr, fade);
      cairo_fill(cr);
      cairo_pattern_destroy(fade);
    }
    ellipsePath(cr, cx, cy + r, r * 1.1, r * 0.45);
    fillFlat(cr, palette::sand);
  });
  // The rim is stroked after the clip is lifted, as the clip would cut off its outer half.
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  strokeLine(cr, palette::ink, std::fmax(2.0, r * 0.08));
}

}  // namespace assets
