/*
 * Draws hair, makeup and jewellery items by number onto a head, singly or stacked into a whole
 * made-up head. An item number picks colours from tables and, in many categories, a shape in a
 * switch. The drawing helpers work in head units with y growing downwards, so HeadSpace must be in
 * force before they run. Helpers that build a path leave it on the context for the next fill,
 * stroke or clip, so nothing may draw in between. Number 0 stands for her own feature or for no
 * item, depending on the category.
 */
#include "looks.h"

#include <cmath>

#include "draw.h"
#include "hair_styles.h"
#include "rng.h"
#include "trinkets.h"

namespace assets {

namespace {

// Everything below draws in head units (see mermaid.h) inside a HeadSpace.

double line(const Head& head) { return inkWidth(head) / head.u; }

// A number outside 0 to 10 falls back to entry 0, so 11 gives colours[0]. The parameter's type
// accepts only arrays of exactly eleven colours, which keeps the index inside the table.
Color pick(const Color (&colours)[11], int n) { return colours[n < 0 || n > 10 ? 0 : n]; }

// The colour tables from here to kLips are read through pick: entry n belongs to item n, and entry
// 0 serves both number 0 and numbers out of range.
const Color kHair[11] = {
    Color::hex(0xffc83d), Color::hex(0xff8fb8), Color::hex(0x8a63d2), Color::hex(0x3fb6e8),
    Color::hex(0xf4f0ff), Color::hex(0xff6f4f), Color::hex(0x7b4a2e), Color::hex(0x35c6a0),
    Color::hex(0x2c2a4a), Color::hex(0xffe08a), Color::hex(0xd94f8a)};
const Color kEyes[11] = {
    Color::hex(0x2f9ee0), Color::hex(0x35c6a0), Color::hex(0x8a63d2), Color::hex(0xa0683c),
    Color::hex(0xff6fa8), Color::hex(0x1d4f86), Color::hex(0x7fd858), Color::hex(0xf5b83d),
    Color::hex(0x5fd0f0), Color::hex(0xc04a9a), Color::hex(0xa7a0e6)};
const Color kBlush[11] = {
    Color::hex(0xff8fa8), Color::hex(0xff8fa8), Color::hex(0xff7b72), Color::hex(0xff6f9a),
    Color::hex(0xf76c9b), Color::hex(0xffa77a), Color::hex(0xd77ad8), Color::hex(0xe2457a),
    Color::hex(0xffb347), Color::hex(0xff6f4f), Color::hex(0xc89cf0)};
const Color kShadow[11] = {
    Color::hex(0xb79cf0), Color::hex(0xb79cf0), Color::hex(0x4fc8e0), Color::hex(0x6fe0b0),
    Color::hex(0xff94b8), Color::hex(0xf5b83d), Color::hex(0x7a4fc8), Color::hex(0x2f8fc4),
    Color::hex(0xff7b72), Color::hex(0x8f9fd8), Color::hex(0xff6fa8)};
const Color kLips[11] = {
    Color::hex(0xf45d8c), Color::hex(0xe2245a), Color::hex(0xff7b72), Color::hex(0xff8fb0),
    Color::hex(0xb0306a), Color::hex(0x8a63d2), Color::hex(0xff6a2a), Color::hex(0xe0408c),
    Color::hex(0xf7a08a), Color::hex(0x8e2448), Color::hex(0x3fb6e8)};

// A scatter of glints, the same for every item number.
void glitter(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry, int count,
             double size, Color colour) {
  for (int i = 0; i < count; ++i) {
    // The square root spreads the points evenly over the ellipse: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the area. Without it they would crowd the centre.
    double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.unit());
    double x = cx + rx * d * std::cos(a), y = cy + ry * d * std::sin(a);
    // Every fourth glint, from the first on, is a sparkle and the rest are dots, so a count of 12
    // gives 3 sparkles and 9 dots.
    if (i % 4 == 0) {
      sparkle(cr, x, y, size * 2.2, colour);
    } else {
      cairo_arc(cr, x, y, size * rng.range(0.6, 1.0), 0, 2 * M_PI);
      fillFlat(cr, colour.withAlpha(0.9));
    }
  }
}

// A soft round colour, as an ellipse of radii (rx, ry).
void softOval(cairo_t* cr, double cx, double cy, double rx, double ry, Color colour) {
  // A round glow of radius rx is squashed to height ry, so radii 0.2 and 0.16 scale y by 0.8. The
  // translation comes first, as scaling first would move the centre too; rx must not be 0.
  withSaved(cr, [&] {
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, ry / rx);
    glow(cr, 0, 0, rx, colour);
  });
}

