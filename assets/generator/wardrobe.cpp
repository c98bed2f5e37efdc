/*
 * Draws what the mermaid can wear or hold, each item picked by number, and then the whole dressed
 * figure in layers. The draw functions at the end open a HeadSpace, turn the ink width into head
 * units and hand over to a routine in the unnamed namespace that chooses by item number. Path
 * helpers leave their path on the cairo context for the fill, stroke or clip that follows, so
 * those calls must stay in order. Layering matters too: a held stick looks gripped only because
 * drawDressedFigure paints the fingers after it.
 */
#include "wardrobe.h"

#include <cmath>

#include "draw.h"
#include "hair_styles.h"
#include "rng.h"
#include "stage.h"
#include "trinkets.h"

namespace assets {

namespace {

// Everything below draws in head units (see mermaid.h) inside a HeadSpace; the mermaid's own
// paths are then asked for on this unit head.
constexpr Head kUnitHead{0, 0, 1};

// Dividing by u cancels the scale of the head space, so a line drawn there keeps its intended
// thickness. With u 100 and an ink width of 3, w is 0.03.
double line(const Head& head) { return inkWidth(head) / head.u; }

// --- necklaces -------------------------------------------------------------------------------

// The necklace's curve from the sides of her neck, t 0 to 1 across, sagging by `sag`.
Point chainPoint(double t, double sag) {
  // These are the control points of the curve in chain. Change both together, or pearls placed
  // with chainPoint will leave the cord.
  const double px[] = {-0.24, -0.26, 0.26, 0.24};
  const double py[] = {1.3, 1.3 + sag, 1.3 + sag, 1.3};
  // The cubic Bezier weights, which add up to 1. At t 0.5 they are 0.125, 0.375, 0.375 and 0.125,
  // so the middle of the curve is at y 1.3 + 0.75 * sag.
  double u = 1 - t, b[] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
  Point p;
  for (int i = 0; i < 4; ++i) {
    p.x += b[i] * px[i];
    p.y += b[i] * py[i];
  }
  return p;
}

void chain(cairo_t* cr, double sag, Color colour, double width, double w) {
  cairo_move_to(cr, -0.24, 1.3);
  cairo_curve_to(cr, -0.26, 1.3 + sag, 0.26, 1.3 + sag, 0.24, 1.3);
  strokeCord(cr, colour, width, w);
}

// Each bead sits in the middle of its share of t, which keeps the end beads off the ends of the
// curve and the row symmetrical: with 11 beads t runs from 0.045 to 0.955 and the sixth bead is at
// 0.5. The colours repeat along the row, so colourCount must be at least 1 and no more than the
// array holds.
void beads(cairo_t* cr, double sag, int count, double r, const Color* colours, int colourCount,
           double w) {
  for (int i = 0; i < count; ++i) {
    Point p = chainPoint((i + 0.5) / count, sag);
    drawPearl(cr, p.x, p.y, r, w * 0.7, colours[i % colourCount]);
  }
}

// A number without a case of its own, 0 included, gets the drop necklace of the default branch, so
// a caller that wants a bare neck must not call this.
void necklace(cairo_t* cr, int n, double w) {
  const double sag = 0.55;
  // The lowest point of the chain, 1.3 + 0.75 * 0.55 = 1.7125. Pendants are placed from it and so
  // follow a change of sag.
  const double bottom = 1.3 + 0.75 * sag;
  switch (n) {
    case 1: {
      const Color pearls[] = {palette::pearl};
      beads(cr, sag, 11, 0.055, pearls, 1, w);
      break;
    }
    case 2:
      // The chain goes first so that the pendant is painted over its lowest point.
      chain(cr, sag, palette::gold, 0.03, w * 0.6);
      starPath(cr, 0, bottom + 0.1, 0.14, 0.06, 5);
      fillShaded(cr, palette::sunshine, w);
      break;
    case 3:
      chain(cr, sag, Color::hex(0xc9785a), 0.03, w * 0.6);
      shellPath(cr, 0, bottom + 0.1, 0.26);
      fillShaded(cr, palette::shellPink, w);
      break;
    case 4:
      chain(cr, sag, palette::gold, 0.03, w * 0.6);
      heartPath(cr, 0, bottom + 0.1, 0.26);
      fillShaded(cr, palette::gold, w);
      heartPath(cr, 0, bottom + 0.1, 0.12);
      fillFlat(cr, palette::berry);
      break;
    case 5:
      // A short band high on her neck with a curve of its own, so sag and bottom play no part. Its
      // middle is at y 1.21, and the gem is centred just below that.
      cairo_move_to(cr, -0.15, 1.15);
      cairo_curve_to(cr, -0.09, 1.23, 0.09, 1.23, 0.15, 1.15);
      strokeCord(cr, palette::violet, 0.08, w);
      drawGem(cr, 0, 1.27, 0.09, palette::lagoon, w * 0.8);
      break;
    case 6: {
      const Color pearls[] = {palette::pearl};
      const Color pinks[] = {palette::shellPink, palette::coralPink};
      // The two sags put the lowest points at y 1.54 and 1.765, which keeps the rows apart in the
      // middle.
      beads(cr, 0.32, 9, 0.05, pearls, 1, w);
      beads(cr, 0.62, 12, 0.05, pinks, 2, w);
      break;
    }
    case 7:
      chain(cr, sag, palette::seaweedDeep, 0.035, w * 0.6);
      starPath(cr, 0, bottom + 0.12, 0.17, 0.08, 5, 10);
      fillShaded(cr, palette::coral, w);
      break;
    case 8: {
      const Color corals[] = {palette::coral, palette::coralPink, palette::berry};
      beads(cr, 0.42, 10, 0.055, corals, 3, w);
      break;
    }
    case 9:
      chain(cr, sag, Color::hex(0xc0c8d8), 0.03, w * 0.6);
      drawCrescent(cr, 0, bottom + 0.12, 0.12, Color::hex(0xdfe6f2), w);
      break;
    default:
      chain(cr, sag, palette::gold, 0.035, w * 0.6);
      // The curve is at x -0.17, y 1.61 when t is 0.25, so this pearl hangs 0.05 below the chain;
      // the next one mirrors it at t 0.75.
      drawPearl(cr, -0.16, chainPoint(0.25, sag).y + 0.05, 0.045, w * 0.7);
      drawPearl(cr, 0.16, chainPoint(0.75, sag).y + 0.05, 0.045, w * 0.7);
      dropPath(cr, -0.09, bottom - 0.02, 0.18, 0.27);
      fillShaded(cr, palette::sea, w);
      gloss(cr, -0.03, bottom + 0.15, 0.025, 0.05, 0.9);
      break;
  }
}

// --- tops ------------------------------------------------------------------------------------

// Cloth worn on her body: `shape` adds its path and `pattern` decorates it; what falls outside her
// body or over her arms is cut away, and her outline is drawn again over the cloth's edge.
template <typename Shape, typename Pattern>
void worn(cairo_t* cr, Color colour, double w, Shape shape, Pattern pattern) {
  // The clips add up: first her torso, then all but her arms, and last the cloth itself for the
  // pattern. The shape is called twice, once to fill and once to clip, so it must do nothing but
  // add the same path each time. The restore at the end lifts all the clips.
  cairo_save(cr);
  torsoPath(cr, kUnitHead);
  cairo_clip(cr);
  // A rectangle larger than the figure is joined with the arms. Under the even-odd rule a point
  // inside an arm is enclosed twice and counts as outside, so the arms become holes in the clip.
  cairo_rectangle(cr, -5, -5, 10, 20);
  armsPath(cr, kUnitHead);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  // Back to cairo's default rule, so that the one chosen for the arms does not carry over to the
  // garment's own path.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  shape();
  fillShaded(cr, colour, w);
  shape();
  cairo_clip(cr);
  pattern();
  torsoPath(cr, kUnitHead);
  armsPath(cr, kUnitHead);
  // Twice the width, because the clip hides the half of each line that falls outside her torso or
  // inside her arms, leaving about w in view.
  strokeLine(cr, palette::ink, w * 2);
  cairo_restore(cr);
}

// For plain cloth: passes on a pattern that draws nothing.
template <typename Shape>
void worn(cairo_t* cr, Color colour, double w, Shape shape) {
  worn(cr, colour, w, shape, [] {});
}

// A band across her chest from `top` to `bottom`, its lower edge in `scallops` curves (0 straight).
void bandPath(cairo_t* cr, double top, double bottom, int scallops) {
  // The band runs out to 1.2 on both sides and leaves it to worn to cut it to her body, so use
  // this path only as a shape for worn.
  cairo_move_to(cr, -1.2, top + 0.05);
  cairo_curve_to(cr, -0.5, top - 0.05, 0.5, top - 0.05, 1.2, top + 0.05);
  cairo_line_to(cr, 1.2, bottom);
  if (scallops == 0) {
    cairo_curve_to(cr, 0.5, bottom + 0.06, -0.5, bottom + 0.06, -1.2, bottom);
  } else {
    for (int i = 0; i < scallops; ++i) {
      // The curves go from right to left, on from the corner the path has just reached. With 6
      // scallops the step is 0.3: the first ends at x 0.6 and the last at -0.9, and the line after
      // the loop closes the gap to -1.2.
      double x0 = 0.9 - i * 1.8 / scallops, x1 = x0 - 1.8 / scallops;
      cairo_curve_to(cr, x0 - 0.03, bottom + 0.12, x1 + 0.03, bottom + 0.12, x1, bottom);
    }
    cairo_line_to(cr, -1.2, bottom);
  }
  cairo_close_path(cr);
}

// Adds four separate lines to one path and strokes them together: a string from each side of her
// body to its cup and a strap from each cup towards her shoulder. Call it before drawing the cups,
// so that they are painted over the inner ends.
void strings(cairo_t* cr, double cupX, double y, Color colour, double w) {
  cairo_move_to(cr, -0.85, y);
  cairo_line_to(cr, -cupX, y);
  cairo_move_to(cr, cupX, y);
  cairo_line_to(cr, 0.85, y);
  cairo_move_to(cr, -cupX + 0.06, y - 0.1);
  cairo_line_to(cr, -0.5, 1.62);
  cairo_move_to(cr, cupX - 0.06, y - 0.1);
  cairo_line_to(cr, 0.5, 1.62);
  strokeCord(cr, colour, 0.035, w * 0.6);
}

void topItem(cairo_t* cr, int n, double w) {
  // Seeded from the item number alone, so the glitter of item 5, which is what uses it, falls in
  // the same places at each drawing.
  Rng rng{static_cast<std::uint64_t>(n) * 6151};
  switch (n) {
    case 1:
      strings(cr, 0.3, 2.08, palette::gold, w);
      for (double side : {-1.0, 1.0}) {
        starPath(cr, side * 0.36, 2.12, 0.34, 0.17, 5, side * 8);
        fillShaded(cr, palette::coral, w);
        cairo_arc(cr, side * 0.36, 2.12, 0.05, 0, 2 * M_PI);
        fillFlat(cr, palette::white.withAlpha(0.7));
      }
      break;
    case 2:
      worn(cr, palette::sea, w, [&] { bandPath(cr, 1.95, 2.36, 6); }, [&] {
        for (int i = 0; i < 9; ++i) {
          // The dots zigzag between y 2.12 for even i and 2.22 for odd i, with x from -0.6 to 0.6.
          cairo_arc(cr, -0.6 + i * 0.15, 2.12 + (i % 2) * 0.1, 0.025, 0, 2 * M_PI);
          fillFlat(cr, palette::white.withAlpha(0.85));
        }
      });
      break;
    case 3:
      worn(cr, palette::lavender, w, [&] {
        bandPath(cr, 1.92, 2.62, 0);
        for (double side : {-1.0, 1.0}) {
          cairo_move_to(cr, side * 0.38, 1.95);
          cairo_line_to(cr, side * 0.52, 1.55);
          cairo_line_to(cr, side * 0.66, 1.58);
          cairo_line_to(cr, side * 0.6, 1.98);
          cairo_close_path(cr);
        }
      });
      // The bow is drawn after worn has dropped its clips, so it is not cut at the cloth's edge.
      // The knot comes last, over both loops.
      for (double side : {-1.0, 1.0}) {
        ellipsePath(cr, side * 0.12, 2.0, 0.12, 0.07);
        fillShaded(cr, palette::violet, w);
      }
      cairo_arc(cr, 0, 2.0, 0.05, 0, 2 * M_PI);
      fillShaded(cr, palette::violet, w);
      break;
    case 4:
      strings(cr, 0.3, 2.02, palette::pearl, w);
      for (double side : {-1.0, 1.0}) {
        heartPath(cr, side * 0.34, 2.12, 0.6);
        fillShaded(cr, Color::hex(0xff6f9a), w);
        gloss(cr, side * 0.34 - 0.1, 2.02, 0.07, 0.04, 0.8);
      }
      break;
    case 5:
      worn(cr, palette::gold, w, [&] { bandPath(cr, 1.93, 2.45, 0); }, [&] {
        for (int i = 0; i < 26; ++i) {
          // Each speck takes two numbers, x and then y, so one more draw in this loop would move
          // the specks after it. Every third speck from the first, 9 of the 26, gets the sunshine
          // tint.
          double x = rng.range(-0.75, 0.75), y = rng.range(2.0, 2.4);
          cairo_arc(cr, x, y, 0.03, 0, 2 * M_PI);
          fillFlat(cr, (i % 3 ? palette::white : palette::sunshine.lighter(0.5)).withAlpha(0.9));
        }
      });
      break;
    case 6:
      worn(cr, palette::seaweed, w, [&] {
        // A sash from one shoulder down across her body; its far end runs on to x -1.1 and worn
        // trims it.
        cairo_move_to(cr, 0.35, 1.55);
        cairo_curve_to(cr, 0.6, 1.5, 0.9, 1.6, 1.0, 1.8);
        cairo_curve_to(cr, 0.7, 2.2, 0.2, 2.5, -1.1, 2.7);
        cairo_line_to(cr, -1.1, 2.15);
        cairo_curve_to(cr, -0.6, 2.05, 0.0, 1.95, 0.35, 1.55);
        cairo_close_path(cr);
      });
      for (int i = 0; i < 4; ++i) {
        // The leaves step down along the sash from (0.45, 1.95) to (-0.6, 2.43), drawn on top of
        // it and outside its clip.
        double x = 0.45 - i * 0.35, y = 1.95 + i * 0.16;
        ellipsePath(cr, x, y, 0.1, 0.05);
        fillShaded(cr, palette::mint, w * 0.7);
      }
      break;
    case 7:
      for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 4; ++i) {
          // Pearls take the place of strings as the strap, climbing outwards from (0.4, 1.88) to
          // (0.535, 1.61) on her right-hand side of the picture and mirrored on the other.
          drawPearl(cr, side * (0.4 + i * 0.045), 1.88 - i * 0.09, 0.04, w * 0.6);
        }
        ellipsePath(cr, side * 0.36, 2.14, 0.3, 0.24);
        fillShaded(cr, palette::mint, w);
        for (int i = -2; i <= 2; ++i) {
          // Five ribs open like a fan: 0.02 apart at the foot of the shell and 0.11 apart at its
          // top.
          cairo_move_to(cr, side * 0.36 + i * 0.02, 2.34);
          cairo_line_to(cr, side * 0.36 + i * 0.11, 1.96);
        }
        strokeLine(cr, palette::mint.darker(0.25), w * 0.6);
      }
      break;
    case 8:
      // The lower ruffle goes first. The upper one reaches below y 2.32 and so hides the lower
      // one's top edge at 2.15.
      worn(cr, palette::berry, w, [&] { bandPath(cr, 2.15, 2.6, 7); });
      worn(cr, palette::coralPink, w, [&] { bandPath(cr, 1.93, 2.32, 7); });
      break;
    case 9:
      strings(cr, 0.3, 2.08, palette::seaweedDeep, w);
      for (double side : {-1.0, 1.0}) drawFlower(cr, side * 0.36, 2.12, 0.34, palette::lavender, w);
      break;
    default:
      worn(cr, palette::violet, w, [&] { bandPath(cr, 1.93, 2.5, 0); }, [&] {
        for (int row = 0; row < 5; ++row) {
          // Odd rows shift by 0.09, half the spacing of 0.18, so each scale sits between two of
          // the row above.
          for (double x = -1.0 + (row % 2) * 0.09; x < 1.0; x += 0.18) {
            // Without a new sub-path cairo would join each arc to the end of the one before with a
            // straight line. The angles give the lower part of a circle, as y grows downwards.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, 1.98 + row * 0.11, 0.09, 0.1 * M_PI, 0.9 * M_PI);
          }
        }
        strokeLine(cr, palette::shallowSea.withAlpha(0.8), w * 0.8);
      });
      // A narrow gold trim, put on after the scales so that it covers their upper edge.
      worn(cr, palette::gold, w, [&] { bandPath(cr, 1.92, 1.99, 0); });
      break;
  }
}

