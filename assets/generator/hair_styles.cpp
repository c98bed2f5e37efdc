#include "hair_styles.h"

#include <cmath>
#include <initializer_list>

#include "draw.h"
#include "trinkets.h"

namespace assets {

namespace {

// Everything here is drawn in head units (see mermaid.h): the face spans x -1 to 1 and y -1.05
// (its top) to 1.1 (the chin); her brows sit near y -0.3 and must stay clear of every fringe.

struct Strand {
  double x0, y0, x1, y1, x2, y2, x3, y3;
};

// The paint of one style on one head: the colours and the outline width in head units.
struct HairPaint {
  cairo_t* cr;
  double line;
  Color hair;
  Color shade;

  void mass() const { fillShaded(cr, hair, line); }
  void darkMass() const { fillShaded(cr, hair.mix(shade, 0.3), line); }
  void strands(std::initializer_list<Strand> curves) const {
    for (const Strand& s : curves) {
      cairo_move_to(cr, s.x0, s.y0);
      cairo_curve_to(cr, s.x1, s.y1, s.x2, s.y2, s.x3, s.y3);
    }
    strokeLine(cr, shade.withAlpha(0.6), line * 0.8);
  }
  void shine(double cx, double cy, double rx) const { gloss(cr, cx, cy, rx, rx * 0.28, 0.55); }
};

struct Blob {
  double x, y, r;
};

// A cloud of round curls with one outline around all of them: the ink discs go first, a little
// larger, and the hair discs cover every inner edge.
void fillBlobs(const HairPaint& p, std::initializer_list<Blob> blobs, Color colour) {
  for (const Blob& b : blobs) {
    cairo_new_sub_path(p.cr);
    cairo_arc(p.cr, b.x, b.y, b.r + p.line / 2, 0, 2 * M_PI);
  }
  fillFlat(p.cr, palette::ink);
  for (const Blob& b : blobs) {
    cairo_new_sub_path(p.cr);
    cairo_arc(p.cr, b.x, b.y, b.r - p.line / 2, 0, 2 * M_PI);
  }
  fillShaded(p.cr, colour, 0);
}

// A curl drawn as a little spiral, for the texture of curly hair and buns.
void swirl(const HairPaint& p, double cx, double cy, double r) {
  cairo_new_sub_path(p.cr);
  cairo_arc(p.cr, cx, cy, r, 0.9 * M_PI, 2.3 * M_PI);
  cairo_arc(p.cr, cx + r * 0.25, cy, r * 0.55, 0.3 * M_PI, 1.6 * M_PI);
  strokeLine(p.cr, p.shade.withAlpha(0.65), p.line * 0.8);
}

// A thin lock of hair along a curve: an ink stroke with a hair-coloured stroke inside it.
void lock(const HairPaint& p, const Strand& s, double width) {
  cairo_move_to(p.cr, s.x0, s.y0);
  cairo_curve_to(p.cr, s.x1, s.y1, s.x2, s.y2, s.x3, s.y3);
  strokeCord(p.cr, p.hair, width, p.line);
}

// Hair on the crown of the head, from the temples over the top; the hairline closes it.
void crownPath(cairo_t* cr, double sideY, double width, double top) {
  cairo_move_to(cr, -width, sideY);
  cairo_curve_to(cr, -width - 0.12, -0.55, -0.93, top + 0.02, 0, top);
  cairo_curve_to(cr, 0.93, top + 0.02, width + 0.12, -0.55, width, sideY);
}

// Swept back from a high hairline, for buns and ponytails.
void sweptBackPath(cairo_t* cr) {
  crownPath(cr, 0.35, 1.1, -1.42);
  cairo_curve_to(cr, 1.04, 0.42, 0.98, 0.36, 0.97, 0.22);
  cairo_curve_to(cr, 0.96, -0.3, 0.62, -0.7, 0, -0.74);
  cairo_curve_to(cr, -0.62, -0.7, -0.96, -0.3, -0.97, 0.22);
  cairo_curve_to(cr, -0.98, 0.36, -1.04, 0.42, -1.1, 0.35);
  cairo_close_path(cr);
}

// Parted in the middle, two curtains framing the face down to `lockEnd`.
void centrePartPath(cairo_t* cr, double lockEnd) {
  crownPath(cr, 0.55, 1.12, -1.38);
  cairo_curve_to(cr, 1.1, lockEnd - 0.45, 1.06, lockEnd - 0.25, 1.1, lockEnd);
  cairo_curve_to(cr, 0.9, lockEnd - 0.2, 0.86, 0.6, 0.88, 0.2);
  cairo_curve_to(cr, 0.9, -0.2, 0.75, -0.55, 0.45, -0.72);
  cairo_curve_to(cr, 0.25, -0.82, 0.1, -0.88, 0, -0.98);
  cairo_curve_to(cr, -0.1, -0.88, -0.25, -0.82, -0.45, -0.72);
  cairo_curve_to(cr, -0.75, -0.55, -0.9, -0.2, -0.88, 0.2);
  cairo_curve_to(cr, -0.86, 0.6, -0.9, lockEnd - 0.2, -1.1, lockEnd);
  cairo_curve_to(cr, -1.06, lockEnd - 0.25, -1.1, lockEnd - 0.45, -1.12, 0.55);
  cairo_close_path(cr);
}

// Straight bangs cut just above the brows, the sides falling to `sideEnd` and curling in.
void bluntBangsPath(cairo_t* cr, double sideEnd) {
  crownPath(cr, sideEnd - 0.3, 1.14, -1.4);
  cairo_curve_to(cr, 1.12, sideEnd - 0.05, 1.0, sideEnd + 0.08, 0.86, sideEnd);
  cairo_curve_to(cr, 0.92, sideEnd - 0.1, 0.9, sideEnd - 0.25, 0.88, sideEnd - 0.45);
  cairo_curve_to(cr, 0.86, 0.1, 0.88, -0.2, 0.8, -0.38);
  // the cut edge, in five soft scallops from her left to her right
  const int scallops = 5;
  for (int i = 0; i < scallops; ++i) {
    double x0 = 0.8 - i * 1.6 / scallops, x1 = x0 - 1.6 / scallops;
    cairo_curve_to(cr, x0 - 0.05, -0.47, x1 + 0.05, -0.47, x1, -0.4);
  }
  cairo_curve_to(cr, -0.88, -0.2, -0.86, 0.1, -0.88, sideEnd - 0.45);
  cairo_curve_to(cr, -0.9, sideEnd - 0.25, -0.92, sideEnd - 0.1, -0.86, sideEnd);
  cairo_curve_to(cr, -1.0, sideEnd + 0.08, -1.12, sideEnd - 0.05, -1.14, sideEnd - 0.3);
  cairo_close_path(cr);
}

// Hair hanging behind her: round the crown to her sides, down to `bottom` where the ends are
// `endWidth` out, and tucked in towards `tuck` behind her neck.
void hangingBackPath(cairo_t* cr, double bottom, double endWidth, double tuck) {
  const double b = bottom, e = endWidth, t = tuck;
  cairo_move_to(cr, 0, -1.42);
  cairo_curve_to(cr, 1.02, -1.45, 1.45, -0.8, 1.4, 0.15);
  cairo_curve_to(cr, 1.38, b * 0.4, e + 0.05, b - 0.5, e, b);
  cairo_curve_to(cr, e - 0.25, b + 0.1, t + 0.1, b, t, b - 0.15);
  cairo_line_to(cr, -t, b - 0.15);
  cairo_curve_to(cr, -t - 0.1, b, -e + 0.25, b + 0.1, -e, b);
  cairo_curve_to(cr, -e - 0.05, b - 0.5, -1.38, b * 0.4, -1.4, 0.15);
  cairo_curve_to(cr, -1.45, -0.8, -1.02, -1.45, 0, -1.42);
  cairo_close_path(cr);
}

// --- accessories -------------------------------------------------------------------------

void shellClip(const HairPaint& p, double x, double y, double size, Color colour) {
  shellPath(p.cr, x, y, size);
  fillShaded(p.cr, colour, p.line);
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(p.cr, x + i * size * 0.05, y + size * 0.42);
    cairo_line_to(p.cr, x + i * size * 0.28, y - size * 0.25);
  }
  strokeLine(p.cr, colour.darker(0.25), p.line * 0.6);
}

void starfishPin(const HairPaint& p, double x, double y, double size, Color colour) {
  starPath(p.cr, x, y, size / 2, size * 0.22, 5, 12);
  fillShaded(p.cr, colour, p.line);
  cairo_arc(p.cr, x, y, size * 0.07, 0, 2 * M_PI);
  fillFlat(p.cr, palette::white.withAlpha(0.8));
}

void bow(const HairPaint& p, double x, double y, double size, Color colour) {
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(p.cr, x, y);
    cairo_curve_to(p.cr, x + side * size * 0.5, y - size * 0.55, x + side * size * 0.75,
                   y - size * 0.2, x + side * size * 0.7, y + size * 0.05);
    cairo_curve_to(p.cr, x + side * size * 0.65, y + size * 0.35, x + side * size * 0.35,
                   y + size * 0.3, x, y);
    cairo_close_path(p.cr);
    fillShaded(p.cr, colour, p.line);
  }
  ellipsePath(p.cr, x, y, size * 0.13, size * 0.15);
  fillShaded(p.cr, colour.darker(0.1), p.line);
}