// --- eyes -----------------------------------------------------------------------------------

// A point on the upper lid of one eye (side -1 the picture's left), t 0 at the inner corner and
// 1 at the outer one, with the lid's direction there.
struct LidPoint {
  double x, y, dx, dy;
};

// Evaluates a cubic Bezier curve whose control points are mirrored by `side`, so t runs from the
// nose outwards on both eyes. At t 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so the lid passes
// about 1.05 kEye.ry above the eye's centre although its control points lie at 1.4.
LidPoint upperLid(double side, double t) {
  const double cx = side * kEye.x, y = kEye.y;
  const double px[] = {cx - side * kEye.rx * 1.05, cx - side * kEye.rx * 0.7,
                       cx + side * kEye.rx * 0.7, cx + side * kEye.rx * 1.12};
  const double py[] = {y + 0.03, y - kEye.ry * 1.4, y - kEye.ry * 1.4, y - 0.02};
  double u = 1 - t;
  double b[] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
  double d[] = {-3 * u * u, 3 * u * u - 6 * u * t, 6 * u * t - 3 * t * t, 3 * t * t};
  LidPoint p{0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    p.x += b[i] * px[i];
    p.y += b[i] * py[i];
    p.dx += d[i] * px[i];
    p.dy += d[i] * py[i];
  }
  return p;
}

// Approximates the lid with 16 straight pieces and leaves the path for the caller to stroke. It
// uses the same curve as the lashes, so their roots sit on the line.
void lidPath(cairo_t* cr, double side) {
  for (int i = 0; i <= 16; ++i) {
    LidPoint p = upperLid(side, i / 16.0);
    if (i == 0) cairo_move_to(cr, p.x, p.y);
    else cairo_line_to(cr, p.x, p.y);
  }
}

// The table below names only what a style changes and takes the rest from these defaults. C++
// wants designated initialisers in declaration order, so moving a field here can break the rows
// there.
struct LashStyle {
  Color colour = palette::ink;
  double lid = 1.6;      // lid line width, in outlines
  int count = 3;         // lashes on each eye, towards the outer corner
  double length = 1.0;   // 1 is her own
  double spread = 0.45;  // how far along the lid the lashes reach, from the outer corner
  bool wing = false;     // a flick of liner past the outer corner
  bool lower = false;    // lashes under the eye too
  Color gem = Color::hex(0, 0);   // a tiny stone at the outer corner, if any alpha
  Color tips = Color::hex(0, 0);  // sparkles at the lash tips, if any alpha
};

// Item n uses row n - 1. If there were fewer rows than kItemsPerCategory, the missing ones would
// compile and draw with the plain defaults.
const LashStyle kLashStyles[kItemsPerCategory] = {
    {.colour = Color::hex(0x6b4436), .lid = 1.3, .count = 4, .length = 0.8},
    {.count = 5, .length = 1.55, .spread = 0.6},
    {.lid = 2.3, .count = 2, .wing = true},
    {.count = 4, .length = 1.2, .lower = true},
    {.lid = 2.0, .count = 8, .length = 1.45, .spread = 0.85},
    {.colour = Color::hex(0x1d6fb8), .count = 5, .length = 1.35, .spread = 0.6},
    {.colour = Color::hex(0x5b3a9a), .count = 4, .length = 1.2, .gem = palette::lavender},
    {.colour = Color::hex(0xc2306a), .count = 5, .length = 1.3, .spread = 0.6,
     .tips = palette::white},
    {.colour = Color::hex(0x3a2a50), .lid = 2.0, .count = 4, .length = 1.15, .wing = true,
     .tips = palette::sunshine},
    {.colour = Color::hex(0x147a7a), .count = 6, .length = 1.9, .spread = 0.75, .wing = true},
};