// --- tails -----------------------------------------------------------------------------------

enum class Fin { Fan, Flowing, Split, Frilled };
// Chooses the branch in tailPattern. It has nothing to do with the template parameter of the same
// name in worn, which is a callable.
enum class Pattern { Scales, Stripes, Spots, Glitter, Stars };

// The tail's colour fades from a lighter body at the waist to tip at its end, so equal values
// still give a slight fade. The fin colour also serves for the frill at her waist, and shape is
// that of the fin, not of the tail.
struct TailDesign {
  Color body, tip, fin;
  Pattern pattern;
  Fin shape;
};

// Item n is entry n - 1, so moving a row changes which tail a saved or passed number draws.
const TailDesign kTails[kItemsPerCategory] = {
    {palette::coralPink, palette::coralPink, palette::lavender, Pattern::Scales, Fin::Fan},
    {palette::sea, palette::lagoon, palette::foam, Pattern::Scales, Fin::Flowing},
    {palette::lavender, palette::lavender, palette::violet, Pattern::Stripes, Fin::Split},
    {palette::seaweed, palette::seaweedDeep, palette::mint, Pattern::Scales, Fin::Frilled},
    {palette::gold, palette::sunshine, palette::sunshine, Pattern::Glitter, Fin::Fan},
    {palette::berry, palette::violet, palette::coralPink, Pattern::Stars, Fin::Flowing},
    {palette::shallowSea, palette::shallowSea, palette::coral, Pattern::Spots, Fin::Fan},
    {palette::violet, palette::deepSea, palette::lavender, Pattern::Stars, Fin::Split},
    {Color::hex(0xff8a4f), Color::hex(0xffb37a), palette::shellPink, Pattern::Spots,
     Fin::Frilled},
    {palette::mint, palette::sea, palette::coralPink, Pattern::Scales, Fin::Flowing},
};