void pearlRow(const HairPaint& p, double x0, double y0, double x1, double y1, double sag,
              int pearls, double r) {
  for (int i = 0; i < pearls; ++i) {
    double t = pearls == 1 ? 0.5 : static_cast<double>(i) / (pearls - 1);
    double x = x0 + (x1 - x0) * t;
    double y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
    drawPearl(p.cr, x, y, r, p.line * 0.7);
  }
}

// A band where hair is gathered: a rounded cuff across the lock.
void tie(const HairPaint& p, double x, double y, double w, double h, double turn, Color colour) {
  withSaved(p.cr, [&] {
    cairo_translate(p.cr, x, y);
    cairo_rotate(p.cr, turn);
    roundedRectPath(p.cr, -w / 2, -h / 2, w, h, h * 0.45);
    fillShaded(p.cr, colour, p.line);
  });
}

// --- the styles ----------------------------------------------------------------------------

// A braid of overlapping lobes from (x, top) down to `bottom`, with a tie and a tuft.
void braid(const HairPaint& p, double x, double top, double bottom, double drift, Color tieColour) {
  const int lobes = 8;
  double step = (bottom - top) / lobes;
  for (int i = 0; i < lobes; ++i) {
    double t = (i + 0.5) / lobes;
    double side = i % 2 ? 1.0 : -1.0;
    double rx = 0.2 - 0.04 * t, ry = step * 0.75;
    withSaved(p.cr, [&] {
      cairo_translate(p.cr, x + drift * t + side * 0.045, top + (i + 0.5) * step);
      cairo_rotate(p.cr, side * 0.55);
      ellipsePath(p.cr, 0, 0, rx, ry);
      fillShaded(p.cr, i % 2 ? p.hair : p.hair.mix(p.shade, 0.2), p.line);
      // the strands of the lobe, following its curve
      cairo_move_to(p.cr, -rx * 0.6, -ry * 0.45);
      cairo_curve_to(p.cr, -rx * 0.1, -ry * 0.1, rx * 0.1, ry * 0.1, rx * 0.6, ry * 0.45);
      strokeLine(p.cr, p.shade.withAlpha(0.6), p.line * 0.7);
    });
  }
  double endX = x + drift;
  cairo_move_to(p.cr, endX, bottom - 0.02);
  cairo_curve_to(p.cr, endX - 0.22, bottom + 0.12, endX - 0.16, bottom + 0.3, endX - 0.1,
                 bottom + 0.32);
  cairo_curve_to(p.cr, endX - 0.02, bottom + 0.22, endX + 0.02, bottom + 0.22, endX + 0.1,
                 bottom + 0.32);
  cairo_curve_to(p.cr, endX + 0.16, bottom + 0.3, endX + 0.22, bottom + 0.12, endX, bottom - 0.02);
  cairo_close_path(p.cr);
  p.mass();
  tie(p, endX, bottom, 0.24, 0.1, 0, tieColour);
}

