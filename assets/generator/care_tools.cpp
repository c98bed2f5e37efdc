/*
 * Draws the tools and products of a beauty treatment, from brushes and swabs to jars, bottles and
 * a towel, each from a few anchor points and a size. Long tools are drawn through alongStick,
 * which turns the canvas so that they can be described upright, from the grip at the origin to the
 * tip at minus their length. Standing things are measured upwards from the middle of their base,
 * and others around their centre. Proportions are mostly fractions of the tool's size, while
 * outlineFor keeps line weights within a narrow band. Parts are painted from back to front, later
 * ones hiding the joints of earlier ones.
 */
#include "care_tools.h"

#include <algorithm>
#include <cmath>

#include "draw.h"

namespace assets {

namespace {

constexpr Color kRoseGold = Color::hex(0xf2b5a0);
constexpr Color kBristles = Color::hex(0xfbecd2);
// Slightly see-through, so a little of what lies beneath the eye patch still shows.
constexpr Color kGel = Color::hex(0xf9c2de, 0.93);

// 3.5% of the size, held between 2 and 4: a size of 80 gives 2.8, anything under about 57 gives 2
// and anything over about 114 gives 4.
double outlineFor(double size) { return std::clamp(size * 0.035, 2.0, 4.0); }

// Draws with the stick from `grip` to `tip` turned upright: the grip at the origin and the tip
// at (0, -length).
template <typename Draw>
void alongStick(cairo_t* cr, Point grip, Point tip, Draw draw) {
  // The arguments of atan2 are swapped and dy negated so that the angle is measured clockwise from
  // straight up. A tip straight above the grip gives 0; a tip 100 to the right gives atan2(100,
  // 0), a quarter turn, which carries (0, -100) to (100, 0). There is no scaling, so widths and
  // outlines keep the caller's units.
  double dx = tip.x - grip.x, dy = tip.y - grip.y;
  withSaved(cr, [&] {
    cairo_translate(cr, grip.x, grip.y);
    cairo_rotate(cr, std::atan2(dx, -dy));
    draw(std::hypot(dx, dy));
  });
}

// A rounded rod along the upright stick, from y `from` up to y `to` (both negative upwards).
void rod(cairo_t* cr, double from, double to, double width, Color color, double outline) {
  // `from` is the lower end and must be the larger y, since from - to is the height: from 0 to -58
  // gives a rectangle starting at -58 and 58 high. The round ends lie within that length.
  roundedRectPath(cr, -width / 2, to, width, from - to, width / 2);
  fillShaded(cr, color, outline);
}

// Spaces `count` lines evenly between the two ends, touching neither, because the span is divided
// by count + 1. Two ridges from -57 to -69 fall at -61 and -65. The lines are centred on x = 0 of
// the current coordinates and stop 1.5 short of each side, clear of the outline.
void ridges(cairo_t* cr, double from, double to, double width, int count, Color color) {
  for (int i = 1; i <= count; ++i) {
    double y = from + (to - from) * i / (count + 1);
    cairo_move_to(cr, -width / 2 + 1.5, y);
    cairo_line_to(cr, width / 2 - 1.5, y);
  }
  strokeLine(cr, color, 1.6);
}

void cottonBud(cairo_t* cr, double cx, double cy, double rx, double ry) {
  ellipsePath(cr, cx, cy, rx, ry);
  fillShaded(cr, palette::white, 2.5);
  for (int i = 0; i < 5; ++i) {
    // 1.26 is close to a fifth of a full turn, so the five tufts go once around the bud.
    double a = i * 1.26;
    cairo_arc(cr, cx + rx * 0.45 * std::cos(a), cy + ry * 0.5 * std::sin(a), rx * 0.22, 0,
              2 * M_PI);
    fillFlat(cr, Color::hex(0xeef2fb, 0.8));
  }
  gloss(cr, cx - rx * 0.3, cy - ry * 0.35, rx * 0.3, ry * 0.2, 0.8);
}

}  // namespace

void drawMaskBrush(cairo_t* cr, Point grip, Point tip, double width, Color mask) {
  alongStick(cr, grip, tip, [&](double length) {
    double line = outlineFor(width * 2);
    double handle = std::max(9.0, width * 0.34);
    rod(cr, 0, -length * 0.58, handle, palette::coralPink, line);
    rod(cr, -length * 0.04, -length * 0.16, handle, palette::white, line * 0.8);
    // the metal ferrule that holds the bristles
    roundedRectPath(cr, -handle * 0.7, -length * 0.7, handle * 1.4, length * 0.15, 3);
    fillShaded(cr, palette::steel, line);
    ridges(cr, -length * 0.57, -length * 0.69, handle * 1.4, 2, palette::steel.darker(0.25));
    // a flat fan of bristles, its end loaded with mask
    double fw = handle * 1.3;
    // Builds the fan's outline afresh for each of its three uses: the fill, the clip and the final
    // edge. The control points at 1.01 of the length pull the curve only to about 0.99, so the
    // bristles end just short of the tip.
    auto bristles = [&] {
      cairo_move_to(cr, -fw / 2, -length * 0.69);
      cairo_curve_to(cr, -fw / 2, -length * 0.8, -width / 2, -length * 0.84, -width / 2,
                     -length * 0.92);
      cairo_curve_to(cr, -width / 2, -length * 1.01, width / 2, -length * 1.01, width / 2,
                     -length * 0.92);
      cairo_curve_to(cr, width / 2, -length * 0.84, fw / 2, -length * 0.8, fw / 2,
                     -length * 0.69);
      cairo_close_path(cr);
    };
    bristles();
    fillShaded(cr, kBristles, 0);
    withSaved(cr, [&] {
      bristles();
      cairo_clip(cr);
      // The mask is a plain rectangle much wider than the fan, from 0.84 of the length outwards;
      // the clip trims it to the bristles' shape.
      cairo_rectangle(cr, -width, -length * 1.1, width * 2, length * 0.26);
      fillShaded(cr, mask, 0);
      for (int i = -3; i <= 3; ++i) {
        // Each hair starts close to the middle at the ferrule and ends further out, since `width`
        // is larger than fw, so the lines spread with the fan. They come after the mask and so
        // show through it.
        cairo_move_to(cr, i * fw * 0.12, -length * 0.7);
        cairo_line_to(cr, i * width * 0.13, -length * 0.97);
      }
      strokeLine(cr, kBristles.darker(0.18).withAlpha(0.7), 1.2);
    });
    // The edge is stroked once the clip is lifted. Inside the clip the outer half of the line
    // would be cut away, and if drawn earlier the mask would cover its inner half.
    bristles();
    cairo_set_line_width(cr, line);
    setColor(cr, palette::ink);
    cairo_stroke(cr);
    gloss(cr, -handle * 0.2, -length * 0.35, handle * 0.18, length * 0.16, 0.6);
  });
}

// `base` is the middle of the jar's bottom, and the height, lid included, is 0.72 of the width.
// The body starts at 0.22 of the height and the lid reaches down to 0.28, hiding the jar's rounded
// shoulders.
void drawMaskJar(cairo_t* cr, Point base, double width, Color mask, bool dotted) {
  double w = width, h = width * 0.72, line = outlineFor(width);
  double x = base.x - w / 2, top = base.y - h;
  // the glass jar shows the mask inside, with a label in front
  roundedRectPath(cr, x, top + h * 0.22, w, h * 0.78, w * 0.18);
  fillShaded(cr, mask, line);
  if (dotted) {
    for (int i = 0; i < 7; ++i) {
      // The dots cross the jar in a zigzag, at 0.50 and 0.78 of the height by turns. The label is
      // painted afterwards and covers those in the middle.
      cairo_arc(cr, x + w * (0.14 + 0.12 * i), top + h * (0.5 + 0.28 * (i % 2)), w * 0.035, 0,
                2 * M_PI);
      fillFlat(cr, palette::white.withAlpha(0.85));
    }
  }
  roundedRectPath(cr, x + w * 0.24, top + h * 0.46, w * 0.52, h * 0.34, w * 0.06);
  fillShaded(cr, palette::pearl, line * 0.7);
  // a leaf on the label
  cairo_move_to(cr, base.x - w * 0.1, top + h * 0.7);
  cairo_curve_to(cr, base.x - w * 0.08, top + h * 0.5, base.x + w * 0.1, top + h * 0.52,
                 base.x + w * 0.12, top + h * 0.56);
  cairo_curve_to(cr, base.x + w * 0.08, top + h * 0.72, base.x - w * 0.04, top + h * 0.72,
                 base.x - w * 0.1, top + h * 0.7);
  fillShaded(cr, palette::seaweed, line * 0.5);
  // the lid
  roundedRectPath(cr, x - w * 0.04, top, w * 1.08, h * 0.28, w * 0.08);
  fillShaded(cr, palette::lavender, line);
  gloss(cr, x + w * 0.2, top + h * 0.08, w * 0.16, h * 0.05, 0.7);
  gloss(cr, x + w * 0.12, top + h * 0.55, w * 0.05, h * 0.18, 0.6);
}

// Only the handle is turned to follow the line from grip to head. The head is drawn outside
// alongStick, so its face keeps the same slant at any handle angle, and it is painted last to
// cover the collar's end. The distance from grip to head must exceed 0.3 of the head's radius, or
// the handle's height would turn negative.
void drawHandShower(cairo_t* cr, Point grip, Point head, double headRadius) {
  double r = headRadius, line = outlineFor(r * 2.5);
  alongStick(cr, grip, head, [&](double length) {
    rod(cr, 0, -length + r * 0.3, r * 0.42, palette::pearl, line);
    ridges(cr, -length * 0.05, -length * 0.35, r * 0.42, 3, palette::shallowSea);
    rod(cr, -length + r * 1.25, -length + r * 0.55, r * 0.56, palette::shallowSea, line);
  });
  // the round head, seen from below at a slant, its sprinkler face turned down to the face
  ellipsePath(cr, head.x, head.y, r, r * 0.86);
  fillShaded(cr, palette::shallowSea, line);
  ellipsePath(cr, head.x, head.y + r * 0.12, r * 0.74, r * 0.6);
  fillShaded(cr, palette::foam, line * 0.6);
  for (int ring = 0; ring < 2; ++ring) {
    // Ring 0 has radius 0 and so needs just one hole; ring 1 spreads seven around it. The factor
    // 0.8 on the sine flattens the ring about as much as the face it sits on.
    int holes = ring == 0 ? 1 : 7;
    for (int i = 0; i < holes; ++i) {
      double a = i * 2 * M_PI / holes;
      double d = ring * r * 0.36;
      cairo_arc(cr, head.x + d * std::cos(a), head.y + r * 0.12 + d * 0.8 * std::sin(a),
                r * 0.07, 0, 2 * M_PI);
      fillFlat(cr, palette::sea);
    }
  }
  gloss(cr, head.x - r * 0.45, head.y - r * 0.5, r * 0.3, r * 0.14, 0.8);
}

// `turn` is in radians, clockwise, about the centre. Below, w and h are half the width and height,
// so the shapes run from about -w to w. Paint order carries the illusion of folding: fringe, lower
// half, shadow, then the folded half over them all.
void drawFoldedTowel(cairo_t* cr, Point centre, double width, double height, Color color,
                     Color stripe, double turn) {
  double line = outlineFor(width);
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_rotate(cr, turn);
  double w = width / 2, h = height / 2;
  // the towel folded in half over itself: its lower half, thick and soft, its fringed end
  // hanging out below, and the folded half laid over it with its rounded fold at the top
  auto lowerHalf = [&] {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -w * 0.92, -h * 0.1);
    cairo_curve_to(cr, -w * 1.02, h * 0.3, -w * 0.98, h * 0.62, -w * 0.86, h * 0.74);
    // Four shallow waves make the hem. Each spans 0.43 w, so together they lead from -0.86 w to
    // exactly 0.86 w, where the right side takes over.
    for (int i = 0; i < 4; ++i) {
      double x0 = -w * 0.86 + i * w * 0.43, x1 = x0 + w * 0.43;
      cairo_curve_to(cr, x0 + w * 0.12, h * 0.84, x1 - w * 0.12, h * 0.66, x1, h * 0.74);
    }
    cairo_curve_to(cr, w * 0.98, h * 0.62, w * 1.02, h * 0.3, w * 0.92, -h * 0.1);
    cairo_close_path(cr);
  };
  auto foldedHalf = [&] {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -w, -h * 0.55);
    cairo_curve_to(cr, -w, -h * 1.02, -w * 0.7, -h * 1.02, 0, -h * 1.0);
    cairo_curve_to(cr, w * 0.7, -h * 1.02, w, -h * 1.02, w, -h * 0.55);
    cairo_curve_to(cr, w * 1.04, -h * 0.1, w * 0.96, h * 0.2, w * 0.9, h * 0.34);
    cairo_curve_to(cr, w * 0.4, h * 0.46, -w * 0.4, h * 0.22, -w * 0.9, h * 0.36);
    cairo_curve_to(cr, -w * 0.98, h * 0.2, -w * 1.04, -h * 0.1, -w, -h * 0.55);
    cairo_close_path(cr);
  };
  // the fringe
  for (int i = 0; i < 10; ++i) {
    // Ten strands from -0.78 w to 0.78 w, with the sine making their ends uneven. The coloured
    // pass below repeats these formulas and must stay identical to them, because the ink is wider
    // by one outline on each side and forms the strands' edge.
    double x = -w * 0.78 + i * w * 0.173;
    double top = h * (0.7 + 0.06 * std::sin(i * 1.7));
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + w * 0.02, top + h * 0.24);
  }
  strokeLine(cr, palette::ink, std::max(3.0, w * 0.07) + line * 2);
  for (int i = 0; i < 10; ++i) {
    double x = -w * 0.78 + i * w * 0.173;
    double top = h * (0.7 + 0.06 * std::sin(i * 1.7));
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + w * 0.02, top + h * 0.24);
  }
  strokeLine(cr, color.mix(stripe, 0.35), std::max(3.0, w * 0.07));
  lowerHalf();
  fillShaded(cr, color.darker(0.06), line);
  withSaved(cr, [&] {
    lowerHalf();
    cairo_clip(cr);
    // The stripe is drawn wider than the towel and clipped to the lower half, so its ends follow
    // the curved sides.
    cairo_rectangle(cr, -w * 1.2, h * 0.5, w * 2.4, h * 0.09);
    fillFlat(cr, stripe.withAlpha(0.9));
  });
  // the shadow the folded half throws, then the folded half with its woven band and its loops
  withSaved(cr, [&] {
    // The shadow is the folded half's own outline moved down by a tenth of h; the towel painted
    // next leaves only its lower edge visible.
    cairo_translate(cr, 0, h * 0.1);
    foldedHalf();
    fillFlat(cr, palette::ink.withAlpha(0.16));
  });
  foldedHalf();
  fillShaded(cr, color, line);
  withSaved(cr, [&] {
    foldedHalf();
    cairo_clip(cr);
    // Two woven bands follow the slight wave of the fold's lower edge. They run out to 1.1 w on
    // both sides so that the clip, not the line's end, finishes them.
    for (double band : {-0.02, 0.12}) {
      cairo_move_to(cr, -w * 1.1, h * band);
      cairo_curve_to(cr, -w * 0.4, h * (band - 0.08), w * 0.4, h * (band + 0.06), w * 1.1,
                     h * (band - 0.02));
    }
    strokeLine(cr, stripe.withAlpha(0.9), h * 0.07);
    for (int row = 0; row < 4; ++row) {
      for (int i = 0; i < 9; ++i) {
        // Odd rows shift by 0.1 w, about half the 0.21 w step, so the loops sit like bricks. Each
        // arc covers the lower part of a small circle, and the new sub-path keeps cairo from
        // linking it to its neighbour.
        double lx = -w * 0.85 + i * w * 0.21 + (row % 2) * w * 0.1;
        double ly = -h * 0.82 + row * h * 0.19;
        cairo_new_sub_path(cr);
        cairo_arc(cr, lx, ly, w * 0.035, M_PI * 0.1, M_PI * 0.9);
      }
    }
    strokeLine(cr, color.darker(0.16).withAlpha(0.5), std::fmax(1.0, line * 0.4));
  });
  gloss(cr, -w * 0.35, -h * 0.72, w * 0.3, h * 0.1, 0.6);
  cairo_restore(cr);
}