// Each shape has to end at (-0.75, 10.35), 0.2 from the start, so that the closing line makes a
// narrow root. tailItem paints the tail's body after the fin, which lets the two join.
void finPath(cairo_t* cr, Fin shape) {
  cairo_move_to(cr, -0.95, 10.35);
  switch (shape) {
    case Fin::Fan:
      cairo_curve_to(cr, -1.6, 10.7, -2.3, 11.3, -2.55, 12.3);
      cairo_curve_to(cr, -2.1, 12.0, -1.6, 12.1, -1.2, 11.75);
      cairo_curve_to(cr, -0.8, 12.1, -0.3, 12.0, 0.15, 12.3);
      cairo_curve_to(cr, -0.05, 11.3, -0.35, 10.7, -0.75, 10.35);
      break;
    case Fin::Flowing:
      cairo_curve_to(cr, -1.8, 10.9, -2.6, 11.8, -2.9, 13.2);
      cairo_curve_to(cr, -2.5, 12.9, -2.2, 13.3, -1.8, 13.0);
      cairo_curve_to(cr, -1.5, 13.3, -1.2, 13.0, -1.0, 12.6);
      cairo_curve_to(cr, -0.7, 13.1, -0.3, 13.3, 0.1, 13.1);
      cairo_curve_to(cr, -0.05, 12.0, -0.3, 10.9, -0.75, 10.35);
      break;
    case Fin::Split:
      cairo_curve_to(cr, -1.5, 10.8, -2.4, 11.0, -2.8, 11.9);
      cairo_curve_to(cr, -2.2, 11.8, -1.6, 11.9, -1.05, 11.2);
      cairo_curve_to(cr, -0.8, 11.8, -0.5, 12.4, -0.2, 12.7);
      cairo_curve_to(cr, -0.2, 11.8, -0.4, 10.9, -0.75, 10.35);
      break;
    case Fin::Frilled: {
      cairo_curve_to(cr, -1.6, 10.7, -2.3, 11.3, -2.5, 12.1);
      const int scallops = 6;
      for (int i = 0; i < scallops; ++i) {
        // Six scallops of 2.6 / 6, about 0.43 each, run from x -2.5 to 0.1, where the last curve
        // takes over.
        double x0 = -2.5 + i * 2.6 / scallops, x1 = x0 + 2.6 / scallops;
        cairo_curve_to(cr, x0 + 0.05, 12.45, x1 - 0.05, 12.45, x1, 12.1);
      }
      cairo_curve_to(cr, -0.1, 11.3, -0.35, 10.7, -0.75, 10.35);
      break;
    }
  }
  cairo_close_path(cr);
}