// 1: long pink waves parted in the middle, a shell clip above her ear (the waves behind are her
// own).
void pinkWaves(const HairPaint& p) {
  centrePartPath(p.cr, 1.3);
  p.mass();
  p.strands({{0.05, -1.25, 0.6, -1.15, 0.95, -0.6, 1.0, 0.4},
             {-0.05, -1.25, -0.6, -1.15, -0.95, -0.6, -1.0, 0.4},
             {0.3, -1.3, 0.7, -1.2, 1.05, -0.4, 1.05, 1.1}});
  p.shine(-0.45, -1.1, 0.3);
  shellClip(p, -0.92, -0.62, 0.34, palette::shellPink);
}

// 2: a high violet ponytail swinging to her left, with wisps at the temples.
void violetPonytail(const HairPaint& p, HairLayer layer) {
  if (layer == HairLayer::Behind) {
    cairo_move_to(p.cr, 0.2, -1.45);
    cairo_curve_to(p.cr, 0.9, -1.9, 1.65, -1.35, 1.58, -0.4);
    cairo_curve_to(p.cr, 1.52, 0.4, 1.9, 1.0, 1.62, 1.8);
    cairo_curve_to(p.cr, 1.52, 2.1, 1.3, 2.2, 1.15, 2.05);
    cairo_curve_to(p.cr, 1.35, 1.6, 1.15, 0.9, 1.1, 0.3);
    cairo_curve_to(p.cr, 1.05, -0.4, 0.8, -1.05, 0.45, -1.25);
    cairo_close_path(p.cr);
    p.darkMass();
    p.strands({{0.6, -1.5, 1.3, -1.4, 1.4, -0.5, 1.4, 0.4},
               {1.35, -0.2, 1.4, 0.6, 1.7, 1.2, 1.4, 1.9}});
    return;
  }
  sweptBackPath(p.cr);
  p.mass();
  p.strands({{0.0, -0.78, 0.1, -1.1, 0.25, -1.3, 0.35, -1.38},
             {-0.6, -0.7, -0.5, -1.1, 0.0, -1.35, 0.3, -1.4},
             {0.6, -0.7, 0.5, -0.95, 0.4, -1.2, 0.38, -1.38}});
  p.shine(-0.4, -1.12, 0.3);
  for (double side : {-1.0, 1.0}) {
    lock(p, {side * 0.9, -0.3, side * 1.02, 0.05, side * 0.85, 0.35, side * 0.97, 0.7}, 0.06);
  }
  tie(p, 0.36, -1.42, 0.3, 0.13, 0.45, palette::sunshine);
  starfishPin(p, 0.36, -1.42, 0.26, palette::sunshine);
}