// Built from the outside in, each smaller ellipse leaving a ring of the one before: dark skin, a
// pale green layer from 0.86 to 0.78 of the radius, then the flesh.
void drawCucumberSlice(cairo_t* cr, Point centre, double rx, double ry) {
  double line = outlineFor(rx * 2);
  ellipsePath(cr, centre.x, centre.y, rx, ry);
  fillShaded(cr, palette::seaweedDeep, line);
  ellipsePath(cr, centre.x, centre.y, rx * 0.86, ry * 0.86);
  fillFlat(cr, palette::seaweed.lighter(0.35));
  ellipsePath(cr, centre.x, centre.y, rx * 0.78, ry * 0.78);
  fillFlat(cr, Color::hex(0xe4f9d2));
  // the seeds, three pairs of pale green ones around the soft heart of the slice
  ellipsePath(cr, centre.x, centre.y, rx * 0.34, ry * 0.34);
  fillFlat(cr, Color::hex(0xc9efb0));
  for (int i = 0; i < 6; ++i) {
    // Six seeds, 60 degrees apart and starting at 30. Rotating by the same angle points each
    // seed's long axis away from the centre.
    double a = i * M_PI / 3 + M_PI / 6;
    withSaved(cr, [&] {
      cairo_translate(cr, centre.x + rx * 0.22 * std::cos(a), centre.y + ry * 0.22 * std::sin(a));
      cairo_rotate(cr, a);
      ellipsePath(cr, 0, 0, rx * 0.085, ry * 0.045);
      fillFlat(cr, Color::hex(0xeefadc));
    });
  }
  gloss(cr, centre.x - rx * 0.35, centre.y - ry * 0.4, rx * 0.3, ry * 0.14, 0.7);
}

