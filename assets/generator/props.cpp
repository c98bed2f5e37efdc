/*
 * Draws each prop as a stack of simple shapes, painted back to front so that later parts hide the
 * joints of earlier ones. drawProp moves the origin to the prop's centre, so coordinates are
 * fractions of the size `s` with y growing downwards: -0.45 * s is near the top of the box, 0.45 *
 * s near the bottom. The helpers bottle() and handle() rely on that origin. Most props take their
 * main colour from the caller and their trim from the palette.
 */
#include "props.h"

#include <algorithm>
#include <cmath>

#include "care_tools.h"
#include "draw.h"

namespace assets {

namespace {

// Outline width is 3.5% of the size within limits: a prop of 100 gets 3.5, one under about 71 gets
// 2.5 and one over about 129 gets 4.5.
double line(double size) { return std::clamp(size * 0.035, 2.5, 4.5); }

// `neck` is the height of the cap as a fraction of the size: 0.12 puts its top at -0.42 * s. The
// cap is made 0.02 * s taller than that, so it overlaps the part below and leaves no gap. The
// heart repeats the body colour on the white label.
void bottle(cairo_t* cr, double s, Color color, double neck) {
  roundedRectPath(cr, -0.3 * s, -0.15 * s, 0.6 * s, 0.62 * s, 0.14 * s);
  fillShaded(cr, color, line(s));
  roundedRectPath(cr, -0.12 * s, -0.3 * s, 0.24 * s, 0.18 * s, 0.04 * s);
  fillShaded(cr, color.darker(0.1), line(s));
  roundedRectPath(cr, -0.16 * s, -0.3 * s - neck * s, 0.32 * s, neck * s + 0.02 * s, 0.05 * s);
  fillShaded(cr, palette::lavender, line(s));
  roundedRectPath(cr, -0.2 * s, 0.02 * s, 0.4 * s, 0.25 * s, 0.06 * s);
  fillShaded(cr, palette::white, line(s) * 0.7);
  heartPath(cr, 0, 0.15 * s, 0.14 * s);
  fillFlat(cr, color);
  gloss(cr, -0.18 * s, 0.1 * s, 0.05 * s, 0.2 * s, 0.6);
}

// A round-ended bar with an outline, made by stroking one path twice: first in ink, wider by one
// outline on each side, then in colour. At s = 100 and w = 0.1 the ink is 17 wide and the colour
// 10. Endpoints and `w` are fractions of `s`.
void handle(cairo_t* cr, double s, double x0, double y0, double x1, double y1, double w,
            Color color) {
  cairo_move_to(cr, x0 * s, y0 * s);
  cairo_line_to(cr, x1 * s, y1 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, w * s + line(s) * 2);
  setColor(cr, palette::ink);
  // Preserving keeps the path for the colour stroke; the last stroke clears it, so the next shape
  // starts fresh.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, w * s);
  setColor(cr, color);
  cairo_stroke(cr);
}

}  // namespace

void drawProp(cairo_t* cr, Prop prop, double cx, double cy, double s, Color color) {
  // The save and the restore at the end confine the shifted origin, and the line cap and width set
  // by handle(), to this prop.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  double lw = line(s);
  switch (prop) {
    case Prop::Bottle: bottle(cr, s, color, 0.12); break;
    case Prop::ShampooBottle: bottle(cr, s, color, 0.1);
      // The bubbles climb to the left from the cap: x goes 0.25, 0.13, 0.01 while y rises by 0.05
      // each time.
      for (int i = 0; i < 3; ++i) bubble(cr, (0.25 - i * 0.12) * s, (-0.42 - i * 0.05) * s, 0.06 * s);
      break;
    case Prop::OilBottle:
      // Two mirrored curves start and end at the same top point, giving a drop shape whose tip the
      // neck then covers.
      cairo_move_to(cr, 0, -0.15 * s);
      cairo_curve_to(cr, 0.45 * s, 0, 0.4 * s, 0.45 * s, 0, 0.47 * s);
      cairo_curve_to(cr, -0.4 * s, 0.45 * s, -0.45 * s, 0, 0, -0.15 * s);
      fillShaded(cr, color, lw);
      roundedRectPath(cr, -0.08 * s, -0.42 * s, 0.16 * s, 0.3 * s, 0.04 * s);
      fillShaded(cr, palette::gold, lw);
      gloss(cr, -0.12 * s, 0.15 * s, 0.06 * s, 0.12 * s, 0.7);
      break;
    case Prop::Jar:
      roundedRectPath(cr, -0.4 * s, -0.1 * s, 0.8 * s, 0.5 * s, 0.16 * s);
      fillShaded(cr, color, lw);
      roundedRectPath(cr, -0.44 * s, -0.3 * s, 0.88 * s, 0.22 * s, 0.08 * s);
      fillShaded(cr, palette::lavender, lw);
      gloss(cr, -0.2 * s, 0.05 * s, 0.12 * s, 0.06 * s, 0.6);
      break;
    case Prop::Brush:
      // The handle goes first so the head, painted next, hides its upper end.
      handle(cr, s, 0.28, 0.45, -0.1, -0.05, 0.1, palette::coralPink);
      cairo_move_to(cr, -0.12 * s, -0.02 * s);
      cairo_curve_to(cr, -0.4 * s, -0.2 * s, -0.4 * s, -0.4 * s, -0.3 * s, -0.48 * s);
      cairo_curve_to(cr, -0.15 * s, -0.38 * s, -0.05 * s, -0.2 * s, 0.02 * s, -0.1 * s);
      cairo_close_path(cr);
      fillShaded(cr, color, lw);
      break;
    // the spa's slice and the towel of both care levels, at the size of a prop
    case Prop::Cucumber: drawCucumberSlice(cr, {0, 0}, 0.42 * s, 0.42 * s); break;
    case Prop::Towel: drawFoldedTowel(cr, {0, 0}, 0.84 * s, 0.62 * s, palette::pearl, color); break;
    case Prop::Box:
      roundedRectPath(cr, -0.42 * s, -0.25 * s, 0.84 * s, 0.6 * s, 0.08 * s);
      fillShaded(cr, color, lw);
      roundedRectPath(cr, -0.3 * s, -0.4 * s, 0.6 * s, 0.2 * s, 0.05 * s);
      fillShaded(cr, palette::white, lw);
      break;
    case Prop::Sponge:
      roundedRectPath(cr, -0.38 * s, -0.25 * s, 0.76 * s, 0.5 * s, 0.2 * s);
      fillShaded(cr, color, lw);
      for (auto [x, y] : {std::pair{-0.2, -0.08}, std::pair{0.1, 0.05}, std::pair{0.22, -0.12},
                          std::pair{-0.05, 0.12}}) {
        cairo_arc(cr, x * s, y * s, 0.04 * s, 0, 2 * M_PI);
        fillFlat(cr, color.darker(0.15));
      }
      break;
    case Prop::Comb:
      roundedRectPath(cr, -0.45 * s, -0.2 * s, 0.9 * s, 0.14 * s, 0.05 * s);
      fillShaded(cr, color, lw);
      // All teeth are gathered in one path and filled together. A step of 0.08 with teeth 0.045
      // wide leaves gaps of 0.035, and the last tooth ends at 0.425, inside the spine's edge at
      // 0.45. They start 0.01 above the spine's lower edge so no gap shows.
      for (int i = 0; i < 11; ++i) {
        cairo_rectangle(cr, (-0.42 + i * 0.08) * s, -0.07 * s, 0.045 * s, 0.28 * s);
      }
      fillShaded(cr, color, lw * 0.6);
      break;
    case Prop::Dryer:
      handle(cr, s, 0.05, 0.45, 0.02, 0.0, 0.16, color.darker(0.1));
      roundedRectPath(cr, -0.42 * s, -0.3 * s, 0.7 * s, 0.34 * s, 0.16 * s);
      fillShaded(cr, color, lw);
      ellipsePath(cr, 0.3 * s, -0.13 * s, 0.08 * s, 0.17 * s);
      fillShaded(cr, palette::white, lw);
      break;
    case Prop::Scissors:
      // Each pass draws one blade and its finger ring. The blade runs from its own side at the
      // bottom to the other side at the top (0.14 to -0.06 for the right one), so the two cross,
      // the second on top.
      for (double side : {-1.0, 1.0}) {
        handle(cr, s, side * 0.14, 0.1, -side * 0.06, -0.45, 0.07, palette::white);
        cairo_arc(cr, side * 0.2 * s, 0.3 * s, 0.13 * s, 0, 2 * M_PI);
        // Ink at 3.5 widths under colour at 2 leaves 0.75 of a width of ink showing inside and
        // outside the ring.
        strokeLine(cr, palette::ink, lw * 3.5);
        cairo_arc(cr, side * 0.2 * s, 0.3 * s, 0.13 * s, 0, 2 * M_PI);
        strokeLine(cr, color, lw * 2);
      }
      break;
    case Prop::Trimmer:
      // an electric clipper: a chunky body, a power button, a toothed blade on top
      roundedRectPath(cr, -0.17 * s, -0.33 * s, 0.34 * s, 0.8 * s, 0.15 * s);
      fillShaded(cr, color, lw);
      roundedRectPath(cr, -0.22 * s, -0.48 * s, 0.44 * s, 0.17 * s, 0.04 * s);
      fillShaded(cr, palette::steel, lw);
      // Seven marks from -0.18 to 0.18, centred on the blade and stroked as one path.
      for (int i = 0; i < 7; ++i) {
        cairo_move_to(cr, (-0.18 + i * 0.06) * s, -0.48 * s);
        cairo_line_to(cr, (-0.18 + i * 0.06) * s, -0.38 * s);
      }
      strokeLine(cr, palette::ink.withAlpha(0.6), lw * 0.7);
      cairo_arc(cr, 0, -0.08 * s, 0.06 * s, 0, 2 * M_PI);
      fillShaded(cr, palette::white, lw * 0.7);
      gloss(cr, -0.09 * s, 0.15 * s, 0.03 * s, 0.15 * s, 0.6);
      break;
    case Prop::Razor:
      // a safety razor: a ribbed handle under a wide head with its blade
      handle(cr, s, 0, 0.45, 0, -0.3, 0.1, color);
      // The ribs span the handle's coloured width of 0.1, from y = 0.05 down to 0.33. The head
      // comes after them and covers the handle's top.
      for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, -0.05 * s, (0.05 + i * 0.07) * s);
        cairo_line_to(cr, 0.05 * s, (0.05 + i * 0.07) * s);
      }
      strokeLine(cr, color.darker(0.3), lw * 0.6);
      roundedRectPath(cr, -0.34 * s, -0.47 * s, 0.68 * s, 0.18 * s, 0.06 * s);
      fillShaded(cr, color, lw);
      cairo_rectangle(cr, -0.3 * s, -0.41 * s, 0.6 * s, 0.05 * s);
      fillShaded(cr, palette::steel, lw * 0.6);
      break;
    // Three hair tools share one handle; only the part above it differs: two plates for the
    // straightener, a striped barrel for the curlers.
    case Prop::Straightener:
    case Prop::Curler:
    case Prop::SoftCurler:
      handle(cr, s, 0.0, 0.45, 0.0, 0.05, 0.16, color.darker(0.15));
      if (prop == Prop::Straightener) {
        for (double side : {-1.0, 1.0}) {
          // The x given is a left edge, so the two plates are not a plain change of sign: they
          // cover -0.14 to -0.02 and 0.02 to 0.14, with a slit of 0.04 between.
          roundedRectPath(cr, (side < 0 ? -0.14 : 0.02) * s, -0.48 * s, 0.12 * s, 0.55 * s,
                          0.05 * s);
          fillShaded(cr, color, lw);
        }
      } else {
        roundedRectPath(cr, -0.1 * s, -0.48 * s, 0.2 * s, 0.56 * s, 0.1 * s);
        fillShaded(cr, color, lw);
        int turns = prop == Prop::Curler ? 6 : 3;
        for (int i = 0; i < turns; ++i) {
          // The stripes share a length of 0.5 * s whatever their number: six are about 0.083
          // apart, three about 0.167. Each falls 0.05 from left to right, which makes it look
          // wound around the barrel.
          double y = (-0.42 + i * 0.5 / turns) * s;
          cairo_move_to(cr, -0.1 * s, y);
          cairo_line_to(cr, 0.1 * s, y + 0.05 * s);
        }
        strokeLine(cr, palette::white, lw);
      }
      break;
    case Prop::Lipstick:
      roundedRectPath(cr, -0.16 * s, 0.0, 0.32 * s, 0.45 * s, 0.05 * s);
      fillShaded(cr, palette::gold, lw);
      // The stick starts 0.02 below the top edge of its case so that they join, and its tip slants
      // from -0.3 on the left to -0.45 on the right.
      cairo_move_to(cr, -0.11 * s, 0.02 * s);
      cairo_line_to(cr, -0.11 * s, -0.3 * s);
      cairo_line_to(cr, 0.11 * s, -0.45 * s);
      cairo_line_to(cr, 0.11 * s, 0.02 * s);
      cairo_close_path(cr);
      fillShaded(cr, color, lw);
      break;
    case Prop::Palette:
      ellipsePath(cr, 0, 0, 0.45 * s, 0.34 * s);
      fillShaded(cr, palette::white, lw);
      // Four pans in a zigzag, even ones higher. The mix with lavender grows by a quarter per pan,
      // from 0 to 0.75.
      for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, (-0.22 + i * 0.15) * s, (i % 2 ? 0.08 : -0.08) * s, 0.09 * s, 0, 2 * M_PI);
        fillShaded(cr, color.mix(palette::lavender, i * 0.25), lw * 0.6);
      }
      break;
    case Prop::Mascara:
      handle(cr, s, 0.2, 0.45, -0.05, -0.05, 0.14, color);
      // The thin wand starts at the exact point where the tube ends, so move both together.
      handle(cr, s, -0.05, -0.05, -0.2, -0.42, 0.05, palette::ink);
      break;
    case Prop::Hanger:
      // The same triangle is laid down twice, wide in ink and then narrower in colour, leaving 0.7
      // of a width of ink on each side.
      cairo_move_to(cr, -0.45 * s, 0.3 * s);
      cairo_line_to(cr, 0, -0.05 * s);
      cairo_line_to(cr, 0.45 * s, 0.3 * s);
      cairo_close_path(cr);
      strokeLine(cr, palette::ink, lw * 3);
      cairo_move_to(cr, -0.45 * s, 0.3 * s);
      cairo_line_to(cr, 0, -0.05 * s);
      cairo_line_to(cr, 0.45 * s, 0.3 * s);
      cairo_close_path(cr);
      strokeLine(cr, color, lw * 1.6);
      // Three quarters of a circle: from the left over the top and the right to the bottom, where
      // it meets the peak of the triangle. The lower left stays open as the hook's mouth.
      cairo_arc(cr, 0, -0.18 * s, 0.1 * s, M_PI, 2.5 * M_PI);
      strokeLine(cr, palette::ink, lw * 1.6);
      break;
  }
  cairo_restore(cr);
}

}  // namespace assets