// Marks are laid over a wide area without regard to the tail's edge, so the caller must have
// clipped to the body first. Spots and Glitter draw from rng; the other patterns are fixed.
void tailPattern(cairo_t* cr, const TailDesign& d, double w, Rng& rng) {
  Color mark = d.body.darker(0.3).withAlpha(0.55);
  switch (d.pattern) {
    case Pattern::Scales:
      for (int row = 0; row < 30; ++row) {
        // Rows are 0.25 apart and arcs have a radius of 0.15, so they overlap a little; the shift
        // of 0.15 in odd rows is half the spacing across.
        for (double x = -1.4 + (row % 2) * 0.15; x < 1.2; x += 0.3) {
          cairo_new_sub_path(cr);
          cairo_arc(cr, x, 3.5 + row * 0.25, 0.15, 0.15 * M_PI, 0.85 * M_PI);
        }
      }
      strokeLine(cr, mark, w * 0.6);
      break;
    case Pattern::Stripes:
      for (int i = 0; i < 9; ++i) {
        double y = 4.0 + i * 0.75;
        cairo_move_to(cr, -1.6, y + 0.25);
        cairo_curve_to(cr, -0.8, y - 0.1, 0.2, y - 0.1, 1.2, y + 0.2);
      }
      // The width is given in head units and not through w, because a stripe is part of the
      // pattern and should not change with the ink.
      strokeLine(cr, palette::violet.withAlpha(0.6), 0.14);
      break;
    case Pattern::Spots:
      for (int i = 0; i < 22; ++i) {
        double y = rng.range(3.6, 10.3);
        // The middle of the spread drifts left by 0.2 over the length of the tail. At y 6.95,
        // halfway, it starts from -1.0, so x falls between -1.35 and -0.45. This needs y to be
        // drawn first.
        double x = -0.9 + (y - 3.6) / 6.7 * -0.2 + rng.range(-0.35, 0.55);
        cairo_arc(cr, x, y, rng.range(0.06, 0.13), 0, 2 * M_PI);
        fillFlat(cr, palette::white.withAlpha(0.75));
      }
      break;
    case Pattern::Glitter:
      for (int i = 0; i < 40; ++i) {
        double y = rng.range(3.5, 10.4), x = rng.range(-1.3, 0.9);
        // Every fifth mark is a sparkle, which makes 8 sparkles and 32 dots.
        if (i % 5 == 0) {
          sparkle(cr, x, y, 0.12);
        } else {
          cairo_arc(cr, x, y, 0.035, 0, 2 * M_PI);
          fillFlat(cr, palette::white.withAlpha(0.85));
        }
      }
      break;
    case Pattern::Stars:
      for (int i = 0; i < 12; ++i) {
        // Three columns in turn, 0.3 apart, slide left as y grows. For i = 4, y is 6.04 and the
        // middle column gives x = -0.55 - 2.24 * 0.06, about -0.68.
        double y = 3.8 + i * 0.56, x = -0.55 + (i % 3 - 1) * 0.3 - (y - 3.8) * 0.06;
        starPath(cr, x, y, 0.12, 0.05, 5, i * 20);
        fillFlat(cr, palette::sunshine.withAlpha(0.9));
      }
      break;
  }
}