// The ellipse is 0.4 times as high as it is wide, for a plate seen at a slant. The rim sits lower
// than the white well, which makes the near edge look thicker: at a width of 200 it is 7.2 lower.
void drawPlate(cairo_t* cr, Point centre, double width, Color rim) {
  double line = outlineFor(width * 0.6);
  double rx = width / 2, ry = width * 0.2;
  ellipsePath(cr, centre.x, centre.y + ry * 0.18, rx, ry);
  fillShaded(cr, rim, line);
  ellipsePath(cr, centre.x, centre.y, rx * 0.8, ry * 0.72);
  fillShaded(cr, palette::white, line * 0.6);
  gloss(cr, centre.x - rx * 0.45, centre.y - ry * 0.25, rx * 0.2, ry * 0.15, 0.7);
}

// `tip` is the centre of the working loop, so the loop reaches 13 past it. The steel shaft stops
// at the loop's near side and begins inside the handle, which is painted over it. The handle is 30
// thick up to a length of 150 and a fifth of the length beyond that.
void drawPimpleRemover(cairo_t* cr, Point grip, Point tip) {
  alongStick(cr, grip, tip, [&](double length) {
    double loop = 13, handle = std::max(30.0, length * 0.2);
    rod(cr, -length * 0.3, -length + loop, 14, palette::steel, 3);
    // a plump handle with a soft grip and a round end
    rod(cr, 4, -length * 0.55, handle, palette::lavender, 3.5);
    roundedRectPath(cr, -handle * 0.42, -length * 0.42, handle * 0.84, length * 0.26, handle * 0.35);
    fillShaded(cr, palette::violet, 2.5);
    ridges(cr, -length * 0.16, -length * 0.42, handle * 0.84, 4, palette::violet.darker(0.3));
    cairo_arc(cr, 0, 0, handle * 0.42, 0, 2 * M_PI);
    fillShaded(cr, palette::coralPink, 3);
    // the working loop
    cairo_arc(cr, 0, -length, loop, 0, 2 * M_PI);
    strokeLine(cr, palette::ink, 9);
    cairo_arc(cr, 0, -length, loop, 0, 2 * M_PI);
    strokeLine(cr, palette::steel, 4.5);
    gloss(cr, -handle * 0.18, -length * 0.3, handle * 0.12, length * 0.1, 0.7);
  });
}