// Works through one eye at a time: the liner's wing, the lid line over it, the upper lashes, then
// the lower lashes and the stone. Sizes are in head units, and `w` is the usual outline that the
// style's line widths multiply.
void drawStyledLashes(cairo_t* cr, const Head& head, const LashStyle& s) {
  HeadSpace space(cr, head);
  double w = line(head);
  for (double side : {-1.0, 1.0}) {
    if (s.wing) {
      LidPoint end = upperLid(side, 1.0);
      LidPoint before = upperLid(side, 0.7);
      // The wing is a triangle from a point on the lid at t 0.7 to a tip 0.2 outside and 0.13
      // above the outer corner, and back to just below the corner. The lid line drawn next covers
      // where it joins.
      cairo_move_to(cr, before.x, before.y - 0.015);
      cairo_line_to(cr, end.x + side * 0.2, end.y - 0.13);
      cairo_line_to(cr, end.x, end.y + 0.02);
      cairo_close_path(cr);
      fillFlat(cr, s.colour);
    }
    lidPath(cr, side);
    strokeLine(cr, s.colour, w * s.lid);
    for (int i = 0; i < s.count; ++i) {
      // Lashes stand in the middle of equal steps over the outer `spread` of the lid. Five lashes
      // with spread 0.6 fall at t 0.46, 0.58, 0.70, 0.82 and 0.94, so none sits on the corner
      // itself.
      double t = s.count == 1 ? 0.9 : 1 - s.spread + s.spread * (i + 0.5) / s.count;
      LidPoint p = upperLid(side, t);
      // Lashes grow towards the outer corner: with s.length 1.55 they go from about 0.18 at t 0.46
      // to 0.22 at t 0.94.
      double length = 0.13 * s.length * (0.75 + 0.35 * t);
      // up and out, leaning further out towards the corner
      double ox = side * (0.25 + 0.9 * t), oy = -1.0;
      // The direction is brought to length 1, so that a lash leaning further out is not also
      // longer.
      double norm = std::hypot(ox, oy);
      ox /= norm;
      oy /= norm;
      cairo_move_to(cr, p.x, p.y);
      // The end point is lower than the second control point, 0.75 of the length against 1, which
      // bends the lash outwards at its tip.
      cairo_curve_to(cr, p.x + ox * length * 0.5, p.y + oy * length * 0.6,
                     p.x + ox * length + side * length * 0.25, p.y + oy * length,
                     p.x + ox * length * 1.2 + side * length * 0.35, p.y + oy * length * 0.75);
      strokeLine(cr, s.colour, w * 1.1);
      if (s.tips.a > 0) {
        // This repeats the end point of the curve above; if one changes, the other must follow or
        // the sparkle leaves the lash.
        sparkle(cr, p.x + ox * length * 1.2 + side * length * 0.35,
                p.y + oy * length * 0.75, 0.035, s.tips);
      }
    }
    if (s.lower) {
      // The three roots move outwards by 0.3 kEye.rx and upwards by 0.25 kEye.ry at a time,
      // following the lower rim to the outer corner. They are collected in one path and stroked
      // together after the loop.
      for (int i = 0; i < 3; ++i) {
        double x = side * (kEye.x + kEye.rx * (0.2 + i * 0.3));
        double y = kEye.y + kEye.ry * (0.95 - i * 0.25);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + side * 0.035, y + 0.06);
      }
      strokeLine(cr, s.colour, w * 0.9);
    }
    // The default stone has alpha 0, so a style without one skips this.
    if (s.gem.a > 0) {
      LidPoint end = upperLid(side, 0.95);
      starPath(cr, end.x + side * 0.05, end.y - 0.02, 0.055, 0.025, 4);
      fillShaded(cr, s.gem, w * 0.6);
    }
  }
}

// The colour stays on the lid: it is cleared out of the eye openings and fades towards the brow.
void lidShape(cairo_t* cr, double side, double reach) {
  // The shape is a crescent: its upper edge is pulled up to 2.1 to 2.3 kEye.ry and its lower edge
  // returns at 1.1 to 1.3. `reach` places the outer end in multiples of kEye.rx from the eye's
  // centre. The path is left for a fade or a clip to use.
  const double cx = side * kEye.x, y = kEye.y;
  cairo_move_to(cr, cx - side * kEye.rx, y + 0.02);
  cairo_curve_to(cr, cx - side * kEye.rx * 0.8, y - kEye.ry * 2.1, cx + side * kEye.rx * 0.9,
                 y - kEye.ry * 2.3, cx + side * kEye.rx * reach, y - 0.06);
  cairo_curve_to(cr, cx + side * kEye.rx * 0.8, y - kEye.ry * 1.1, cx - side * kEye.rx * 0.6,
                 y - kEye.ry * 1.3, cx - side * kEye.rx, y + 0.02);
  cairo_close_path(cr);
}