void tailItem(cairo_t* cr, int n, double w) {
  // There is no check here: n must be from 1 to kItemsPerCategory, which drawTailItem makes sure
  // of.
  const TailDesign& d = kTails[n - 1];
  Rng rng{static_cast<std::uint64_t>(n) * 2749};
  finPath(cr, d.shape);
  fillShaded(cr, d.fin, w);
  // Four rays spread from one point at the root to x -2.0, -1.25, -0.5 and 0.25. They are the same
  // for all fin shapes, so check them when a fin's outline changes.
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, -0.88, 10.6);
    cairo_curve_to(cr, -1.0 - i * 0.3, 11.0, -1.3 - i * 0.4, 11.5, -2.0 + i * 0.75, 12.0);
  }
  strokeLine(cr, d.fin.darker(0.22).withAlpha(0.8), w * 0.7);
  tailBodyPath(cr, kUnitHead);
  // The fade runs down the tail in head units, from her waist at y 3.2 to the end at 10.6.
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 3.2, 0, 10.6);
  Color top = d.body.lighter(0.15), bottom = d.tip;
  cairo_pattern_add_color_stop_rgb(fade, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(fade, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, fade);
  // Keeps the path, so the ink stroke below can follow the same edge.
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this gives up only the one from its
  // creation; leaving it out would leak a pattern per tail.
  cairo_pattern_destroy(fade);
  setColor(cr, palette::ink);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
  withSaved(cr, [&] {
    // The stroke has used up the path, so the body is traced again for the clip. The saved state
    // ends the clip before the frill, which reaches beyond the body's edge.
    tailBodyPath(cr, kUnitHead);
    cairo_clip(cr);
    tailPattern(cr, d, w, rng);
    gloss(cr, -0.45, 5.5, 0.12, 1.4, 0.45);
  });
  // the frill where the tail meets her waist
  cairo_move_to(cr, -0.85, 3.2);
  // Six curves of 0.283 take the hem from x -0.85 to about 0.85; the straight closing line is the
  // top of the frill.
  for (int i = 0; i < 6; ++i) {
    double x0 = -0.85 + i * 0.283, x1 = x0 + 0.283;
    cairo_curve_to(cr, x0 + 0.05, 3.55, x1 - 0.05, 3.55, x1, 3.2);
  }
  cairo_close_path(cr);
  fillShaded(cr, d.fin, w);
}

// --- hand items ------------------------------------------------------------------------------

// Her raised fist and her wrist; what she holds rises from the fist, leaning out.
constexpr double kFistX = -0.32, kFistY = 3.0;
// The centre for all bracelets and their charms, so moving it moves them together.
constexpr double kWristX = -0.54, kWristY = 3.02;
constexpr double kLeanX = -0.39, kLeanY = -0.92;  // the unit direction of a held stick

// The direction has a length of about 1, so t is a distance in head units from the fist, and a
// negative t lies below it. At 0.98 the point is about (-0.70, 2.10).
Point alongStick(double t) { return {kFistX + kLeanX * t, kFistY + kLeanY * t}; }

// Callers start from a negative distance, so the stick passes through the fist and shows beneath
// it.
void stick(cairo_t* cr, double from, double to, double width, Color colour, double w) {
  Point a = alongStick(from), b = alongStick(to);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  strokeCord(cr, colour, width, w);
}

// A bubble of radius `r` head units; the bubble is drawn in pixels, `u` to a head unit.
void headBubble(cairo_t* cr, double x, double y, double r, double u) {
  withSaved(cr, [&] {
    // The move must come before the scale, since x and y are in head units. With u 100, a radius
    // of 0.14 becomes 14 inside the scaled space and 0.14 of a head again on her.
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1 / u, 1 / u);
    bubble(cr, 0, 0, r * u);
  });
}

// The held half: it lies over her palm and under her fingers.
void heldItem(cairo_t* cr, int n, double w, double u) {
  // Items 2, 5 and 9 have no case because they are bracelets with nothing held; 0 and unknown
  // numbers draw nothing here either.
  switch (n) {
    case 1: {
      stick(cr, -0.3, 0.85, 0.06, palette::shellPink, w);
      Point top = alongStick(0.98);
      starPath(cr, top.x, top.y, 0.26, 0.11, 5, -20);
      fillShaded(cr, palette::sunshine, w);
      sparkle(cr, top.x - 0.3, top.y - 0.15, 0.08);
      sparkle(cr, top.x + 0.22, top.y - 0.28, 0.06);
      break;
    }
    case 3: {
      stick(cr, -0.25, 0.55, 0.08, palette::gold, w);
      // The disc's centre is 0.82 along and its radius is 0.3, so it begins at 0.52 and covers the
      // stick's end at 0.55.
      Point top = alongStick(0.82);
      cairo_arc(cr, top.x, top.y, 0.3, 0, 2 * M_PI);
      fillShaded(cr, palette::coralPink, w);
      cairo_arc(cr, top.x, top.y, 0.21, 0, 2 * M_PI);
      fillShaded(cr, palette::lagoon, w * 0.7);
      gloss(cr, top.x - 0.07, top.y - 0.08, 0.08, 0.05, 0.95);
      break;
    }
    case 4: {
      stick(cr, -0.3, 0.8, 0.045, palette::seaweedDeep, w);
      Point leaf = alongStick(0.45);
      ellipsePath(cr, leaf.x + 0.14, leaf.y, 0.14, 0.06);
      fillShaded(cr, palette::seaweed, w * 0.8);
      Point top = alongStick(0.95);
      drawFlower(cr, top.x, top.y, 0.3, palette::coralPink, w);
      break;
    }
    case 6: {
      stick(cr, -0.35, 1.0, 0.06, palette::gold, w);
      Point base = alongStick(0.95);
      withSaved(cr, [&] {
        cairo_translate(cr, base.x, base.y);
        // A quarter turn on top of the lean makes "up" in the turned space point along the stick,
        // so the prongs can be drawn as if it stood upright.
        cairo_rotate(cr, std::atan2(kLeanY, kLeanX) + M_PI / 2);
        cairo_move_to(cr, -0.2, -0.2);
        cairo_curve_to(cr, -0.18, 0.05, 0.18, 0.05, 0.2, -0.2);
        for (double dx : {-0.2, 0.0, 0.2}) {
          cairo_move_to(cr, dx * 0.8, -0.02);
          cairo_line_to(cr, dx, -0.42);
        }
      });
      // cairo keeps a path when the saved state is restored, so the prongs drawn in the turned
      // space are still there to be stroked.
      strokeCord(cr, palette::gold, 0.055, w);
      break;
    }
    case 7: {
      stick(cr, -0.3, 0.7, 0.05, palette::lavender, w);
      Point top = alongStick(0.9);
      // The wide ink ring goes first and the lavender ring over its middle, which leaves an edge
      // of w on both sides.
      for (bool ink : {true, false}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, top.x, top.y, 0.18, 0, 2 * M_PI);
        strokeLine(cr, ink ? palette::ink : palette::lavender, ink ? 0.07 + 2 * w : 0.07);
      }
      headBubble(cr, top.x - 0.3, top.y - 0.35, 0.14, u);
      headBubble(cr, top.x + 0.12, top.y - 0.55, 0.09, u);
      break;
    }
    case 8: {
      stick(cr, -0.25, 0.45, 0.07, palette::pearl, w);
      Point hinge = alongStick(0.45);
      double lean = std::atan2(kLeanY, kLeanX);
      cairo_move_to(cr, hinge.x, hinge.y);
      // The sector opens 0.85 radians to each side of the stick's direction. Its ribs stay inside,
      // at most 3 * 0.24 = 0.72 radians out and 0.55 long against a radius of 0.6.
      cairo_arc(cr, hinge.x, hinge.y, 0.6, lean - 0.85, lean + 0.85);
      cairo_close_path(cr);
      fillShaded(cr, palette::shellPink, w);
      for (int i = -3; i <= 3; ++i) {
        double a = lean + i * 0.24;
        cairo_move_to(cr, hinge.x, hinge.y);
        cairo_line_to(cr, hinge.x + 0.55 * std::cos(a), hinge.y + 0.55 * std::sin(a));
      }
      strokeLine(cr, palette::coralPink.darker(0.2), w * 0.7);
      break;
    }
    case 10: {
      stick(cr, -0.3, 0.75, 0.06, palette::gold, w);
      Point top = alongStick(0.75);
      withSaved(cr, [&] {
        // Turned like the prongs of item 6: the crystal's foot is at the stick's end and its point
        // is 0.5 further along.
        cairo_translate(cr, top.x, top.y);
        cairo_rotate(cr, std::atan2(kLeanY, kLeanX) + M_PI / 2);
        cairo_move_to(cr, 0, -0.5);
        cairo_line_to(cr, 0.12, -0.3);
        cairo_line_to(cr, 0.1, -0.02);
        cairo_line_to(cr, -0.1, -0.02);
        cairo_line_to(cr, -0.12, -0.3);
        cairo_close_path(cr);
        fillShaded(cr, palette::violet, w);
        cairo_move_to(cr, 0, -0.5);
        cairo_line_to(cr, 0, -0.02);
        strokeLine(cr, palette::lavender.withAlpha(0.8), w * 0.7);
        // The collar comes last, to cover the join between crystal and stick.
        ellipsePath(cr, 0, 0, 0.14, 0.05);
        fillShaded(cr, palette::gold, w);
      });
      sparkle(cr, top.x - 0.3, top.y - 0.4, 0.08);
      break;
    }
    default: break;
  }
}