// Thickness and buds have fixed sizes; only the stick grows with the distance, which must be more
// than 36 for the rod to have any height. The buds are painted last and hide the rod's ends. The
// far one is centred on `tip` and reaches 26 beyond it.
void drawCottonSwab(cairo_t* cr, Point grip, Point tip) {
  alongStick(cr, grip, tip, [&](double length) {
    rod(cr, -18, -length + 18, 18, palette::shellPink, 3);
    ridges(cr, -length * 0.3, -length * 0.62, 18, 3, palette::coralPink);
    cottonBud(cr, 0, -20, 19, 24);
    cottonBud(cr, 0, -length, 20, 26);
  });
}

// `side` is 1 or -1 and mirrors the patch, 1 putting its outer corner to the right. All distances
// are in units of the eye's half width: for side 1 the outer corner lies 1.18 to the right and the
// inner one 1.0 to the left. The first curve runs under the eye from outer to inner corner, and
// the other two return along the bottom.
void drawEyePatch(cairo_t* cr, Point eye, double eyeRx, double side) {
  double e = eyeRx;
  // its inner edge follows the lower rim of the eye; it is fullest under the eye's middle
  double outer = side, inner = -side;
  cairo_move_to(cr, eye.x + outer * 1.18 * e, eye.y + 0.1 * e);
  cairo_curve_to(cr, eye.x + outer * 0.8 * e, eye.y + 0.7 * e, eye.x + inner * 0.5 * e,
                 eye.y + 0.72 * e, eye.x + inner * 1.0 * e, eye.y + 0.26 * e);
  cairo_curve_to(cr, eye.x + inner * 1.08 * e, eye.y + 0.5 * e, eye.x + inner * 0.6 * e,
                 eye.y + 1.02 * e, eye.x, eye.y + 1.0 * e);
  cairo_curve_to(cr, eye.x + outer * 0.8 * e, eye.y + 0.98 * e, eye.x + outer * 1.3 * e,
                 eye.y + 0.5 * e, eye.x + outer * 1.18 * e, eye.y + 0.1 * e);
  cairo_close_path(cr);
  fillShaded(cr, kGel, outlineFor(e * 2));
  // a pearly sheen and a few specks of cream under the gel
  gloss(cr, eye.x + outer * 0.55 * e, eye.y + 0.62 * e, e * 0.3, e * 0.07, 0.9);
  for (int i = 0; i < 4; ++i) {
    // The specks are spread evenly from -0.48 to 0.48 of eyeRx, near the patch's lower edge. Their
    // radius is fixed and does not grow with the eye.
    cairo_arc(cr, eye.x + (i - 1.5) * 0.32 * e, eye.y + (0.84 - 0.03 * (i % 2)) * e, 1.8, 0,
              2 * M_PI);
    fillFlat(cr, palette::white.withAlpha(0.8));
  }
}

