/*
 * Draws white pictograms edged in ink, and the buttons, level signs and cards that carry them, as
 * plain cairo vector paths. Each pictogram is laid out around the origin in fractions of its
 * radius, so drawPictogram moves the origin to the centre, builds a path and hands it to fillPicto
 * or strokePicto, which paint the path and use it up. The button and the level sign call
 * drawPictogram inside a scaled coordinate system, which stretches the picture to their ellipse.
 * Painting runs from back to front throughout: shadow, body, decoration, then gloss.
 */
#include "buttons.h"

#include <cmath>

#include "draw.h"

namespace assets {

namespace {

// Paints the current path white, then edges it. The fill has to preserve the path, or the stroke
// would find nothing to draw. Line join and width stay changed afterwards; drawPictogram's save
// and restore keep that from reaching its caller.
void fillPicto(cairo_t* cr, double edge) {
  setColor(cr, palette::white);
  cairo_fill_preserve(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, edge);
  setColor(cr, palette::ink.withAlpha(0.55));
  cairo_stroke(cr);
}

// Strokes the current path twice, first in ink 3 units wider, then in white, so 1.5 units of ink
// show on each side. The path is not part of cairo's saved state, so one built before the call
// survives the save here.
void strokePicto(cairo_t* cr, double width) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width + 3);
  setColor(cr, palette::ink.withAlpha(0.55));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width);
  setColor(cr, palette::white);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void speaker(cairo_t* cr, double r, double edge) {
  cairo_move_to(cr, -0.75 * r, -0.28 * r);
  cairo_line_to(cr, -0.4 * r, -0.28 * r);
  cairo_line_to(cr, 0.05 * r, -0.65 * r);
  cairo_line_to(cr, 0.05 * r, 0.65 * r);
  cairo_line_to(cr, -0.4 * r, 0.28 * r);
  cairo_line_to(cr, -0.75 * r, 0.28 * r);
  cairo_close_path(cr);
  fillPicto(cr, edge);
}

void microphone(cairo_t* cr, double r, double edge) {
  roundedRectPath(cr, -0.25 * r, -0.75 * r, 0.5 * r, 0.95 * r, 0.25 * r);
  fillPicto(cr, edge);
  // With y growing downwards, the angles from 0.1 to 0.9 pi run through the bottom of the circle,
  // giving a cradle open at the top. The stand and foot join the same path, so a single stroke
  // inks all three without seams.
  cairo_arc(cr, 0, -0.1 * r, 0.45 * r, 0.1 * M_PI, 0.9 * M_PI);
  cairo_move_to(cr, 0, 0.35 * r);
  cairo_line_to(cr, 0, 0.62 * r);
  cairo_move_to(cr, -0.3 * r, 0.65 * r);
  cairo_line_to(cr, 0.3 * r, 0.65 * r);
  strokePicto(cr, 0.13 * r);
}

// A diagonal bar from upper left to lower right, meant to be called after the picture it strikes
// out, since it paints over whatever is there.
void crossOut(cairo_t* cr, double r) {
  cairo_move_to(cr, -0.7 * r, -0.7 * r);
  cairo_line_to(cr, 0.7 * r, 0.7 * r);
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 0.2 * r + 3);
  setColor(cr, palette::ink.withAlpha(0.6));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 0.2 * r);
  setColor(cr, palette::berry);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The head points right when `turn` is 0. Positive turns go clockwise on a y-down surface, so pi /
// 2 points it down and -pi / 2 up.
void arrowHead(cairo_t* cr, double r, double edge, double turn) {
  cairo_save(cr);
  cairo_rotate(cr, turn);
  cairo_move_to(cr, -0.35 * r, -0.62 * r);
  cairo_line_to(cr, 0.55 * r, 0);
  cairo_line_to(cr, -0.35 * r, 0.62 * r);
  cairo_curve_to(cr, -0.15 * r, 0.2 * r, -0.15 * r, -0.2 * r, -0.35 * r, -0.62 * r);
  cairo_close_path(cr);
  fillPicto(cr, edge);
  cairo_restore(cr);
}

}  // namespace