// A bracelet seen from the front: a band round her wrist, bowed the way the wrist turns. The
// front half shows all of it; of the far side only what peeks out beside her arm.
void braceletBand(cairo_t* cr, bool front, double width, Color colour, double w) {
  // The radii of the half ellipse that makes the bracelet look round. pearlsRound and item 7
  // repeat them as 0.17 and 0.07, so change them all together.
  const double ry = 0.17, rx = 0.07;
  withSaved(cr, [&] {
    if (!front) {
      // For the far half only, the arms are cut out of the clip with the even-odd rule, as in
      // worn, so the band shows beside her arm and not across it.
      cairo_rectangle(cr, -5, -5, 10, 20);
      armsPath(cr, kUnitHead);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      cairo_clip(cr);
    }
    double side = front ? 1 : -1;
    // the path outlives the squashed space it is drawn in; it is filled in head units
    withSaved(cr, [&] {
      // One edge of the band: a half ellipse moved by half the width, bowed right for the front
      // and left for the back.
      cairo_translate(cr, kWristX + side * width / 2, kWristY);
      cairo_scale(cr, rx, ry);
      cairo_new_sub_path(cr);
      if (front) cairo_arc(cr, 0, 0, 1, -0.5 * M_PI, 0.5 * M_PI);
      else cairo_arc(cr, 0, 0, 1, 0.5 * M_PI, 1.5 * M_PI);
    });
    withSaved(cr, [&] {
      // The other edge, traced backwards so that the two join into one closed outline. At a width
      // of 0.08 the edges are 0.04 to either side of the wrist.
      cairo_translate(cr, kWristX - side * width / 2, kWristY);
      cairo_scale(cr, rx, ry);
      if (front) cairo_arc_negative(cr, 0, 0, 1, 0.5 * M_PI, -0.5 * M_PI);
      else cairo_arc_negative(cr, 0, 0, 1, 1.5 * M_PI, 0.5 * M_PI);
    });
    cairo_close_path(cr);
    fillShaded(cr, colour.darker(front ? 0 : 0.2), w);
  });
}

// Spaces the pearls over the front half of the wrist, half a step in from its ends: five pearls
// are at -72, -36, 0, 36 and 72 degrees. dx moves the row along the arm.
void pearlsRound(cairo_t* cr, double dx, int count, double r, Color colour, double w) {
  for (int i = 0; i < count; ++i) {
    double a = -0.5 * M_PI + M_PI * (i + 0.5) / count;
    drawPearl(cr, kWristX + dx + 0.07 * std::cos(a), kWristY + 0.17 * std::sin(a), r, w * 0.6,
              colour);
  }
}