void drawTweezers(cairo_t* cr, Point grip, Point tip, bool closed) {
  alongStick(cr, grip, tip, [&](double length) {
    // Half of `open` plus 1.2 is how far each arm's tip stands from the middle line. At a length
    // of 100 the open tips are 12.4 apart; closed they are 3.4 apart, less than the 7 of the metal
    // stroke, so the arms meet.
    double open = closed ? 1.0 : length * 0.1;
    for (double side : {-1.0, 1.0}) {
      auto arm = [&] {
        cairo_move_to(cr, side * 2.0, -2);
        cairo_curve_to(cr, side * length * 0.09, -length * 0.35, side * (open + 4),
                       -length * 0.7, side * (open * 0.5 + 1.2), -length);
      };
      // Each arm gets its ink and its metal before the next is begun, so where they meet at the
      // grip the second arm lies over the first with its outline whole.
      arm();
      strokeLine(cr, palette::ink, 12);
      arm();
      strokeLine(cr, kRoseGold, 7);
    }
    // the grips, ribbed where the fingers press
    for (double side : {-1.0, 1.0}) {
      for (int i = 0; i < 3; ++i) {
        double y = -length * (0.3 + i * 0.06);
        double x = side * (length * 0.06 + 1.5);
        cairo_move_to(cr, x - 2.5, y);
        cairo_line_to(cr, x + 2.5, y);
      }
    }
    strokeLine(cr, kRoseGold.darker(0.35), 1.5);
    // A small cap over the grip end hides the place where the two arms start.
    roundedRectPath(cr, -5, -6, 10, 8, 3);
    fillShaded(cr, kRoseGold, 2.5);
  });
}