// Fills the current path, so lidShape has to come just before. The gradient starts near the eye at
// alpha 0.92 and thins to 0.25 at the top; beyond both ends cairo carries on the end colours.
void fadeUpwards(cairo_t* cr, Color low, Color high) {
  const double top = kEye.y - kEye.ry * 1.9, bottom = kEye.y - 0.05;
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, bottom, 0, top);
  cairo_pattern_add_color_stop_rgba(fade, 0, low.r, low.g, low.b, 0.92);
  cairo_pattern_add_color_stop_rgba(fade, 1, high.r, high.g, high.b, 0.25);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
}

// Like fadeUpwards it fills and uses up the current path, but blends sideways from the inner
// corner to beyond the outer one. `side` mirrors the gradient, so `inner` is next to the nose on
// both eyes.
void fadeOutwards(cairo_t* cr, double side, Color inner, Color outer) {
  double x0 = side * (kEye.x - kEye.rx), x1 = side * (kEye.x + kEye.rx * 1.3);
  cairo_pattern_t* fade = cairo_pattern_create_linear(x0, 0, x1, 0);
  cairo_pattern_add_color_stop_rgba(fade, 0, inner.r, inner.g, inner.b, 0.85);
  cairo_pattern_add_color_stop_rgba(fade, 1, outer.r, outer.g, outer.b, 0.9);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
}

// --- cheeks, lips and stickers ------------------------------------------------------------

constexpr double kCheekX = 0.62;
constexpr double kCheekY = 0.46;
// The sticker sits high on her left cheek (the picture's right), under the outer eye corner.
constexpr double kStickerX = 0.64;
constexpr double kStickerY = 0.42;

// Body and tail share one path, so a single fill colours both. The tail starts at 0.35 s, inside
// the body's right edge at 0.45 s, which leaves no gap between them.
void fishPath(cairo_t* cr, double x, double y, double s) {
  cairo_new_sub_path(cr);
  ellipsePath(cr, x - s * 0.1, y, s * 0.55, s * 0.36);
  cairo_move_to(cr, x + s * 0.35, y);
  cairo_line_to(cr, x + s * 0.8, y - s * 0.35);
  cairo_line_to(cr, x + s * 0.75, y + s * 0.38);
  cairo_close_path(cr);
}

void rainbow(cairo_t* cr, double x, double y, double s, double w) {
  const Color bands[] = {Color::hex(0xff6f8a), palette::sunshine, palette::seaweed, palette::sea};
  for (int i = 0; i < 4; ++i) {
    // The radii shrink by 0.22 s, the width of a band, so neighbouring bands touch: s, 0.78 s,
    // 0.56 s and 0.34 s.
    double r = s * (1 - i * 0.22);
    cairo_new_sub_path(cr);
    // With y growing downwards, the angles from pi to 2 pi trace the upper half. The new sub-path
    // before it keeps cairo from joining the arc to an earlier point by a line.
    cairo_arc(cr, x, y + s * 0.35, r, M_PI, 2 * M_PI);
    strokeCord(cr, bands[i], s * 0.22, w);
  }
}

void butterfly(cairo_t* cr, double x, double y, double s, double w) {
  for (double side : {-1.0, 1.0}) {
    ellipsePath(cr, x + side * s * 0.42, y - s * 0.25, s * 0.42, s * 0.34);
    fillShaded(cr, palette::lavender, w);
    ellipsePath(cr, x + side * s * 0.32, y + s * 0.3, s * 0.3, s * 0.25);
    fillShaded(cr, palette::coralPink, w);
    cairo_arc(cr, x + side * s * 0.45, y - s * 0.28, s * 0.12, 0, 2 * M_PI);
    fillFlat(cr, palette::white.withAlpha(0.8));
  }
  // The body goes last to cover the inner edges of the wings.
  ellipsePath(cr, x, y, s * 0.09, s * 0.45);
  fillShaded(cr, palette::violet, w);
}

// --- earrings -------------------------------------------------------------------------------

