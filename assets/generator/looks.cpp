#include "looks.h"

#include <cmath>

#include "draw.h"

namespace assets {

namespace {

Color pick(const Color (&colours)[11], int n) { return colours[n < 0 || n > 10 ? 0 : n]; }

const Color kHair[11] = {
    Color::hex(0xffc83d), Color::hex(0xff8fb8), Color::hex(0x8a63d2), Color::hex(0x3fb6e8),
    Color::hex(0xf4f0ff), Color::hex(0xff6f4f), Color::hex(0x7b4a2e), Color::hex(0x35c6a0),
    Color::hex(0x2c2a4a), Color::hex(0xffe08a), Color::hex(0xd94f8a)};
const Color kEyes[11] = {
    Color::hex(0x2f9ee0), Color::hex(0x35c6a0), Color::hex(0x8a63d2), Color::hex(0xa0683c),
    Color::hex(0xff6fa8), Color::hex(0x1d4f86), Color::hex(0x7fd858), Color::hex(0xf5b83d),
    Color::hex(0x5fd0f0), Color::hex(0xc04a9a), Color::hex(0x6a7a8a)};
const Color kBlush[11] = {
    Color::hex(0xff8fa8), Color::hex(0xff8fa8), Color::hex(0xff7b72), Color::hex(0xffa0c8),
    Color::hex(0xf76c9b), Color::hex(0xffb38a), Color::hex(0xe887d8), Color::hex(0xff9e7a),
    Color::hex(0xfa6f8f), Color::hex(0xffc0cb), Color::hex(0xd97aa0)};
const Color kShadow[11] = {
    Color::hex(0xb79cf0), Color::hex(0xb79cf0), Color::hex(0x6fd0e6), Color::hex(0x9df2cf),
    Color::hex(0xffb3c7), Color::hex(0xf5b83d), Color::hex(0x8a63d2), Color::hex(0x2f8fc4),
    Color::hex(0xff7b72), Color::hex(0xc0c8d8), Color::hex(0x5ccb8e)};
const Color kLips[11] = {
    Color::hex(0xf45d8c), Color::hex(0xe2245a), Color::hex(0xff7b72), Color::hex(0xff9fb4),
    Color::hex(0xb0306a), Color::hex(0x8a63d2), Color::hex(0xff5e3a), Color::hex(0xd64a8c),
    Color::hex(0xf7a08a), Color::hex(0x9b2d4e), Color::hex(0x3fb6e8)};
const Color kJewels[11] = {
    Color::hex(0xf5b83d), Color::hex(0xf5b83d), Color::hex(0xfff6ee), Color::hex(0x6fd0e6),
    Color::hex(0xff9fb4), Color::hex(0x8a63d2), Color::hex(0x5ccb8e), Color::hex(0xe2457a),
    Color::hex(0xc0c8d8), Color::hex(0xffd45c), Color::hex(0x2f8fc4)};

}  // namespace

Color hairColour(int n) { return pick(kHair, n); }
Color eyeColour(int n) { return pick(kEyes, n); }
Color blushColour(int n) { return pick(kBlush, n); }
Color shadowColour(int n) { return pick(kShadow, n); }
Color lipColour(int n) { return pick(kLips, n); }
Color jewelColour(int n) { return pick(kJewels, n); }

void drawHairItem(cairo_t* cr, const Head& head, int n) {
  Color hair = hairColour(n);
  // The back of the hair lies in front of the body in these pictures, so her face and body are
  // cut out of it: what stays shows around her, as if behind.
  cairo_push_group(cr);
  drawHairBack(cr, head, hair, hair.darker(0.25));
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  facePath(cr, head);
  finEarsPath(cr, head);
  cairo_fill(cr);
  torsoPath(cr, head);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  drawHairFront(cr, head, hair, hair.darker(0.25));
  if (n >= 1 && n % 3 == 0) {
    // a starfish clip on every third style
    HeadSpace space(cr, head);
    starPath(cr, 0.62, -0.95, 0.2, 0.09, 5, 15);
    fillShaded(cr, palette::coral, inkWidth(head) / head.u);
  } else if (n >= 1 && n % 3 == 1) {
    HeadSpace space(cr, head);
    shellPath(cr, -0.6, -0.98, 0.32);
    fillShaded(cr, palette::shellPink, inkWidth(head) / head.u);
  }
}

void drawEyeColourItem(cairo_t* cr, const Head& head, int n) {
  drawIrises(cr, head, eyeColour(n));
}

void drawBlushItem(cairo_t* cr, const Head& head, int n) {
  drawCheeks(cr, head, blushColour(n).withAlpha(0.5 + 0.04 * n));
}

void drawLashItem(cairo_t* cr, const Head& head, int n) {
  Color lash = n <= 0 ? palette::ink : palette::ink.mix(eyeColour(n), 0.25);
  drawLashes(cr, head, lash, 1 + 0.12 * n);
}

void drawEyeshadowItem(cairo_t* cr, const Head& head, int n) {
  Color shadow = shadowColour(n);
  HeadSpace space(cr, head);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, side * 0.13, 0.06);
    cairo_curve_to(cr, side * 0.22, -0.2, side * 0.6, -0.22, side * 0.7, 0.05);
    cairo_curve_to(cr, side * 0.55, -0.08, side * 0.28, -0.1, side * 0.13, 0.06);
    cairo_close_path(cr);
    fillShaded(cr, shadow.withAlpha(0.85), 0);
    if (n % 2 == 0) {
      sparkle(cr, side * 0.55, -0.1, 0.05, palette::white);
    }
  }
}