// 3: two sky-blue braids over her shoulders, tied with little starfish.
void blueBraids(const HairPaint& p, HairLayer layer) {
  if (layer == HairLayer::Behind) {
    hangingBackPath(p.cr, 1.0, 1.28, 0.4);
    p.darkMass();
    return;
  }
  braid(p, -1.0, 0.35, 2.45, -0.12, palette::coral);
  braid(p, 1.0, 0.35, 2.45, 0.12, palette::coral);
  centrePartPath(p.cr, 0.6);
  p.mass();
  p.strands({{0.05, -1.25, 0.6, -1.15, 0.95, -0.6, 1.0, 0.3},
             {-0.05, -1.25, -0.6, -1.15, -0.95, -0.6, -1.0, 0.3}});
  p.shine(-0.45, -1.1, 0.3);
  starfishPin(p, -1.12, 2.48, 0.3, palette::coral);
  starfishPin(p, 1.12, 2.48, 0.3, palette::coral);
}

// 4: a pearly white bob with straight bangs and three pearls.
void pearlBob(const HairPaint& p, HairLayer layer) {
  if (layer == HairLayer::Behind) {
    hangingBackPath(p.cr, 1.22, 1.3, 0.95);
    p.darkMass();
    return;
  }
  bluntBangsPath(p.cr, 1.02);
  p.mass();
  p.strands({{0.2, -1.3, 0.25, -0.9, 0.2, -0.6, 0.18, -0.44},
             {-0.3, -1.3, -0.35, -0.9, -0.3, -0.6, -0.3, -0.44},
             {0.8, -1.1, 1.05, -0.6, 0.98, 0.3, 1.0, 0.9},
             {-0.8, -1.1, -1.05, -0.6, -0.98, 0.3, -1.0, 0.9}});
  p.shine(-0.4, -1.12, 0.32);
  pearlRow(p, 0.45, -1.02, 0.95, -0.72, 0.04, 3, 0.085);
}