// Where an earring hangs: just under her fin ear.
constexpr double kLobeX = 1.03;
constexpr double kLobeY = 0.27;

void hook(cairo_t* cr, double x, double y0, double y1, double w) {
  cairo_move_to(cr, x, y0);
  cairo_line_to(cr, x, y1);
  strokeCord(cr, palette::gold, w * 1.3, w * 0.65);
}

// Most pendants are drawn after their hook, to cover its lower end. Numbers without a case of
// their own, 0 included, get the beads, so a caller who wants no earring must not call this.
void earring(cairo_t* cr, int n, double side, double w) {
  const double x = side * kLobeX, y = kLobeY;
  switch (n) {
    case 1:
      hook(cr, x, y, y + 0.08, w);
      drawPearl(cr, x, y + 0.16, 0.09, w);
      break;
    case 2:
      hook(cr, x, y, y + 0.08, w);
      starPath(cr, x, y + 0.19, 0.13, 0.06, 5);
      fillShaded(cr, palette::sunshine, w);
      break;
    case 3:
      hook(cr, x, y, y + 0.08, w);
      heartPath(cr, x, y + 0.19, 0.2);
      fillShaded(cr, Color::hex(0xff6f9a), w);
      break;
    case 4:
      hook(cr, x, y, y + 0.08, w);
      shellPath(cr, x, y + 0.18, 0.22);
      fillShaded(cr, palette::shellPink, w);
      break;
    case 5:  // a gold hoop
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y + 0.14, 0.13, 0, 2 * M_PI);
      strokeCord(cr, palette::gold, w * 1.7, w * 0.75);
      break;
    case 6:
      hook(cr, x, y, y + 0.34, w);
      starPath(cr, x, y + 0.44, 0.15, 0.065, 5, 12);
      fillShaded(cr, palette::coral, w);
      break;
    case 7:
      hook(cr, x, y, y + 0.06, w);
      dropPath(cr, x - 0.08, y + 0.05, 0.16, 0.24);
      fillShaded(cr, palette::sea, w);
      gloss(cr, x - 0.03, y + 0.2, 0.025, 0.05, 0.9);
      break;
    case 8:
      hook(cr, x, y, y + 0.08, w);
      drawCrescent(cr, x, y + 0.2, 0.12, palette::sunshine, w);
      break;
    case 9:  // a flower at the lobe with a pearl below
      drawFlower(cr, x, y + 0.06, 0.09, palette::lavender, w * 0.8);
      hook(cr, x, y + 0.14, y + 0.22, w);
      drawPearl(cr, x, y + 0.29, 0.075, w);
      break;
    default:  // three beads on a long drop
      hook(cr, x, y, y + 0.52, w);
      for (int i = 0; i < 3; ++i) {
        // The beads sit at 0.12, 0.30 and 0.48 below the lobe with radii 0.055, 0.07 and 0.085.
        // The cord ends at 0.52, hidden inside the last one.
        cairo_arc(cr, x, y + 0.12 + i * 0.18, 0.055 + i * 0.015, 0, 2 * M_PI);
        fillShaded(cr, i == 1 ? palette::mint : palette::berry, w * 0.8);
      }
      break;
  }
}

// --- stickers -------------------------------------------------------------------------------