void bracelet(cairo_t* cr, int n, bool front, double w) {
  struct Band {
    Color colour;
    double width;
  };
  // wide enough to show on her wrist at the wardrobe's size
  const Band bands[] = {{palette::gold, 0.075},     {palette::coralPink, 0.09},
                        {palette::pearl, 0.07},      {palette::gold, 0.06},
                        {palette::seaweed, 0.09},    {palette::gold, 0.08},
                        {palette::gold, 0.14},       {palette::lavender, 0.065},
                        {palette::coral, 0.1},       {Color::hex(0xc8d0e0), 0.08},
                        {palette::gold, 0.13}};
  // The table has entries 0 to 10, and a number outside it uses entry 0, so she always gets at
  // least a plain gold band.
  const Band& band = bands[n < 0 || n > 10 ? 0 : n];
  braceletBand(cr, front, band.width, band.colour, w);
  // Charms and pearls belong to the near half; drawing them with the back as well would put them
  // under her hand and show them twice.
  if (!front) return;
  switch (n) {
    case 2:
      pearlsRound(cr, -0.03, 5, 0.04, palette::pearl, w);
      pearlsRound(cr, 0.05, 5, 0.035, palette::shellPink, w);
      break;
    case 5:
      heartPath(cr, kWristX + 0.03, kWristY + 0.28, 0.16);
      fillShaded(cr, Color::hex(0xff6f9a), w * 0.8);
      break;
    case 7: {
      const Color colours[] = {palette::coral, palette::sunshine, palette::sea, palette::mint};
      // Four colours for five pearls, so the last repeats the first.
      for (int i = 0; i < 5; ++i) {
        double a = -0.5 * M_PI + M_PI * (i + 0.5) / 5;
        drawPearl(cr, kWristX + 0.07 * std::cos(a), kWristY + 0.17 * std::sin(a), 0.04, w * 0.6,
              colours[i % 4]);
      }
      break;
    }
    case 8:
      // Both curves share their start and end and bow to opposite sides, so together they form a
      // loop.
      for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, kWristX + 0.06, kWristY + 0.02);
        cairo_curve_to(cr, kWristX + 0.1, kWristY + side * 0.12, kWristX + 0.18,
                       kWristY + 0.2 + side * 0.05, kWristX + 0.14, kWristY + 0.28);
        strokeCord(cr, palette::coral, 0.035, w * 0.6);
      }
      break;
    case 9:
      starPath(cr, kWristX + 0.04, kWristY + 0.3, 0.12, 0.05, 5, 10);
      fillShaded(cr, palette::coral, w * 0.8);
      break;
    case 10:
      drawGem(cr, kWristX + 0.06, kWristY, 0.07, palette::violet, w * 0.7);
      break;
    default: break;
  }
}

// --- crowns ----------------------------------------------------------------------------------

// The band of a tiara across the top of her head, from one temple to the other.
void crownBand(cairo_t* cr, Color colour, double width, double w) {
  // The middle of this curve is at y -1.24. Item 5 in crown works out points on the same curve, so
  // its numbers must follow any change here.
  cairo_move_to(cr, -0.8, -1.0);
  cairo_curve_to(cr, -0.42, -1.32, 0.42, -1.32, 0.8, -1.0);
  strokeCord(cr, colour, width, w);
}

// A crown's pointed outline above the band: `tips` are the points' heights, left to right.
void spikes(cairo_t* cr, const double* tips, int count, double spread, Color colour, double w) {
  double bandY = -1.22;
  // The tips are y positions, not lengths, so a smaller number is a taller point: -1.85 rises
  // above -1.6.
  cairo_move_to(cr, -spread, bandY + 0.1);
  for (int i = 0; i < count; ++i) {
    // Each point stands in the middle of an equal share of the width, with valleys where shares
    // meet. Five tips with a spread of 0.62 have shares of 0.248, so the first tip is at x -0.496
    // and the first valley at -0.372.
    double x = -spread + (i + 0.5) * 2 * spread / count;
    double valley = -spread + i * 2 * spread / count;
    if (i > 0) cairo_line_to(cr, valley, bandY - 0.08);
    cairo_line_to(cr, x, tips[i]);
  }
  cairo_line_to(cr, spread, bandY + 0.1);
  cairo_curve_to(cr, spread * 0.5, bandY, -spread * 0.5, bandY, -spread, bandY + 0.1);
  cairo_close_path(cr);
  fillShaded(cr, colour, w);
}

// Unknown numbers and 0 fall to the hearts of the default branch, so the caller decides whether
// she wears a crown at all.
void crown(cairo_t* cr, int n, double w) {
  switch (n) {
    case 1: {
      const double tips[] = {-1.45, -1.6, -1.85, -1.6, -1.45};
      spikes(cr, tips, 5, 0.62, palette::gold, w);
      drawGem(cr, 0, -1.42, 0.1, palette::coralPink, w * 0.8);
      for (double x : {-0.38, 0.38}) {
        cairo_arc(cr, x, -1.33, 0.045, 0, 2 * M_PI);
        fillShaded(cr, palette::sea, w * 0.6);
      }
      break;
    }
    case 2:
      crownBand(cr, palette::pearl, 0.08, w);
      for (double side : {-1.0, 1.0}) {
        shellPath(cr, side * 0.42, -1.37, 0.34);
        fillShaded(cr, palette::shellPink, w);
      }
      shellPath(cr, 0, -1.55, 0.58);
      fillShaded(cr, palette::coralPink, w);
      break;
    case 3:
      crownBand(cr, palette::coral, 0.1, w);
      starPath(cr, 0.45, -1.38, 0.26, 0.12, 5, 15);
      fillShaded(cr, palette::sunshine, w);
      break;
    case 4:
      crownBand(cr, Color::hex(0xdfe6f2), 0.05, w);
      for (int arch = 0; arch < 3; ++arch) {
        double cx = (arch - 1) * 0.4, top = arch == 1 ? -1.75 : -1.55;
        for (int i = 0; i < 5; ++i) {
          double t = i / 4.0;
          double x = cx - 0.18 + 0.36 * t;
          // Half a sine wave lifts each arch from -1.28 at its feet to top in the middle. In the
          // centre arch the second pearl has t 0.25 and lands at x -0.09, y about -1.61.
          double y = -1.28 + (top + 1.28) * std::sin(t * M_PI);
          drawPearl(cr, x, y, 0.05, w * 0.6);
        }
      }
      drawPearl(cr, 0, -1.86, 0.07, w * 0.7);
      break;
    case 5: {
      crownBand(cr, palette::seaweed, 0.06, w);
      const Color flowers[] = {palette::coralPink, palette::sunshine, palette::lavender};
      for (int i = 0; i < 7; ++i) {
        double t = i / 6.0, u = 1 - t;
        // This is the Bezier curve of crownBand written out, so the flowers follow the band. In y
        // the two middle terms share the control height -1.32 and shorten to 3 * u * t, because u
        // + t is 1.
        double x = -0.8 * u * u * u - 0.42 * 3 * u * u * t + 0.42 * 3 * u * t * t + 0.8 * t * t * t;
        double y = -1.0 * (u * u * u + t * t * t) - 1.32 * 3 * u * t;
        drawFlower(cr, x, y - 0.04, 0.15, flowers[i % 3], w * 0.7);
      }
      break;
    }
    case 6: {
      crownBand(cr, palette::coral, 0.08, w);
      for (int i = 0; i < 5; ++i) {
        // Heights are 0.32, 0.45, 0.6, 0.45 and 0.32, tallest in the middle. The side twigs point
        // left on the first two branches and right on the others.
        double x = -0.5 + i * 0.25, height = i == 2 ? 0.6 : (i % 2 ? 0.45 : 0.32);
        cairo_move_to(cr, x, -1.22);
        cairo_line_to(cr, x, -1.22 - height);
        cairo_move_to(cr, x, -1.22 - height * 0.5);
        cairo_line_to(cr, x + (i < 2 ? -0.1 : 0.1), -1.22 - height * 0.8);
        strokeCord(cr, palette::coral, 0.06, w);
      }
      break;
    }
    case 7: {
      const double tips[] = {-1.7, -1.95, -1.7};
      spikes(cr, tips, 3, 0.5, palette::gold, w);
      const Color gems[] = {palette::berry, palette::sea, palette::mint};
      for (int i = 0; i < 3; ++i) {
        // The spacing of 0.33 matches the tips that spikes makes from three points over a spread
        // of 0.5, and the middle gem is raised by 0.12 for the taller tip.
        cairo_arc(cr, (i - 1) * 0.33, -1.45 - (i == 1 ? 0.12 : 0), 0.07, 0, 2 * M_PI);
        fillShaded(cr, gems[i], w * 0.7);
      }
      break;
    }
    case 8:
      crownBand(cr, palette::lavender, 0.09, w);
      for (int i = 0; i < 5; ++i) {
        double x = -0.56 + i * 0.28;
        // The sine follows the rise of the band: the outer shells have y about -1.23 and the
        // middle one -1.37, before the further 0.06.
        double y = -1.12 - 0.2 * std::sin((i + 0.5) / 5 * M_PI) - 0.05;
        shellPath(cr, x, y - 0.06, 0.2);
        fillShaded(cr, i % 2 ? palette::pearl : palette::shellPink, w * 0.7);
      }
      break;
    case 9:
      crownBand(cr, Color::hex(0xdfe6f2), 0.045, w);
      drawCrescent(cr, 0, -1.46, 0.16, Color::hex(0xe8eefa), w);
      sparkle(cr, -0.3, -1.48, 0.07);
      sparkle(cr, 0.32, -1.52, 0.06);
      break;
    default:
      crownBand(cr, palette::gold, 0.05, w);
      heartPath(cr, 0, -1.5, 0.34);
      fillShaded(cr, palette::berry, w);
      for (double side : {-1.0, 1.0}) {
        heartPath(cr, side * 0.36, -1.38, 0.22);
        fillShaded(cr, palette::coralPink, w);
      }
      break;
  }
}

}  // namespace