// 5: a cloud of coral curls with a curly fringe.
void coralCurls(const HairPaint& p, HairLayer layer) {
  if (layer == HairLayer::Behind) {
    fillBlobs(p,
              {{0, -1.2, 0.5},      {-0.7, -1.15, 0.45},  {0.7, -1.15, 0.45}, {-1.2, -0.7, 0.45},
               {1.2, -0.7, 0.45},   {-1.45, -0.1, 0.42},  {1.45, -0.1, 0.42}, {-1.55, 0.55, 0.42},
               {1.55, 0.55, 0.42},  {-1.45, 1.2, 0.4},    {1.45, 1.2, 0.4},   {-1.05, 1.6, 0.38},
               {1.05, 1.6, 0.38},   {-0.5, 1.7, 0.36},    {0.5, 1.7, 0.36},   {0, 0.3, 1.2},
               // the curls' inside, filled
               {-1.0, 0.45, 0.5},   {1.0, 0.45, 0.5},     {-0.95, 1.1, 0.45}, {0.95, 1.1, 0.45},
               {-0.6, 1.45, 0.4},   {0.6, 1.45, 0.4}},
              p.hair.mix(p.shade, 0.3));
    for (auto [x, y] : {std::pair{-1.45, 0.5}, {1.45, 0.5}, {-1.3, 1.3}, {1.3, 1.3},
                        {-1.35, -0.2}, {1.35, -0.2}}) {
      swirl(p, x, y, 0.16);
    }
    return;
  }
  fillBlobs(p,
            {{0, -1.22, 0.32},   {-0.5, -1.15, 0.3},  {0.5, -1.15, 0.3},  {-0.88, -0.85, 0.28},
             {0.88, -0.85, 0.28}, {-1.08, -0.4, 0.24}, {1.08, -0.4, 0.24}, {-1.1, 0.05, 0.2},
             {1.1, 0.05, 0.2},   {-0.7, -0.62, 0.2},  {0.7, -0.62, 0.2},  {-0.36, -0.68, 0.19},
             {0.36, -0.68, 0.19}, {0, -0.72, 0.2},     {0, -0.95, 0.4},    {-0.55, -0.85, 0.25},
             {0.55, -0.85, 0.25}, {-0.2, -0.85, 0.25}, {0.2, -0.85, 0.25}, {-0.9, -0.5, 0.22},
             {0.9, -0.5, 0.22}},
            p.hair);
  for (auto [x, y] : {std::pair{-0.5, -1.15}, {0.5, -1.15}, {0, -0.8}, {-0.88, -0.8},
                      {0.88, -0.8}, {-0.36, -0.7}, {0.36, -0.7}}) {
    swirl(p, x, y, 0.1);
  }
  p.shine(-0.35, -1.3, 0.22);
}