void drawPictogram(cairo_t* cr, Pictogram pictogram, double cx, double cy, double r) {
  // The edge is 8% of the radius but at least 2 units: a radius of 50 gives 4, while 20 would give
  // 1.6 and is raised to 2.
  double edge = std::fmax(2.0, r * 0.08);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  switch (pictogram) {
    case Pictogram::Play:
      cairo_move_to(cr, -0.35 * r, -0.6 * r);
      cairo_line_to(cr, 0.65 * r, 0);
      cairo_line_to(cr, -0.35 * r, 0.6 * r);
      cairo_close_path(cr);
      fillPicto(cr, edge);
      break;
    case Pictogram::SpeakerOn:
    case Pictogram::SpeakerOff:
      speaker(cr, r, edge);
      if (pictogram == Pictogram::SpeakerOn) {
        for (double wave : {0.35, 0.62}) {
          // Without a new sub-path, cairo would join the end of one wave to the start of the next
          // with a straight line.
          cairo_new_sub_path(cr);
          cairo_arc(cr, 0.05 * r, 0, wave * r, -0.3 * M_PI, 0.3 * M_PI);
        }
        strokePicto(cr, 0.11 * r);
      } else {
        crossOut(cr, r);
      }
      break;
    case Pictogram::MicOn:
    case Pictogram::MicOff:
      microphone(cr, r, edge);
      if (pictogram == Pictogram::MicOff) crossOut(cr, r);
      break;
    case Pictogram::Globe:
      cairo_arc(cr, 0, 0, 0.62 * r, 0, 2 * M_PI);
      strokePicto(cr, 0.1 * r);
      ellipsePath(cr, 0, 0, 0.28 * r, 0.62 * r);
      cairo_move_to(cr, -0.62 * r, 0);
      cairo_line_to(cr, 0.62 * r, 0);
      // At a height of 0.33 r the circle of radius 0.62 r is about 0.52 r wide on each side, so
      // lines of 0.5 r end inside the ring's stroke.
      cairo_move_to(cr, -0.5 * r, -0.33 * r);
      cairo_line_to(cr, 0.5 * r, -0.33 * r);
      cairo_move_to(cr, -0.5 * r, 0.33 * r);
      cairo_line_to(cr, 0.5 * r, 0.33 * r);
      strokePicto(cr, 0.07 * r);
      break;
    case Pictogram::Gear:
      starPath(cr, 0, 0, 0.68 * r, 0.5 * r, 8, 0);
      // Even-odd filling turns the inner circle into a hole through the gear, whichever way the
      // two outlines run. The restore at the end of the function resets the rule.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, 0.22 * r, 0, 2 * M_PI);
      fillPicto(cr, edge);
      break;
    case Pictogram::Home:
      cairo_move_to(cr, 0, -0.65 * r);
      cairo_line_to(cr, 0.65 * r, -0.05 * r);
      cairo_line_to(cr, 0.45 * r, -0.05 * r);
      cairo_line_to(cr, 0.45 * r, 0.6 * r);
      cairo_line_to(cr, 0.12 * r, 0.6 * r);
      cairo_line_to(cr, 0.12 * r, 0.22 * r);
      cairo_line_to(cr, -0.12 * r, 0.22 * r);
      cairo_line_to(cr, -0.12 * r, 0.6 * r);
      cairo_line_to(cr, -0.45 * r, 0.6 * r);
      cairo_line_to(cr, -0.45 * r, -0.05 * r);
      cairo_line_to(cr, -0.65 * r, -0.05 * r);
      cairo_close_path(cr);
      fillPicto(cr, edge);
      break;
    case Pictogram::Share:
      for (auto [x, y] : {std::pair{0.38, -0.45}, std::pair{-0.42, 0.0}, std::pair{0.38, 0.45}}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x * r, y * r, 0.17 * r, 0, 2 * M_PI);
      }
      fillPicto(cr, edge);
      cairo_move_to(cr, 0.38 * r, -0.45 * r);
      cairo_line_to(cr, -0.42 * r, 0);
      cairo_line_to(cr, 0.38 * r, 0.45 * r);
      strokePicto(cr, 0.09 * r);
      break;
    case Pictogram::Next: arrowHead(cr, r, edge, 0); break;
    case Pictogram::Previous: arrowHead(cr, r, edge, M_PI); break;
    case Pictogram::Up: arrowHead(cr, r, edge, -M_PI / 2); break;
    case Pictogram::Down: arrowHead(cr, r, edge, M_PI / 2); break;
    case Pictogram::Close:
      cairo_move_to(cr, -0.4 * r, -0.4 * r);
      cairo_line_to(cr, 0.4 * r, 0.4 * r);
      cairo_move_to(cr, 0.4 * r, -0.4 * r);
      cairo_line_to(cr, -0.4 * r, 0.4 * r);
      strokePicto(cr, 0.2 * r);
      break;
    case Pictogram::Replay:
      // Sweeps 1.7 pi, about 306 degrees, leaving a gap centred on the top. The triangle drawn
      // next covers the arc's right-hand end there.
      cairo_arc(cr, 0, 0, 0.48 * r, -0.35 * M_PI, 1.35 * M_PI);
      strokePicto(cr, 0.14 * r);
      cairo_move_to(cr, 0.05 * r, -0.85 * r);
      cairo_line_to(cr, 0.45 * r, -0.55 * r);
      cairo_line_to(cr, 0.05 * r, -0.25 * r);
      cairo_close_path(cr);
      fillPicto(cr, edge);
      break;
    case Pictogram::Check:
      cairo_move_to(cr, -0.5 * r, 0);
      cairo_line_to(cr, -0.12 * r, 0.4 * r);
      cairo_line_to(cr, 0.55 * r, -0.45 * r);
      strokePicto(cr, 0.2 * r);
      break;
    case Pictogram::Palette:
      ellipsePath(cr, 0, 0, 0.68 * r, 0.55 * r);
      fillPicto(cr, edge);
      {
        const Color dabs[] = {palette::coral, palette::sunshine, palette::seaweed,
                              palette::sea, palette::lavender};
        for (int i = 0; i < 5; ++i) {
          // The dabs start at 153 degrees and advance by 54, passing over the top to end at 9
          // degrees, which leaves the lower part of the palette bare.
          double angle = M_PI * (0.85 + i * 0.3);
          cairo_arc(cr, 0.42 * r * std::cos(angle), 0.3 * r * std::sin(angle), 0.12 * r, 0,
                    2 * M_PI);
          fillFlat(cr, dabs[i]);
        }
      }
      break;
  }
  cairo_restore(cr);
}