void sticker(cairo_t* cr, int n, double w) {
  // `s` is the common size that the cases scale to suit their shape. As with the earrings, a
  // number without its own case draws the last design, so 0 is not an empty sticker.
  const double x = kStickerX, y = kStickerY, s = 0.15;
  switch (n) {
    case 1:
      starPath(cr, x, y, s, s * 0.45, 5, 10);
      fillShaded(cr, palette::sunshine, w);
      break;
    case 2:
      heartPath(cr, x, y, s * 1.7);
      fillShaded(cr, Color::hex(0xff5f8f), w);
      break;
    case 3:
      shellPath(cr, x, y, s * 1.8);
      fillShaded(cr, palette::shellPink, w);
      break;
    case 4:  // a starfish with its little bumps
      starPath(cr, x, y, s * 1.05, s * 0.5, 5, -8);
      fillShaded(cr, palette::coral, w);
      for (int i = 0; i < 5; ++i) {
        // Straight up is -90 degrees, and the starfish is turned by -8, so the first bump is at
        // -98 and the others follow 72 degrees apart, one along each arm.
        double a = (-98 + i * 72) * M_PI / 180;
        cairo_arc(cr, x + s * 0.5 * std::cos(a), y + s * 0.5 * std::sin(a), s * 0.07, 0,
                  2 * M_PI);
        fillFlat(cr, palette::white.withAlpha(0.8));
      }
      break;
    case 5:  // three pearls
      drawPearl(cr, x - s * 0.45, y + s * 0.2, s * 0.42, w);
      drawPearl(cr, x + s * 0.45, y + s * 0.2, s * 0.42, w);
      drawPearl(cr, x, y - s * 0.4, s * 0.42, w);
      break;
    case 6:
      fishPath(cr, x, y, s * 1.4);
      fillShaded(cr, Color::hex(0x4fb8f0), w);
      cairo_arc(cr, x - s * 0.5, y - s * 0.08, s * 0.1, 0, 2 * M_PI);
      fillFlat(cr, palette::ink);
      break;
    case 7: rainbow(cr, x, y, s * 1.1, w); break;
    case 8: butterfly(cr, x, y, s * 1.1, w); break;
    case 9: drawFlower(cr, x, y, s * 0.8, palette::coralPink, w); break;
    default:  // a moon and a star
      drawCrescent(cr, x, y, s * 0.95, palette::sunshine, w);
      starPath(cr, x + s * 0.75, y - s * 0.6, s * 0.35, s * 0.15, 5);
      fillShaded(cr, palette::sunshine, w * 0.8);
      break;
  }
}

}  // namespace

Color hairColour(int n) { return pick(kHair, n); }

Color hairShade(int n) {
  if (n <= 0 || n > kItemsPerCategory) return everydayLook().hairShade;
  return hairColour(n).darker(n == 4 ? 0.12 : 0.28);
}

void drawHairItem(cairo_t* cr, const Head& head, int n, Portrait portrait) {
  Color hair = hairColour(n), shade = hairShade(n);
  // The hair lies over her picture, so what hangs behind her is cut where she is.
  cairo_push_group(cr);
  // The back layer is drawn into a group, so that the clearing below erases only hair and not what
  // the caller has already painted.
  drawHairStyle(cr, head, n, hair, shade, HairLayer::Behind);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  // each outline on its own: overlapping outlines of opposite windings would cancel out
  using Outline = void (*)(cairo_t*, const Head&);
  for (Outline outline : {facePath, finEarsPath, torsoPath, armsPath}) {
    // In a close-up the arms are not cut out, so hair behind them stays.
    if (outline == armsPath && portrait == Portrait::CloseUp) continue;
    outline(cr, head);
    cairo_fill(cr);
  }
  // Ending the group also brings back the graphics state from before it, and with it the normal
  // operator; otherwise the paint below would clear instead of draw.
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  // The front layer comes after the cut, since it has to lie across the face.
  drawHairStyle(cr, head, n, hair, shade, HairLayer::Over);
}

void drawEyeColourItem(cairo_t* cr, const Head& head, int n) {
  // drawIrises places the head itself, so it runs before HeadSpace changes the units; afterwards
  // the head's position and size would count twice.
  drawIrises(cr, head, pick(kEyes, n));
  HeadSpace space(cr, head);
  for (double side : {-1.0, 1.0}) {
    // the highlight where drawIrises puts its round one
    double x = side * kEye.x - 0.055, y = kEye.y + 0.01 - 0.06;
    switch (n) {
      // These shapes are laid over the round highlight. Numbers without a case keep it as it is.
      case 2: case 10: starPath(cr, x, y, 0.075, 0.032, 4); fillFlat(cr, palette::white); break;
      case 4: heartPath(cr, x, y, 0.11); fillFlat(cr, palette::white); break;
      case 9: sparkle(cr, x + 0.09, y + 0.1, 0.06); break;
      default: break;
    }
  }
}