// 6: two brown space buns wrapped in coral ribbon, with curly tendrils.
void brownBuns(const HairPaint& p, HairLayer layer) {
  if (layer == HairLayer::Behind) return;
  for (double side : {-1.0, 1.0}) {
    cairo_arc(p.cr, side * 0.72, -1.3, 0.4, 0, 2 * M_PI);
    p.mass();
    swirl(p, side * 0.72, -1.32, 0.22);
    p.shine(side * 0.72 - 0.12, -1.5, 0.13);
  }
  centrePartPath(p.cr, 0.3);
  p.mass();
  p.strands({{0.05, -1.25, 0.6, -1.15, 0.95, -0.6, 1.0, 0.2},
             {-0.05, -1.25, -0.6, -1.15, -0.95, -0.6, -1.0, 0.2}});
  for (double side : {-1.0, 1.0}) {
    tie(p, side * 0.6, -1.02, 0.5, 0.12, side * 0.55, palette::coral);
    lock(p, {side * 0.95, 0.1, side * 1.1, 0.35, side * 0.9, 0.55, side * 1.02, 0.8}, 0.055);
  }
}

// 7: long straight sea-green hair, her own side fringe and a flower.
void greenStraight(const HairPaint& p, HairLayer layer) {
  if (layer == HairLayer::Behind) {
    hangingBackPath(p.cr, 2.95, 1.5, 0.6);
    p.darkMass();
    p.strands({{1.25, 0.2, 1.3, 1.2, 1.3, 2.0, 1.3, 2.8},
               {-1.25, 0.2, -1.3, 1.2, -1.3, 2.0, -1.3, 2.8},
               {1.0, 1.2, 1.1, 1.8, 1.05, 2.4, 1.0, 2.85},
               {-1.0, 1.2, -1.1, 1.8, -1.05, 2.4, -1.0, 2.85}});
    return;
  }
  drawFlower(p.cr, 0.82, -0.9, 0.22, palette::coralPink, p.line);
}

// 8: navy pigtails low at the sides, tied with bows, and straight bangs.
void navyPigtails(const HairPaint& p, HairLayer layer) {
  if (layer == HairLayer::Behind) {
    hangingBackPath(p.cr, 0.6, 1.3, 0.4);
    p.darkMass();
    for (double s : {-1.0, 1.0}) {
      cairo_move_to(p.cr, s * 1.05, -0.15);
      cairo_curve_to(p.cr, s * 1.6, -0.2, s * 1.95, 0.5, s * 1.85, 1.2);
      cairo_curve_to(p.cr, s * 1.8, 1.6, s * 1.6, 1.85, s * 1.38, 1.75);
      cairo_curve_to(p.cr, s * 1.55, 1.5, s * 1.5, 1.0, s * 1.3, 0.6);
      cairo_curve_to(p.cr, s * 1.2, 0.35, s * 1.1, 0.3, s * 1.05, 0.25);
      cairo_close_path(p.cr);
      p.mass();
      p.strands({{s * 1.2, 0.0, s * 1.6, 0.2, s * 1.7, 0.8, s * 1.65, 1.4}});
    }
    return;
  }
  bluntBangsPath(p.cr, 0.5);
  p.mass();
  p.strands({{0.2, -1.3, 0.25, -0.9, 0.2, -0.6, 0.18, -0.44},
             {-0.3, -1.3, -0.35, -0.9, -0.3, -0.6, -0.3, -0.44}});
  p.shine(-0.4, -1.12, 0.32);
  bow(p, -1.12, 0.02, 0.42, palette::berry);
  bow(p, 1.12, 0.02, 0.42, palette::berry);
}