// The steamer stands upright over base.x, and only the height of `nozzle` is used. It must lie
// above `base`, since the difference sets every size. With h 200 the body measures are based on a
// width of 84.
void drawSteamer(cairo_t* cr, Point base, Point nozzle) {
  double h = base.y - nozzle.y, w = h * 0.42, line = outlineFor(w);
  double x = base.x;
  // the handle the finger holds, then the round water tank, then the spout
  roundedRectPath(cr, x - w * 0.17, base.y - h * 0.42, w * 0.34, h * 0.42, w * 0.12);
  fillShaded(cr, palette::pearl, line);
  ridges(cr, base.y - h * 0.05, base.y - h * 0.36, w * 0.34, 4, palette::sea.lighter(0.3));
  // The tank reaches from 0.36 to 0.76 of the height and covers the top of the handle, which ends
  // at 0.42. The spout starts at 0.72 and is painted later, so it overlaps the tank in turn.
  ellipsePath(cr, x, base.y - h * 0.56, w * 0.5, h * 0.2);
  fillShaded(cr, palette::sea, line);
  ellipsePath(cr, x, base.y - h * 0.56, w * 0.3, h * 0.1);
  fillShaded(cr, palette::lagoon, line * 0.6);
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, x - w * 0.1 + i * w * 0.1, base.y - h * 0.57 + (i % 2) * 4, w * 0.035, 0,
              2 * M_PI);
    fillFlat(cr, palette::white.withAlpha(0.8));
  }
  cairo_move_to(cr, x - w * 0.2, base.y - h * 0.72);
  cairo_line_to(cr, x - w * 0.1, nozzle.y + h * 0.03);
  cairo_line_to(cr, x + w * 0.1, nozzle.y + h * 0.03);
  cairo_line_to(cr, x + w * 0.2, base.y - h * 0.72);
  cairo_close_path(cr);
  fillShaded(cr, palette::pearl, line);
  // The mouth is centred on the spout's flat top edge and is wider than it, which turns the cut
  // end into a round opening just below the nozzle's height.
  ellipsePath(cr, x, nozzle.y + h * 0.03, w * 0.13, h * 0.025);
  fillShaded(cr, palette::sea, line * 0.7);
  gloss(cr, x - w * 0.22, base.y - h * 0.62, w * 0.12, h * 0.05, 0.8);
}

// `base` is the middle of the bottom edge. The picture on the front is a real strip from
// drawNoseStrip at 0.7 of the box's width, so a change to the strip's shape shows here too.
void drawNoseStripBox(cairo_t* cr, Point base, double width, double height) {
  double line = outlineFor(width);
  double x = base.x - width / 2, top = base.y - height;
  roundedRectPath(cr, x, top, width, height, width * 0.08);
  fillShaded(cr, palette::sunshine, line);
  roundedRectPath(cr, x + width * 0.06, top + height * 0.08, width * 0.88, height * 0.16,
                  width * 0.04);
  fillFlat(cr, palette::white.withAlpha(0.6));
  // the picture of a strip on its front
  drawNoseStrip(cr, {base.x, top + height * 0.58}, width * 0.7);
}

// w is half the width and h, 0.17 of the width, is the unit for heights. The outline starts at the
// top middle, goes down the left wing and comes back up the right one with the same numbers
// mirrored, so an edit to one half needs its twin. The wings bulge to about 1.03 w, slightly more
// than the width asked for.
void drawNoseStrip(cairo_t* cr, Point centre, double width) {
  double w = width / 2, h = width * 0.17, line = outlineFor(width * 0.6);
  // two round wings for the sides of the nose and a narrower waist over its ridge
  cairo_move_to(cr, centre.x, centre.y - h * 0.55);
  cairo_curve_to(cr, centre.x - w * 0.35, centre.y - h * 0.65, centre.x - w * 0.6,
                 centre.y - h * 1.5, centre.x - w * 0.88, centre.y - h * 0.95);
  cairo_curve_to(cr, centre.x - w * 1.08, centre.y - h * 0.5, centre.x - w * 1.08,
                 centre.y + h * 0.7, centre.x - w * 0.85, centre.y + h * 1.05);
  cairo_curve_to(cr, centre.x - w * 0.6, centre.y + h * 1.4, centre.x - w * 0.35,
                 centre.y + h * 0.6, centre.x, centre.y + h * 0.7);
  cairo_curve_to(cr, centre.x + w * 0.35, centre.y + h * 0.6, centre.x + w * 0.6,
                 centre.y + h * 1.4, centre.x + w * 0.85, centre.y + h * 1.05);
  cairo_curve_to(cr, centre.x + w * 1.08, centre.y + h * 0.7, centre.x + w * 1.08,
                 centre.y - h * 0.5, centre.x + w * 0.88, centre.y - h * 0.95);
  cairo_curve_to(cr, centre.x + w * 0.6, centre.y - h * 1.5, centre.x + w * 0.35,
                 centre.y - h * 0.65, centre.x, centre.y - h * 0.55);
  cairo_close_path(cr);
  fillShaded(cr, Color::hex(0xfff4e4), line);
  for (int i = -4; i <= 4; ++i) {
    for (int j = -1; j <= 1; ++j) {
      // Drops only the four corners of the 9 by 3 grid, where 4 + 1 exceeds 4. The 23 dots left
      // follow the rounded wings.
      if (std::abs(i) + std::abs(j) > 4) continue;
      cairo_arc(cr, centre.x + i * w * 0.2, centre.y + j * h * 0.5, 1.3, 0, 2 * M_PI);
      fillFlat(cr, palette::sandShade.withAlpha(0.8));
    }
  }
}