void drawLipsItem(cairo_t* cr, const Head& head, int n) {
  drawMouth(cr, head, lipColour(n), Expression::Normal);
}

void drawStickerItem(cairo_t* cr, const Head& head, int n) {
  HeadSpace space(cr, head);
  double line = inkWidth(head) / head.u * 0.8;
  const double x = 0.64, y = 0.5;
  Color colour = jewelColour(n).mix(palette::coralPink, 0.2);
  switch (n % 5) {
    case 0: heartPath(cr, x, y, 0.2); fillShaded(cr, palette::berry, line); break;
    case 1: starPath(cr, x, y, 0.12, 0.05, 5); fillShaded(cr, palette::sunshine, line); break;
    case 2: shellPath(cr, x, y, 0.2); fillShaded(cr, palette::shellPink, line); break;
    case 3: starPath(cr, x, y, 0.12, 0.04, 4); fillShaded(cr, colour, line); break;
    default:
      for (int i = 0; i < 5; ++i) {
        double a = i * 2 * M_PI / 5;
        cairo_arc(cr, x + 0.06 * std::cos(a), y + 0.06 * std::sin(a), 0.045, 0, 2 * M_PI);
        fillShaded(cr, colour, line);
      }
      cairo_arc(cr, x, y, 0.035, 0, 2 * M_PI);
      fillFlat(cr, palette::sunshine);
      break;
  }
}

void drawEarringItem(cairo_t* cr, const Head& head, int n) {
  HeadSpace space(cr, head);
  double line = inkWidth(head) / head.u * 0.8;
  Color jewel = jewelColour(n);
  for (double side : {-1.0, 1.0}) {
    double x = side * 1.05, y = 0.42;
    cairo_move_to(cr, x, y - 0.06);
    cairo_line_to(cr, x, y + 0.05);
    strokeLine(cr, palette::gold, line * 1.2);
    switch (n % 4) {
      case 0: cairo_arc(cr, x, y + 0.14, 0.09, 0, 2 * M_PI); fillShaded(cr, palette::pearl, line); break;
      case 1: starPath(cr, x, y + 0.15, 0.11, 0.05, 5); fillShaded(cr, jewel, line); break;
      case 2: heartPath(cr, x, y + 0.14, 0.17); fillShaded(cr, jewel, line); break;
      default: shellPath(cr, x, y + 0.14, 0.18); fillShaded(cr, jewel, line); break;
    }
  }
}

}  // namespace assets