// 9: a pale golden ballerina bun ringed with pearls.
void goldenBun(const HairPaint& p, HairLayer layer) {
  if (layer == HairLayer::Behind) return;
  cairo_arc(p.cr, 0, -1.6, 0.45, 0, 2 * M_PI);
  p.mass();
  swirl(p, 0.02, -1.62, 0.26);
  p.shine(-0.14, -1.82, 0.15);
  sweptBackPath(p.cr);
  p.mass();
  p.strands({{0.0, -0.78, 0.05, -1.0, 0.0, -1.2, 0.0, -1.38},
             {-0.6, -0.7, -0.55, -1.0, -0.3, -1.3, -0.2, -1.4},
             {0.6, -0.7, 0.55, -1.0, 0.3, -1.3, 0.2, -1.4}});
  p.shine(-0.45, -1.05, 0.26);
  pearlRow(p, -0.42, -1.3, 0.42, -1.3, 0.1, 7, 0.07);
  for (double side : {-1.0, 1.0}) {
    lock(p, {side * 0.92, -0.2, side * 1.02, 0.1, side * 0.88, 0.3, side * 0.95, 0.55}, 0.045);
  }
}

// 10: a rose pixie cut, tufts swept to one side, with a starfish pin.
void rosePixie(const HairPaint& p, HairLayer layer) {
  if (layer == HairLayer::Behind) {
    hangingBackPath(p.cr, 0.45, 1.3, 0.4);
    p.darkMass();
    return;
  }
  crownPath(p.cr, 0.3, 1.12, -1.46);
  cairo_line_to(p.cr, 1.02, 0.5);
  cairo_curve_to(p.cr, 0.98, 0.3, 0.94, 0.1, 0.92, -0.1);
  // soft tufts swept towards her right, each a curl ending in a point
  const double tips[][2] = {{0.6, -0.42}, {0.24, -0.46}, {-0.2, -0.5}, {-0.68, -0.5},
                            {-0.96, 0.35}};
  double x = 0.92, y = -0.1;
  for (const auto& tip : tips) {
    double mx = (x + tip[0]) / 2;
    cairo_curve_to(p.cr, x - 0.02, y - 0.3, mx + 0.05, -0.72, mx, -0.66);
    cairo_curve_to(p.cr, mx - 0.05, -0.6, tip[0] + 0.1, tip[1] - 0.1, tip[0], tip[1]);
    x = tip[0];
    y = tip[1];
  }
  cairo_line_to(p.cr, -1.12, 0.3);
  cairo_close_path(p.cr);
  p.mass();
  p.strands({{0.9, -1.0, 0.5, -1.2, 0.0, -1.0, -0.4, -0.7},
             {0.95, -0.5, 0.5, -0.9, 0.1, -0.8, -0.2, -0.55},
             {-0.2, -1.3, -0.7, -1.1, -0.9, -0.6, -0.9, -0.25}});
  p.shine(0.3, -1.18, 0.3);
  starfishPin(p, 0.72, -0.98, 0.34, palette::sunshine);
}

}  // namespace

void drawHairStyle(cairo_t* cr, const Head& head, int style, Color hair, Color shade,
                   HairLayer layer) {
  if (style < 0 || style > kHairStyles) style = 0;
  // two cuts keep part of her own hair: the pink one her long waves, the green one her fringe
  if (layer == HairLayer::Behind && (style == 0 || style == 1)) {
    drawHairBack(cr, head, hair, shade);
    return;
  }
  if (layer == HairLayer::Over && (style == 0 || style == 7)) {
    drawHairFront(cr, head, hair, shade);
  }
  if (style == 0) return;
  HeadSpace space(cr, head);
  HairPaint paint{cr, inkWidth(head) / head.u, hair, shade};
  switch (style) {
    case 1: pinkWaves(paint); break;
    case 2: violetPonytail(paint, layer); break;
    case 3: blueBraids(paint, layer); break;
    case 4: pearlBob(paint, layer); break;
    case 5: coralCurls(paint, layer); break;
    case 6: brownBuns(paint, layer); break;
    case 7: greenStraight(paint, layer); break;
    case 8: navyPigtails(paint, layer); break;
    case 9: goldenBun(paint, layer); break;
    default: rosePixie(paint, layer); break;
  }
}

}  // namespace assets