// The height from `base` to `nozzle` sets all sizes, so the nozzle must be the higher of the two.
// Its x decides how far the head reaches out sideways from the bottle.
void drawSprayBottle(cairo_t* cr, Point base, Point nozzle) {
  double h = base.y - nozzle.y, w = h * 0.5, line = outlineFor(w);
  double x = base.x;
  // the bottle
  roundedRectPath(cr, x - w * 0.4, base.y - h * 0.68, w * 0.8, h * 0.68, w * 0.2);
  fillShaded(cr, palette::shallowSea.withAlpha(0.95), line);
  roundedRectPath(cr, x - w * 0.28, base.y - h * 0.46, w * 0.56, h * 0.26, w * 0.06);
  fillShaded(cr, palette::white, line * 0.7);
  drawCucumberSlice(cr, {x, base.y - h * 0.33}, w * 0.12, w * 0.12);
  // the neck, the trigger head and its nozzle
  roundedRectPath(cr, x - w * 0.16, base.y - h * 0.8, w * 0.32, h * 0.14, w * 0.05);
  fillShaded(cr, palette::lavender, line);
  // The head runs up the left of the neck, out to the nozzle and back beneath it. This gives a
  // clean outline when nozzle.x is more than 0.26 w to the right of the bottle's middle, the side
  // on which the trigger hangs.
  cairo_move_to(cr, x - w * 0.3, base.y - h * 0.8);
  cairo_line_to(cr, x - w * 0.3, nozzle.y - h * 0.06);
  cairo_line_to(cr, nozzle.x - w * 0.06, nozzle.y - h * 0.06);
  cairo_line_to(cr, nozzle.x - w * 0.06, nozzle.y + h * 0.06);
  cairo_line_to(cr, x + w * 0.2, nozzle.y + h * 0.07);
  cairo_line_to(cr, x + w * 0.2, base.y - h * 0.8);
  cairo_close_path(cr);
  fillShaded(cr, palette::lavender, line);
  roundedRectPath(cr, nozzle.x - w * 0.1, nozzle.y - h * 0.045, w * 0.12, h * 0.09, 2);
  fillShaded(cr, palette::violet, line * 0.7);
  // the trigger under the head
  cairo_move_to(cr, x + w * 0.18, nozzle.y + h * 0.07);
  cairo_curve_to(cr, x + w * 0.42, nozzle.y + h * 0.1, x + w * 0.42, nozzle.y + h * 0.2,
                 x + w * 0.3, nozzle.y + h * 0.24);
  strokeLine(cr, palette::ink, 8);
  cairo_move_to(cr, x + w * 0.18, nozzle.y + h * 0.07);
  cairo_curve_to(cr, x + w * 0.42, nozzle.y + h * 0.1, x + w * 0.42, nozzle.y + h * 0.2,
                 x + w * 0.3, nozzle.y + h * 0.24);
  strokeLine(cr, palette::violet, 4);
  gloss(cr, x - w * 0.25, base.y - h * 0.55, w * 0.06, h * 0.12, 0.7);
}

// `height` runs from `base` to the top of the cork. The flask's centre is at 0.33 of it and its
// radius is 0.31, so it tops out at 0.64, just where the neck begins; the cork then covers the
// neck's upper end.
void drawGlowBottle(cairo_t* cr, Point base, double height) {
  double h = height, w = h * 0.62, line = outlineFor(w);
  double x = base.x;
  // a round flask of golden glow, with a cork and a sparkle
  cairo_arc(cr, x, base.y - h * 0.33, w * 0.5, 0, 2 * M_PI);
  fillShaded(cr, palette::sunshine, line);
  // The light's radius is 0.42 w against the flask's 0.5 w, so it stays off the outline.
  glow(cr, x, base.y - h * 0.33, w * 0.42, palette::white.withAlpha(0.55));
  roundedRectPath(cr, x - w * 0.16, base.y - h * 0.86, w * 0.32, h * 0.22, w * 0.06);
  fillShaded(cr, palette::sunshine.lighter(0.4), line);
  roundedRectPath(cr, x - w * 0.2, base.y - h, w * 0.4, h * 0.17, w * 0.07);
  fillShaded(cr, Color::hex(0xc98f5a), line);
  sparkle(cr, x + w * 0.12, base.y - h * 0.36, w * 0.2, palette::white);
  sparkle(cr, x - w * 0.2, base.y - h * 0.24, w * 0.1, palette::white);
  gloss(cr, x - w * 0.24, base.y - h * 0.46, w * 0.1, h * 0.08, 0.8);
}