// Does not check n: 0 would draw the default necklace, so test for "none" before calling.
void drawNecklace(cairo_t* cr, const Head& head, int n) {
  HeadSpace space(cr, head);
  necklace(cr, n, line(head));
}

void drawTopItem(cairo_t* cr, const Head& head, int n) {
  // Without a chosen top she wears her everyday one. This comes before the head space is opened,
  // as drawShellTop is given the head itself.
  if (n <= 0 || n > kItemsPerCategory) {
    drawShellTop(cr, head, everydayLook().top);
    return;
  }
  HeadSpace space(cr, head);
  topItem(cr, n, line(head));
}

void drawTailItem(cairo_t* cr, const Head& head, int n) {
  // The same fallback as for tops; it also keeps tailItem from reading outside kTails.
  if (n <= 0 || n > kItemsPerCategory) {
    const MermaidLook& look = everydayLook();
    drawTail(cr, head, look.tail, look.tailShade, look.fin);
    return;
  }
  HeadSpace space(cr, head);
  tailItem(cr, n, line(head));
}

// Must be called twice for a figure, with Back before her fingers are drawn and Front after them.
// Back draws the far side of the bracelet and the held item, Front the near side with its charms.
void drawHandItem(cairo_t* cr, const Head& head, int n, HandHalf half) {
  HeadSpace space(cr, head);
  double w = line(head);
  if (half == HandHalf::Back) {
    bracelet(cr, n, false, w);
    heldItem(cr, n, w, head.u);
  } else {
    bracelet(cr, n, true, w);
  }
}

void drawCrown(cairo_t* cr, const Head& head, int n) {
  HeadSpace space(cr, head);
  crown(cr, n, line(head));
}

void drawDressedFigure(cairo_t* cr, const Head& head, const WardrobeChoice& wardrobe,
                       const MakeupChoice& makeup) {
  const MermaidLook& look = everydayLook();
  Color hair = hairColour(makeup.hair), shade = hairShade(makeup.hair);
  // Hair is drawn in two passes: this one lies under her whole body, and the one further down
  // falls over face, clothes and necklace.
  drawHairStyle(cr, head, makeup.hair, hair, shade, HairLayer::Behind);
  drawTorso(cr, head, look);
  drawArms(cr, head, look);
  drawFace(cr, head, look);
  drawNose(cr, head, look);
  drawBrows(cr, head, look.brows, Expression::Happy);
  drawEyeWhites(cr, head);
  drawEyeColourItem(cr, head, makeup.eyes);
  // After the torso, so the frill covers the waist. The top must also wait for torso and arms,
  // since worn inks their outline again over the cloth.
  drawTailItem(cr, head, wardrobe.tail);
  drawTopItem(cr, head, wardrobe.top);
  drawLipsItem(cr, head, makeup.lips);
  // For shadow, necklace, blush, sticker, earrings and crown 0 means none and the call is skipped.
  // The other choices are passed on even when 0.
  if (makeup.shadow) drawEyeshadowItem(cr, head, makeup.shadow);
  if (wardrobe.necklace) drawNecklace(cr, head, wardrobe.necklace);
  drawLashItem(cr, head, makeup.lashes);
  if (makeup.blush) drawBlushItem(cr, head, makeup.blush);
  if (makeup.sticker) drawStickerItem(cr, head, makeup.sticker);
  // The hand's first half lies under the held item and its second half, drawn near the end, closes
  // over it.
  drawHand(cr, head, look, false);
  drawHandItem(cr, head, wardrobe.hand, HandHalf::Back);
  drawHairStyle(cr, head, makeup.hair, hair, shade, HairLayer::Over);
  // Earrings and crown come after the upper hair, which would otherwise cover them.
  if (makeup.earrings) drawEarringItem(cr, head, makeup.earrings);
  if (wardrobe.crown) drawCrown(cr, head, wardrobe.crown);
  drawHand(cr, head, look, true);
  drawHandItem(cr, head, wardrobe.hand, HandHalf::Front);
}

}  // namespace assets