void drawRoundButton(cairo_t* cr, double cx, double cy, double rx, double ry, Color base,
                     Pictogram pictogram) {
  // The smaller radius sets line widths and the pictogram's size; both radii must be above zero
  // because the scale below divides by it. For rx 60 and ry 40, r is 40 and the scale 1.5 by 1, so
  // a pictogram of radius 30 comes out 45 by 30.
  double r = std::fmin(rx, ry);
  // a soft shadow under the button
  ellipsePath(cr, cx, cy + ry * 0.1, rx * 0.97, ry * 0.97);
  fillFlat(cr, palette::ink.withAlpha(0.25));
  ellipsePath(cr, cx, cy, rx * 0.93, ry * 0.93);
  fillShaded(cr, base, std::fmax(3.0, r * 0.07));
  ellipsePath(cr, cx, cy, rx * 0.78, ry * 0.78);
  setColor(cr, palette::white.withAlpha(0.35));
  cairo_set_line_width(cr, std::fmax(1.5, r * 0.04));
  cairo_stroke(cr);
  withSaved(cr, [&] {
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx / r, ry / r);
    drawPictogram(cr, pictogram, 0, 0, r * 0.75);
  });
  gloss(cr, cx - rx * 0.3, cy - ry * 0.52, rx * 0.42, ry * 0.2, 0.7);
}

// Unlike the round button, the whole sign is drawn inside the scale, so its outlines and ribs
// stretch along with the shell.
void drawLevelSign(cairo_t* cr, double cx, double cy, double rx, double ry, Pictogram arrow) {
  double r = std::fmin(rx, ry);
  withSaved(cr, [&] {
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx / r, ry / r);
    // the shell's shadow, the shell, and its ribs fanning out from the hinge
    shellPath(cr, 0, r * 0.12, r * 1.9);
    fillFlat(cr, palette::ink.withAlpha(0.25));
    shellPath(cr, 0, 0, r * 1.86);
    fillShaded(cr, palette::sunshine, std::fmax(3.0, r * 0.08));
    for (int i = -3; i <= 3; ++i) {
      // Seven ribs, 0.36 radians or about 21 degrees apart, open to 62 degrees either side of
      // upright. Their lower ends are spread by only 0.06 r each, so they seem to meet at the
      // hinge.
      double a = -M_PI / 2 + i * 0.36;
      cairo_move_to(cr, i * r * 0.06, r * 0.88);
      cairo_line_to(cr, r * 0.86 * std::cos(a), r * 0.1 + r * 0.86 * std::sin(a));
    }
    strokeLine(cr, palette::gold.darker(0.12).withAlpha(0.55), std::fmax(1.5, r * 0.05));
    drawPictogram(cr, arrow, 0, -r * 0.08, r * 0.78);
    starPath(cr, 0, r * 0.78, r * 0.2, r * 0.09, 5);
    fillShaded(cr, palette::coral, std::fmax(1.5, r * 0.05));
    gloss(cr, -r * 0.32, -r * 0.55, r * 0.34, r * 0.14, 0.75);
  });
}

// (x, y) is the top left corner. The shadow reaches 5 units lower than the card, and that strip is
// what shows below it. The inner frame takes 18 off the width and 20 off the height, so both must
// be larger than that.
void drawCard(cairo_t* cr, double x, double y, double w, double h, Color base) {
  double radius = std::fmin(w, h) * 0.18;
  roundedRectPath(cr, x + 2, y + 5, w - 4, h - 4, radius);
  fillFlat(cr, palette::ink.withAlpha(0.22));
  roundedRectPath(cr, x + 2, y + 2, w - 4, h - 6, radius);
  fillShaded(cr, base, 4);
  roundedRectPath(cr, x + 9, y + 9, w - 18, h - 20, radius * 0.7);
  setColor(cr, palette::white.withAlpha(0.5));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

}  // namespace assets