// The body ends at 0.78 of the height, the neck spans 0.76 to 0.90, and the ball on top is centred
// at 0.94 with a radius of about 0.06, which brings the whole bottle to the height asked for.
void drawShineBottle(cairo_t* cr, Point base, double height) {
  double h = height, w = h * 0.46, line = outlineFor(w);
  double x = base.x;
  // a tall pearly bottle with a star on its front
  cairo_move_to(cr, x - w * 0.22, base.y - h * 0.78);
  cairo_curve_to(cr, x - w * 0.55, base.y - h * 0.62, x - w * 0.5, base.y - h * 0.1, x - w * 0.4,
                 base.y);
  cairo_line_to(cr, x + w * 0.4, base.y);
  cairo_curve_to(cr, x + w * 0.5, base.y - h * 0.1, x + w * 0.55, base.y - h * 0.62, x + w * 0.22,
                 base.y - h * 0.78);
  cairo_close_path(cr);
  fillShaded(cr, palette::lavender, line);
  starPath(cr, x, base.y - h * 0.38, w * 0.24, w * 0.11, 5);
  fillShaded(cr, palette::white, line * 0.6);
  roundedRectPath(cr, x - w * 0.14, base.y - h * 0.9, w * 0.28, h * 0.14, w * 0.05);
  fillShaded(cr, palette::shellPink, line);
  cairo_arc(cr, x, base.y - h * 0.94, w * 0.13, 0, 2 * M_PI);
  fillShaded(cr, palette::violet, line);
  gloss(cr, x - w * 0.28, base.y - h * 0.5, w * 0.07, h * 0.14, 0.8);
}

// An egg shape with its fullest part below the centre. The curves leave the top point level on
// both sides, so it is round and not peaked. The bottom only nears its control points and ends
// about 0.44 h below the centre, so a height of 100 draws about 94 tall.
void drawBlenderSponge(cairo_t* cr, Point centre, double height) {
  double h = height, w = h * 0.78, line = outlineFor(w);
  cairo_move_to(cr, centre.x, centre.y - h / 2);
  cairo_curve_to(cr, centre.x + w * 0.38, centre.y - h / 2, centre.x + w / 2, centre.y + h * 0.1,
                 centre.x + w * 0.45, centre.y + h * 0.25);
  cairo_curve_to(cr, centre.x + w * 0.35, centre.y + h / 2, centre.x - w * 0.35,
                 centre.y + h / 2, centre.x - w * 0.45, centre.y + h * 0.25);
  cairo_curve_to(cr, centre.x - w / 2, centre.y + h * 0.1, centre.x - w * 0.38, centre.y - h / 2,
                 centre.x, centre.y - h / 2);
  cairo_close_path(cr);
  fillShaded(cr, palette::sunshine, line);
  // The pores are placed by hand, as fractions of width and height from the centre, to look
  // irregular yet stay inside the outline at any size.
  for (auto [dx, dy] : {std::pair{-0.2, -0.05}, std::pair{0.15, 0.12}, std::pair{0.05, -0.25},
                        std::pair{-0.1, 0.28}, std::pair{0.25, -0.08}}) {
    cairo_arc(cr, centre.x + dx * w, centre.y + dy * h, w * 0.04, 0, 2 * M_PI);
    fillFlat(cr, palette::gold.withAlpha(0.7));
  }
  gloss(cr, centre.x - w * 0.18, centre.y - h * 0.22, w * 0.12, h * 0.12, 0.7);
}

// `radius` is a nominal size: the scallops carry the rim out to about 1.1 times it at the sides.
void drawPowderPuff(cairo_t* cr, Point centre, double radius) {
  double r = radius, line = outlineFor(r * 2);
  // a fluffy round puff with a satin ribbon across its back: its rim a ring of soft scallops
  const int scallops = 14;
  cairo_new_sub_path(cr);
  for (int i = 0; i < scallops; ++i) {
    // Each arc is the outward half of a small circle, from a quarter turn before its direction to
    // a quarter turn after. Cairo joins one arc to the next with a line, so the ring becomes one
    // closed shape. At a radius of 100 the scallops are 44 across and their centres about 40 apart
    // or less, so they overlap and leave no flat stretches between them.
    double a = (i + 0.5) * 2 * M_PI / scallops;
    cairo_arc(cr, centre.x + r * 0.9 * std::cos(a), centre.y + r * 0.82 * std::sin(a), r * 0.22,
              a - M_PI / 2, a + M_PI / 2);
  }
  cairo_close_path(cr);
  fillShaded(cr, palette::lavender.lighter(0.45), line);
  ellipsePath(cr, centre.x, centre.y, r * 0.62, r * 0.52);
  fillFlat(cr, palette::white.withAlpha(0.55));
  // The ribbon ends at 0.8 r, inside the scalloped rim, and the heart is painted over its middle
  // like a clasp.
  roundedRectPath(cr, centre.x - r * 0.8, centre.y - r * 0.16, r * 1.6, r * 0.32, r * 0.1);
  fillShaded(cr, palette::violet, line * 0.8);
  heartPath(cr, centre.x, centre.y, r * 0.38);
  fillShaded(cr, palette::shellPink, line * 0.6);
  gloss(cr, centre.x - r * 0.4, centre.y - r * 0.5, r * 0.22, r * 0.1, 0.7);
}

}  // namespace assets