void drawBlushItem(cairo_t* cr, const Head& head, int n) {
  Color c = pick(kBlush, n);
  HeadSpace space(cr, head);
  double w = line(head) * 0.7;
  // Seeding with the item number gives an item the same glitter whenever it is drawn. The
  // generator is made outside the loop and runs on from one cheek to the other, so the two
  // scatters differ.
  Rng rng{static_cast<std::uint64_t>(n) * 7919};
  for (double side : {-1.0, 1.0}) {
    double x = side * kCheekX, y = kCheekY;
    switch (n) {
      case 3:
        softOval(cr, x, y, 0.2, 0.16, c.withAlpha(0.35));
        heartPath(cr, x, y + 0.01, 0.2);
        fillFlat(cr, c.withAlpha(0.75));
        break;
      case 4: softOval(cr, x, y, 0.3, 0.18, c.withAlpha(0.6)); break;
      case 5:
        softOval(cr, x, y, 0.22, 0.17, c.withAlpha(0.6));
        for (int i = 0; i < 4; ++i) {
          // Multiplying by `side` mirrors the freckles, while i % 2 alternates their height
          // between 0.04 above and 0.01 below the cheek's centre.
          cairo_arc(cr, x + side * (-0.08 + i * 0.055), y - 0.04 + (i % 2) * 0.05, 0.017, 0,
                    2 * M_PI);
          fillFlat(cr, Color::hex(0xc8785a, 0.8));
        }
        break;
      case 6:
        softOval(cr, x, y, 0.22, 0.14, c.withAlpha(0.4));
        for (int i = 0; i < 3; ++i) {
          double lx = x + (i - 1) * 0.08;
          cairo_move_to(cr, lx + 0.035, y - 0.06);
          cairo_line_to(cr, lx - 0.035, y + 0.06);
        }
        strokeLine(cr, c.darker(0.15), w * 1.3);
        break;
      case 7:
        for (int i = 0; i < 3; ++i) {
          // Neighbouring dots are about 0.128 apart and 0.11 across, so these translucent circles
          // do not overlap into darker patches.
          cairo_arc(cr, x + (i - 1) * 0.1, y + (i == 1 ? -0.05 : 0.03), 0.055, 0, 2 * M_PI);
          fillFlat(cr, c.withAlpha(0.65));
        }
        break;
      case 8:
        softOval(cr, x, y, 0.2, 0.16, c.withAlpha(0.35));
        starPath(cr, x, y, 0.13, 0.065, 5);
        fillFlat(cr, c.withAlpha(0.7));
        break;
      case 9:
        softOval(cr, x, y, 0.24, 0.18, c.withAlpha(0.6));
        sparkle(cr, x + side * 0.14, y - 0.1, 0.05);
        sparkle(cr, x - side * 0.1, y + 0.1, 0.035);
        break;
      case 10:
        softOval(cr, x, y, 0.24, 0.18, c.withAlpha(0.65));
        glitter(cr, rng, x, y, 0.17, 0.12, 12, 0.012, palette::white);
        break;
      // Items 1 and 2 both come here, as does any number without a case; 2 is only a little wider.
      default: softOval(cr, x, y, n == 2 ? 0.25 : 0.22, 0.17, c.withAlpha(0.65)); break;
    }
  }
}

void drawLashItem(cairo_t* cr, const Head& head, int n) {
  // Her own lashes serve for 0 and for numbers out of range, which also keeps n - 1 inside the
  // table.
  if (n <= 0 || n > kItemsPerCategory) {
    drawLashes(cr, head, palette::ink);
    return;
  }
  drawStyledLashes(cr, head, kLashStyles[n - 1]);
}

void drawEyeshadowItem(cairo_t* cr, const Head& head, int n) {
  Color c = pick(kShadow, n);
  HeadSpace space(cr, head);
  Rng rng{static_cast<std::uint64_t>(n) * 104729};
  cairo_save(cr);
  // everything but the eye openings
  cairo_rectangle(cr, -3, -3, 6, 6);
  // With the even-odd rule the eye openings become holes in the rectangle, whichever way their
  // outlines wind. It must be set before cairo_clip, which uses the rule then in force.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // The context is already in head units, so the path is asked for on a head at the origin of size
  // 1.
  eyeOpeningsPath(cr, Head{0, 0, 1});
  cairo_clip(cr);
  // The lid shapes need the winding rule: item 10 adds its shape to the path twice, and under
  // even-odd the two copies would cancel out.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (double side : {-1.0, 1.0}) {
    double reach = n == 6 ? 1.75 : 1.35;
    lidShape(cr, side, reach);
    switch (n) {
      case 7: fadeOutwards(cr, side, palette::lagoon, c); break;
      case 8: fadeOutwards(cr, side, palette::sunshine, c); break;
      case 10:
        withSaved(cr, [&] {
          lidShape(cr, side, reach);
          cairo_clip(cr);
          const Color bands[] = {palette::sea, palette::sunshine, c};
          for (int i = 0; i < 3; ++i) {
            // Bands are 0.11 high but 0.1 apart, so they overlap by 0.01 and show no seam. The
            // first spans 0.15 to 0.04 above kEye.y, the next 0.25 to 0.14.
            double top = kEye.y - 0.05 - (i + 1) * 0.1;
            cairo_rectangle(cr, -2, top, 4, 0.11);
            fillFlat(cr, bands[i].withAlpha(0.85));
          }
        });
        // Cairo does not keep the path in its saved state, so it is emptied here before the next
        // eye.
        cairo_new_path(cr);
        break;
      default: fadeUpwards(cr, c, n == 6 ? c.darker(0.2) : c); break;
    }
    double gx = side * (kEye.x + 0.05), gy = kEye.y - 0.2;
    if (n == 2 || n == 5 || n == 9) {
      // The clip still holds, so glints that fall on an eye opening are not seen.
      glitter(cr, rng, gx, gy, 0.22, 0.06, 10, 0.013,
              n == 5 ? palette::white : palette::white.withAlpha(0.9));
    }
  }
  // A cairo clip can only shrink, so restoring the saved state is what lifts it.
  cairo_restore(cr);
}

void drawLipsItem(cairo_t* cr, const Head& head, int n) {
  Color lips = pick(kLips, n);
  // The mouth goes first, in the head's own placement; the accents below are then laid over it in
  // head units.
  drawMouth(cr, head, lips, Expression::Normal);
  HeadSpace space(cr, head);
  Rng rng{static_cast<std::uint64_t>(n) * 31337};
  switch (n) {
    case 3: heartPath(cr, 0.07, 0.68, 0.07); fillFlat(cr, palette::white.withAlpha(0.9)); break;
    case 4: softOval(cr, 0, 0.67, 0.1, 0.04, palette::coralPink.withAlpha(0.8)); break;
    case 7: glitter(cr, rng, 0, 0.66, 0.16, 0.05, 12, 0.011, palette::white); break;
    case 10: sparkle(cr, 0.1, 0.68, 0.05); break;
    default: break;
  }
}

void drawStickerItem(cairo_t* cr, const Head& head, int n) {
  HeadSpace space(cr, head);
  sticker(cr, n, line(head) * 0.8);
}

void drawEarringItem(cairo_t* cr, const Head& head, int n) {
  HeadSpace space(cr, head);
  for (double side : {-1.0, 1.0}) earring(cr, n, side, line(head) * 0.8);
}

// Paints from back to front, so the order of the calls decides what covers what. Hair, eyes,
// lashes and lips are drawn even for 0, which gives her own.
void drawMadeUpHead(cairo_t* cr, const Head& head, const MakeupChoice& choice) {
  const MermaidLook& look = everydayLook();
  Color hair = hairColour(choice.hair), shade = hairShade(choice.hair);
  // Nothing is cut out of the back hair here, unlike in drawHairItem, because the body and face
  // are painted over it.
  drawHairStyle(cr, head, choice.hair, hair, shade, HairLayer::Behind);
  drawTorso(cr, head, look);
  drawShellTop(cr, head, look.top);
  drawFace(cr, head, look);
  drawNose(cr, head, look);
  drawBrows(cr, head, look.brows, Expression::Happy);
  drawEyeWhites(cr, head);
  drawEyeColourItem(cr, head, choice.eyes);
  // For these categories 0 means none, and the test is needed because the item functions would
  // still draw something for 0.
  if (choice.shadow) drawEyeshadowItem(cr, head, choice.shadow);
  if (choice.blush) drawBlushItem(cr, head, choice.blush);
  drawLashItem(cr, head, choice.lashes);
  if (choice.sticker) drawStickerItem(cr, head, choice.sticker);
  drawLipsItem(cr, head, choice.lips);
  // Front hair follows the makeup so that a fringe lies over it, and the earrings come last so
  // that locks do not hide them.
  drawHairStyle(cr, head, choice.hair, hair, shade, HairLayer::Over);
  if (choice.earrings) drawEarringItem(cr, head, choice.earrings);
}

}  // namespace assets
