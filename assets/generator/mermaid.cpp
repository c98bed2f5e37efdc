/*
 * Draws the mermaid as cairo paths in head units, where the face's centre is the origin, its half
 * width is about 1 and y grows downward. The helpers at the top mostly add or stroke shapes and
 * expect that scale to be set already; the public functions set it with a HeadSpace, then fill the
 * shapes with colours from a MermaidLook or from their arguments. Parts hide one another only by
 * being painted later, so the order of calls matters throughout. drawMermaid and drawBody show the
 * full order, and the functions ending in Path give just the outlines for callers to fill or clip.
 */
#include "mermaid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "draw.h"

namespace assets {

namespace {

// HeadSpace scales everything by u, line widths too, so the width in picture units is divided by u
// first. With u 100 the ink is 3.5 wide, which is 0.035 here.
double line(const Head& head) { return inkWidth(head) / head.u; }

constexpr double kEyeX = kEye.x;
constexpr double kEyeY = kEye.y;
constexpr double kEyeRx = kEye.rx;
constexpr double kEyeRy = kEye.ry;

// The outline spans y -1.05 to 1.1 and meets x 1 and -1 just below the origin. The other parts are
// placed against these edges, so a change here moves the seams at the ears, neck and hair.
void faceOutline(cairo_t* cr) {
  cairo_move_to(cr, 0, -1.05);
  cairo_curve_to(cr, 0.62, -1.05, 1.02, -0.62, 1.0, 0.02);
  cairo_curve_to(cr, 0.98, 0.6, 0.54, 1.1, 0, 1.1);
  cairo_curve_to(cr, -0.54, 1.1, -0.98, 0.6, -1.0, 0.02);
  cairo_curve_to(cr, -1.02, -0.62, -0.62, -1.05, 0, -1.05);
  cairo_close_path(cr);
}

// Only x is multiplied by side, so -1 gives the mirror image. The fin's root, at 0.95 and 0.96,
// lies just inside the edge of the face, which is painted later and hides the join.
void finEarPath(cairo_t* cr, double side) {
  // a small fin swept up and back, its edge scalloped like a fish's fin
  cairo_move_to(cr, side * 0.95, -0.02);
  cairo_curve_to(cr, side * 1.08, -0.2, side * 1.22, -0.34, side * 1.36, -0.46);
  cairo_curve_to(cr, side * 1.3, -0.34, side * 1.36, -0.26, side * 1.32, -0.16);
  cairo_curve_to(cr, side * 1.24, -0.08, side * 1.3, 0.0, side * 1.24, 0.08);
  cairo_curve_to(cr, side * 1.16, 0.14, side * 1.18, 0.22, side * 1.08, 0.27);
  cairo_curve_to(cr, side * 1.02, 0.28, side * 0.98, 0.26, side * 0.96, 0.24);
  cairo_close_path(cr);
}

void finEarRibs(cairo_t* cr, const Head& head, double side, Color fin) {
  for (int i = 0; i < 3; ++i) {
    // The ribs start close together at the root and fan out: the first runs up to y -0.36 at x
    // 1.3, the last only to y 0 at x 1.18.
    cairo_move_to(cr, side * 0.99, 0.02 + i * 0.08);
    cairo_line_to(cr, side * (1.3 - i * 0.06), -0.36 + i * 0.18);
  }
  strokeLine(cr, fin.darker(0.25).withAlpha(0.7), line(head) * 0.6);
}

void eyePath(cairo_t* cr, double side) {
  // An almond, fuller on top, so the lid line can sit on its upper edge.
  double cx = side * kEyeX;
  cairo_move_to(cr, cx - kEyeRx, kEyeY + 0.02);
  // A cubic curve with both controls at one height goes three quarters of the way to them, so 1.35
  // radii puts the top about 1.01 radii above the centre. The lower curve's 1.2 gives about 0.9,
  // which makes the eye fuller on top.
  cairo_curve_to(cr, cx - kEyeRx * 0.7, kEyeY - kEyeRy * 1.35, cx + kEyeRx * 0.7,
                 kEyeY - kEyeRy * 1.35, cx + kEyeRx, kEyeY + 0.02);
  cairo_curve_to(cr, cx + kEyeRx * 0.65, kEyeY + kEyeRy * 1.2, cx - kEyeRx * 0.65,
                 kEyeY + kEyeRy * 1.2, cx - kEyeRx, kEyeY + 0.02);
  cairo_close_path(cr);
}

void hairBackPath(cairo_t* cr) {
  cairo_move_to(cr, 0, -1.42);
  cairo_curve_to(cr, 1.0, -1.45, 1.45, -0.8, 1.42, 0.1);
  cairo_curve_to(cr, 1.4, 0.9, 1.75, 1.6, 1.55, 2.45);
  // wavy ends, right to left
  const double ends[][2] = {{1.2, 2.75}, {0.85, 2.45}, {0.55, 2.7}, {-0.55, 2.7},
                            {-0.85, 2.45}, {-1.2, 2.75}, {-1.55, 2.45}};
  // px, py is where the last curve ended. Both controls of the next one sit midway in x and below
  // its ends, so each lock sags: from 1.55, 2.45 to 1.2, 2.75 they are at x 1.375, y 2.7 and 2.95.
  // The last end mirrors the first, ready for the left side's curve.
  double px = 1.55, py = 2.45;
  for (const auto& end : ends) {
    double mx = (px + end[0]) / 2;
    cairo_curve_to(cr, mx, py + 0.25, mx, end[1] + 0.2, end[0], end[1]);
    px = end[0];
    py = end[1];
  }
  cairo_curve_to(cr, -1.75, 1.6, -1.4, 0.9, -1.42, 0.1);
  cairo_curve_to(cr, -1.45, -0.8, -1.0, -1.45, 0, -1.42);
  cairo_close_path(cr);
}

void fringePath(cairo_t* cr) {
  // A soft side-swept fringe with two locks framing the face.
  cairo_move_to(cr, -1.12, 0.55);
  cairo_curve_to(cr, -1.22, -0.5, -0.95, -1.32, 0, -1.36);
  cairo_curve_to(cr, 0.95, -1.32, 1.22, -0.5, 1.12, 0.55);
  cairo_curve_to(cr, 1.05, 0.95, 0.98, 1.15, 1.05, 1.35);
  // The outline turns back here: up the inner edge of one lock, across the brow between about y
  // -0.62 and -0.4, then down inside the other lock. This leaves the middle of the face uncovered.
  cairo_curve_to(cr, 0.82, 1.15, 0.84, 0.6, 0.9, 0.1);
  cairo_curve_to(cr, 0.9, -0.3, 0.75, -0.55, 0.55, -0.62);
  cairo_curve_to(cr, 0.4, -0.42, 0.25, -0.45, 0.12, -0.5);
  cairo_curve_to(cr, -0.1, -0.62, -0.3, -0.58, -0.5, -0.4);
  cairo_curve_to(cr, -0.62, -0.52, -0.72, -0.55, -0.8, -0.45);
  cairo_curve_to(cr, -0.92, -0.1, -0.88, 0.5, -0.82, 1.15);
  cairo_curve_to(cr, -0.95, 1.25, -1.05, 1.3, -1.1, 1.38);
  cairo_curve_to(cr, -1.02, 1.1, -1.08, 0.9, -1.12, 0.55);
  cairo_close_path(cr);
}

void hairStrands(cairo_t* cr, const Head& head, Color shade) {
  // A few flowing lines give the hair its texture.
  const double strands[][8] = {
      {-0.2, -1.25, -0.6, -1.0, -0.75, -0.6, -0.7, -0.48},
      {0.25, -1.28, 0.6, -1.1, 0.75, -0.8, 0.6, -0.65},
      {-0.75, -1.0, -1.0, -0.5, -0.95, 0.4, -0.98, 1.1},
      {0.8, -0.95, 1.05, -0.4, 1.0, 0.4, 1.0, 1.05},
  };
  for (const auto& s : strands) {
    cairo_move_to(cr, s[0], s[1]);
    cairo_curve_to(cr, s[2], s[3], s[4], s[5], s[6], s[7]);
  }
  strokeLine(cr, shade.withAlpha(0.6), line(head) * 0.8);
}

// A slim neck, shoulders sloping to round caps, the chest, a narrow waist and the hips where her
// tail begins; one side's points (x to the picture's left), mirrored.
void torsoOutline(cairo_t* cr) {
  // Each row is one curve: two control points, then its end point. A row starts where the one
  // before it ended, the first at the base of the neck.
  const double side[][6] = {
      {-0.27, 1.41, -0.6, 1.43, -0.84, 1.5},    // the shoulder's slope
      {-1.02, 1.55, -1.12, 1.7, -1.1, 1.9},     // its round cap
      {-1.08, 2.04, -0.94, 2.1, -0.86, 2.22},   // under the arm
      {-0.8, 2.45, -0.62, 2.72, -0.6, 2.95},    // in to the waist
      {-0.58, 3.12, -0.74, 3.22, -0.82, 3.38},  // out over the hips
  };
  cairo_move_to(cr, -0.21, 0.85);
  cairo_line_to(cr, -0.21, 1.27);
  for (const auto& c : side) cairo_curve_to(cr, c[0], c[1], c[2], c[3], c[4], c[5]);
  cairo_line_to(cr, 0.82, 3.38);
  // The other side is walked from the hips up, so each curve is run backwards: its controls swap
  // places, and it ends where the row before it ended. For i 4 it goes from 0.82, 3.38 by way of
  // 0.74, 3.22 and 0.58, 3.12 to 0.6, 2.95. For i 0 it ends at the neck, which has no row of its
  // own.
  for (int i = 4; i >= 0; --i) {
    const auto& c = side[i];
    double toX = i > 0 ? -side[i - 1][4] : 0.21, toY = i > 0 ? side[i - 1][5] : 1.27;
    cairo_curve_to(cr, -c[2], c[3], -c[0], c[1], toX, toY);
  }
  cairo_line_to(cr, 0.21, 0.85);
  cairo_close_path(cr);
}

// A limb: a rounded tube along the curve through `points`, `radii` thick at each of them, its
// ends round.
struct LimbPoint {
  // r is measured from the middle line to the edge, so a limb with r 0.19 is 0.38 wide there.
  double x, y, r;
};

// Goes down one edge of the tube, round its far end, back up the other edge and round the start.
// It needs at least two points, and neighbouring points must differ, because the edge directions
// are divided by the distance between samples.
template <std::size_t N>
void limbPath(cairo_t* cr, const LimbPoint (&points)[N]) {
  // Catmull-Rom through the points, sampled finely; the offsets to either side make the outline.
  const int steps = 16;
  struct Sample {
    double x, y, r, nx, ny;
  };
  std::vector<Sample> samples;
  // The spline needs a point before and after each stretch. At the ends of the limb the index is
  // clamped, so the end point stands in for its missing neighbour.
  auto at = [&](int i) { return points[std::clamp<int>(i, 0, N - 1)]; };
  for (std::size_t i = 0; i + 1 < N; ++i) {
    LimbPoint p0 = at(static_cast<int>(i) - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // t stops at 15/16, since the next stretch begins with the shared point at its own t 0. The
    // limb's very last point is added after the loops, so three points give 2 * 16 + 1 = 33
    // samples.
    for (int s = 0; s < steps; ++s) {
      double t = static_cast<double>(s) / steps, t2 = t * t, t3 = t2 * t;
      auto spline = [&](double a, double b, double c, double d) {
        // At t 0 this comes to b and at t 1 to c, so the middle line passes through the given
        // points and doesn't just lean toward them.
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                      (-a + 3 * b - 3 * c + d) * t3);
      };
      // The radius goes in a straight line from one point to the next, so it stays between the two
      // given values even where the curve bends.
      samples.push_back({spline(p0.x, p1.x, p2.x, p3.x), spline(p0.y, p1.y, p2.y, p3.y),
                         p1.r + (p2.r - p1.r) * t, 0, 0});
    }
  }
  samples.push_back({points[N - 1].x, points[N - 1].y, points[N - 1].r, 0, 0});
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The direction at a sample is taken from the sample before it to the one after, which keeps
    // the edges smooth across joints. The first and last samples use themselves in place of the
    // missing one.
    const Sample& a = samples[i ? i - 1 : 0];
    const Sample& b = samples[std::min(i + 1, samples.size() - 1)];
    double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    // The direction turned a quarter and made length 1. For a limb running straight down, 0, 1,
    // this is -1, 0, toward the picture's left.
    samples[i].nx = -dy / length;
    samples[i].ny = dx / length;
  }
  // Without a new sub-path the first line would run from wherever an earlier limb in the same path
  // ended.
  cairo_new_sub_path(cr);
  for (const Sample& s : samples) cairo_line_to(cr, s.x + s.nx * s.r, s.y + s.ny * s.r);
  const Sample& end = samples.back();
  double endAngle = std::atan2(end.ny, end.nx);
  // Turning the negative way from the edge just drawn takes the half circle past the limb's tip;
  // the positive way would cut back through the limb. The start is closed in the same manner.
  cairo_arc_negative(cr, end.x, end.y, end.r, endAngle, endAngle - M_PI);
  for (auto s = samples.rbegin(); s != samples.rend(); ++s) {
    cairo_line_to(cr, s->x - s->nx * s->r, s->y - s->ny * s->r);
  }
  const Sample& start = samples.front();
  double startAngle = std::atan2(-start.ny, -start.nx);
  cairo_arc_negative(cr, start.x, start.y, start.r, startAngle, startAngle - M_PI);
  cairo_close_path(cr);
}

// It begins at y 3.2, above the hips' lower edge at 3.38, so the torso painted afterwards overlaps
// it and no gap shows.
void tailPath(cairo_t* cr) {
  cairo_move_to(cr, -0.8, 3.2);
  cairo_curve_to(cr, -1.05, 4.6, -0.7, 6.2, -0.85, 7.6);
  cairo_curve_to(cr, -0.95, 8.8, -1.25, 9.8, -1.2, 10.6);
  cairo_line_to(cr, -0.6, 10.6);
  cairo_curve_to(cr, -0.55, 9.7, -0.2, 8.8, -0.05, 7.7);
  cairo_curve_to(cr, 0.2, 6.2, 0.85, 4.7, 0.8, 3.2);
  cairo_close_path(cr);
}

// The fin's root at y 10.35 is higher than the tail's end at 10.6, so the tail painted over it
// hides the join.
void finPath(cairo_t* cr) {
  cairo_move_to(cr, -0.95, 10.35);
  cairo_curve_to(cr, -1.6, 10.6, -2.3, 11.2, -2.45, 12.2);
  cairo_curve_to(cr, -2.0, 11.85, -1.6, 12.05, -1.25, 11.75);
  cairo_curve_to(cr, -1.0, 12.05, -0.6, 12.0, -0.35, 12.15);
  cairo_curve_to(cr, -0.25, 11.4, -0.4, 10.7, -0.8, 10.35);
  cairo_close_path(cr);
}

void tailScales(cairo_t* cr, const Head& head, Color shade) {
  // A clip can only be narrowed, never widened, so it is undone with the restore at the end.
  // Clipping also empties the path, which leaves only the scales to be stroked.
  cairo_save(cr);
  tailPath(cr);
  cairo_clip(cr);
  for (int row = 0; row < 30; ++row) {
    double y = 3.5 + row * 0.25;
    // Odd rows move by half of the 0.3 spacing, so the scales interlock like bricks. With y
    // growing downward, the arc's angles trace the lower part of each circle.
    double offset = (row % 2) * 0.15;
    for (double x = -1.4 + offset; x < 1.2; x += 0.3) {
      // Keeps cairo from drawing a line from the end of one scale to the start of the next.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, 0.15, 0.15 * M_PI, 0.85 * M_PI);
    }
  }
  strokeLine(cr, shade.withAlpha(0.55), line(head) * 0.6);
  cairo_restore(cr);
}

// Her arms from the shoulder to the elbow, hanging beside her body, and from the elbow to the
// wrist, in front of it: her right arm (side -1) bent to bring the hand up before her waist,
// her left arm with its elbow out and its hand on her hip.
void upperArmPath(cairo_t* cr, double side) {
  // The last point and radius must equal the first ones in forearmPath, so that the round ends
  // meet exactly at the elbow. The two elbows differ: 1.1 out on side -1, 1.28 on the other.
  const LimbPoint arm[] = {{side * 0.88, 1.7, 0.19},
                           {side * 1.06, 2.12, 0.15},
                           {side * (side < 0 ? 1.1 : 1.28), 2.54, 0.125}};
  limbPath(cr, arm);
}

// The two forearms are different poses, not mirror images, so side picks a set of points and their
// x is already signed.
void forearmPath(cairo_t* cr, double side) {
  if (side < 0) {
    const LimbPoint arm[] = {{-1.1, 2.54, 0.125}, {-0.86, 2.92, 0.11}, {-0.52, 3.02, 0.1}};
    limbPath(cr, arm);
  } else {
    const LimbPoint arm[] = {{1.28, 2.54, 0.125}, {1.12, 2.9, 0.11}, {0.92, 3.14, 0.1}};
    limbPath(cr, arm);
  }
}

// The two tubes overlap at the elbow and run round the same way, so the winding rule fills them as
// one shape. The even-odd rule would leave a hole there.
void armPath(cairo_t* cr, double side) {
  upperArmPath(cr, side);
  forearmPath(cr, side);
}

// The hand of her left arm resting on her hip, its fingers laid forward round it.
void restingHandPath(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 0.99, 3.04);
  cairo_curve_to(cr, 0.92, 3.06, 0.82, 3.12, 0.76, 3.22);
  cairo_curve_to(cr, 0.7, 3.31, 0.7, 3.4, 0.76, 3.43);
  cairo_curve_to(cr, 0.82, 3.46, 0.9, 3.42, 0.97, 3.36);
  cairo_curve_to(cr, 1.05, 3.3, 1.1, 3.2, 1.06, 3.1);
  cairo_curve_to(cr, 1.05, 3.06, 1.02, 3.04, 0.99, 3.04);
  cairo_close_path(cr);
}

// The lines between the resting hand's fingers.
void restingFingers(cairo_t* cr) {
  // Adds three short slanting lines, the first from about 0.91, 3.16 to 0.82, 3.35, each a little
  // lower and further forward than the last. The caller strokes them.
  for (int i = 0; i < 3; ++i) {
    double t = 0.3 + i * 0.2;
    cairo_move_to(cr, 0.96 - t * 0.18, 3.13 + t * 0.1);
    cairo_line_to(cr, 0.82 - t * 0.06 + 0.02, 3.33 + t * 0.06);
  }
}

}  // namespace

// Lasts as long as the object: the destructor puts back the caller's scale, colours and clip. A
// second one made while the first is alive would scale by u twice, so a function that holds one
// must not call another that makes its own.
HeadSpace::HeadSpace(cairo_t* cr, const Head& head) : cr_(cr) {
  cairo_save(cr);
  cairo_translate(cr, head.cx, head.cy);
  cairo_scale(cr, head.u, head.u);
}

HeadSpace::~HeadSpace() { cairo_restore(cr_); }

// Works in the caller's coordinates, not head units, so it must be called outside a HeadSpace.
// With cx 200 and side -1 the rectangle ends at x 200. The clip stays in force until the caller
// restores, so save beforehand.
void clipToSide(cairo_t* cr, const Head& head, double side) {
  const double far = 1e5;
  if (side < 0) cairo_rectangle(cr, -far, -far, far + head.cx, 2 * far);
  else cairo_rectangle(cr, head.cx, -far, far, 2 * far);
  cairo_clip(cr);
}

const MermaidLook& everydayLook() {
  // Made once, on the first call, even if several threads arrive together; the reference stays
  // good until the program ends.
  static const MermaidLook look;
  return look;
}

// Grows with the head between limits: below a u of about 57 it stays at 2, and above about 143 at
// 5, so small figures keep a visible outline and close-ups don't get a heavy one.
double inkWidth(const Head& head) { return std::clamp(head.u * 0.035, 2.0, 5.0); }

void drawHairBack(cairo_t* cr, const Head& head, Color hair, Color shade) {
  HeadSpace space(cr, head);
  hairBackPath(cr);
  fillShaded(cr, hair.mix(shade, 0.25), line(head));
}

void drawHairFront(cairo_t* cr, const Head& head, Color hair, Color shade) {
  HeadSpace space(cr, head);
  fringePath(cr);
  fillShaded(cr, hair, line(head));
  // The strands and the gloss lie on top of the fill, so they must follow it.
  hairStrands(cr, head, shade);
  gloss(cr, -0.35, -1.05, 0.35, 0.1, 0.55);
}

void drawFace(cairo_t* cr, const Head& head, const MermaidLook& look, bool eyeHoles) {
  HeadSpace space(cr, head);
  // The ears go first, so that the face covers their roots.
  for (double side : {-1.0, 1.0}) {
    finEarPath(cr, side);
    fillShaded(cr, look.skin.mix(look.fin, 0.55), line(head));
    finEarRibs(cr, head, side, look.fin);
  }
  faceOutline(cr);
  if (eyeHoles) {
    // Under this rule a point inside both the face and an eye outline counts as outside, so the
    // openings are left unpainted and whatever lies beneath shows through.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    eyePath(cr, -1);
    eyePath(cr, 1);
  }
  fillShaded(cr, look.skin, line(head));
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void drawCheeks(cairo_t* cr, const Head& head, Color blush) {
  HeadSpace space(cr, head);
  for (double side : {-1.0, 1.0}) glow(cr, side * 0.62, 0.46, 0.2, blush);
}

void drawNose(cairo_t* cr, const Head& head, const MermaidLook& look) {
  HeadSpace space(cr, head);
  cairo_move_to(cr, -0.05, 0.4);
  cairo_curve_to(cr, -0.02, 0.44, 0.04, 0.44, 0.07, 0.39);
  strokeLine(cr, look.skin.darker(0.3), line(head) * 0.8);
}

// Only adds to the path. Cairo doesn't undo the path on a restore, and points keep the place they
// had when added, so the caller can fill or clip with it after the HeadSpace has ended. The other
// public Path functions work the same way.
void eyeOpeningsPath(cairo_t* cr, const Head& head) {
  HeadSpace space(cr, head);
  eyePath(cr, -1);
  eyePath(cr, 1);
}

// Makes the openings transparent again, whatever was painted there. The fill takes in the whole
// current path, so the caller must not have one pending; the restore brings the drawing operator
// back.
void clearEyeOpenings(cairo_t* cr, const Head& head) {
  cairo_save(cr);
  eyeOpeningsPath(cr, head);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
}

void facePath(cairo_t* cr, const Head& head) {
  HeadSpace space(cr, head);
  faceOutline(cr);
}

void finEarsPath(cairo_t* cr, const Head& head) {
  HeadSpace space(cr, head);
  finEarPath(cr, -1);
  finEarPath(cr, 1);
}

void torsoPath(cairo_t* cr, const Head& head) {
  HeadSpace space(cr, head);
  torsoOutline(cr);
}

// The silhouette of both arms with the resting hand. The parts overlap, so fill or clip it with
// the winding rule.
void armsPath(cairo_t* cr, const Head& head) {
  HeadSpace space(cr, head);
  armPath(cr, -1);
  armPath(cr, 1);
  restingHandPath(cr);
}

void tailBodyPath(cairo_t* cr, const Head& head) {
  HeadSpace space(cr, head);
  tailPath(cr);
}

void drawEyeWhites(cairo_t* cr, const Head& head) {
  HeadSpace space(cr, head);
  for (double side : {-1.0, 1.0}) {
    eyePath(cr, side);
    fillShaded(cr, palette::white, line(head) * 0.7);
  }
}

void drawIrises(cairo_t* cr, const Head& head, Color iris, double lookX, double lookY) {
  HeadSpace space(cr, head);
  for (double side : {-1.0, 1.0}) {
    // lookX isn't multiplied by side, so both eyes turn the same way. A value of 1 moves the iris
    // by 0.3 of the eye's radius. Nothing here clips it to the opening, so only the caller's
    // values limit how far it goes.
    double cx = side * kEyeX + lookX * kEyeRx * 0.3;
    double cy = kEyeY + 0.01 + lookY * kEyeRy * 0.3;
    cairo_arc(cr, cx, cy, 0.165, 0, 2 * M_PI);
    // The inner circle sits 0.05 higher than the outer one, so the light part lies above the
    // middle and the colour darkens toward the rim.
    cairo_pattern_t* ring = cairo_pattern_create_radial(cx, cy - 0.05, 0.02, cx, cy, 0.165);
    Color inner = iris.lighter(0.35);
    Color outer = iris.darker(0.25);
    cairo_pattern_add_color_stop_rgb(ring, 0, inner.r, inner.g, inner.b);
    cairo_pattern_add_color_stop_rgb(ring, 1, outer.r, outer.g, outer.b);
    cairo_set_source(cr, ring);
    // The circle is kept for the rim stroked below. The pattern can be released straight after,
    // because the context holds its own reference to it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(ring);
    strokeLine(cr, iris.darker(0.5), line(head) * 0.5);
    cairo_arc(cr, cx, cy + 0.01, 0.075, 0, 2 * M_PI);
    fillFlat(cr, palette::ink.darker(0.3));
    // The highlights aren't mirrored: in both eyes the large one is at the upper left and the
    // small one at the lower right, as if lit from one place.
    cairo_arc(cr, cx - 0.055, cy - 0.06, 0.05, 0, 2 * M_PI);
    fillFlat(cr, palette::white);
    cairo_arc(cr, cx + 0.06, cy + 0.06, 0.022, 0, 2 * M_PI);
    fillFlat(cr, palette::white.withAlpha(0.9));
  }
}

void drawLashes(cairo_t* cr, const Head& head, Color lashColor, double lashLength) {
  HeadSpace space(cr, head);
  for (double side : {-1.0, 1.0}) {
    double cx = side * kEyeX;
    // the lid line along the top of the eye
    cairo_move_to(cr, cx - side * kEyeRx * 1.05, kEyeY + 0.03);
    cairo_curve_to(cr, cx - side * kEyeRx * 0.7, kEyeY - kEyeRy * 1.4, cx + side * kEyeRx * 0.7,
                   kEyeY - kEyeRy * 1.4, cx + side * kEyeRx * 1.12, kEyeY - 0.02);
    strokeLine(cr, lashColor, line(head) * 1.6);
    // three lashes flicking out at the outer corner
    for (int i = 0; i < 3; ++i) {
      // t takes 0.55, 0.75 and 0.95, so the roots move out from about 0.56 to nearly 1 eye radius
      // and down from 0.56 to 0.2 radii above the centre. The lengths grow outward, from 0.096 to
      // 0.132 when lashLength is 1; the lid line doesn't depend on it.
      double t = 0.55 + i * 0.2;
      double bx = cx + side * kEyeRx * (t * 1.1 - 0.05);
      double by = kEyeY - kEyeRy * (1.05 - t * 0.9);
      double length = 0.12 * lashLength * (0.8 + i * 0.15);
      cairo_move_to(cr, bx, by);
      cairo_curve_to(cr, bx + side * length * 0.4, by - length * 0.6, bx + side * length,
                     by - length * 0.7, bx + side * length * 1.2, by - length * 0.5);
    }
    strokeLine(cr, lashColor, line(head) * 1.1);
  }
}

void drawClosedEyes(cairo_t* cr, const Head& head, const MermaidLook& look) {
  HeadSpace space(cr, head);
  for (double side : {-1.0, 1.0}) {
    // The lid fills the whole opening, so it hides anything painted there before, and the other
    // eye functions aren't needed with it.
    eyePath(cr, side);
    fillShaded(cr, look.skin.darker(0.04), 0);
    double cx = side * kEyeX;
    cairo_move_to(cr, cx - kEyeRx * 1.05, kEyeY + 0.02);
    cairo_curve_to(cr, cx - kEyeRx * 0.5, kEyeY + kEyeRy * 0.9, cx + kEyeRx * 0.5,
                   kEyeY + kEyeRy * 0.9, cx + kEyeRx * 1.05, kEyeY + 0.02);
    strokeLine(cr, palette::ink, line(head) * 1.5);
    for (int i = 0; i < 3; ++i) {
      double bx = cx + (i - 1) * kEyeRx * 0.5;
      // The lid line's lowest point is three quarters of 0.9, about 0.68 radii down, so the middle
      // lash starts on it. The outer two start 0.04 higher, where the line rises, and lean
      // outward.
      double by = kEyeY + kEyeRy * 0.68 - std::abs(i - 1) * 0.04;
      cairo_move_to(cr, bx, by);
      cairo_line_to(cr, bx + (i - 1) * 0.03, by + 0.08);
    }
    strokeLine(cr, palette::ink, line(head) * 0.9);
  }
}

void drawBrows(cairo_t* cr, const Head& head, Color color, Expression mood) {
  HeadSpace space(cr, head);
  for (double side : {-1.0, 1.0}) {
    double inner = 0.2, outer = 0.64;
    // Smaller values are higher up. Sad lifts the inner ends and drops the outer ones, Angry does
    // the reverse, and Normal keeps these values. middleY only pulls the curve, so the brow
    // doesn't quite reach it.
    double innerY = -0.2, middleY = -0.3, outerY = -0.22;
    switch (mood) {
      case Expression::Happy: middleY = -0.36; innerY = -0.24; outerY = -0.26; break;
      case Expression::Sad: innerY = -0.32; middleY = -0.29; outerY = -0.15; break;
      case Expression::Angry: innerY = -0.13; middleY = -0.22; outerY = -0.3; break;
      case Expression::Normal: break;
    }
    cairo_move_to(cr, side * inner, innerY);
    cairo_curve_to(cr, side * 0.35, middleY - 0.03, side * 0.5, middleY, side * outer, outerY);
    strokeLine(cr, color, line(head) * 1.7);
  }
}

void drawMouth(cairo_t* cr, const Head& head, Color lips, Expression mood) {
  HeadSpace space(cr, head);
  double w = 0.19;
  double y = 0.64;
  switch (mood) {
    case Expression::Happy:
      // an open, laughing smile
      cairo_move_to(cr, -w * 1.15, y - 0.04);
      cairo_curve_to(cr, -w * 0.5, y + 0.02, w * 0.5, y + 0.02, w * 1.15, y - 0.04);
      cairo_curve_to(cr, w * 0.9, y + 0.24, -w * 0.9, y + 0.24, -w * 1.15, y - 0.04);
      cairo_close_path(cr);
      fillShaded(cr, lips.darker(0.35), line(head));
      // At its middle the mouth is open from about y + 0.005 to y + 0.17. The ellipse reaches down
      // to y + 0.17, so making it taller or lower would push it through the lip.
      ellipsePath(cr, 0, y + 0.12, w * 0.5, 0.05);
      fillFlat(cr, Color::hex(0xff8a9c));
      break;
    case Expression::Sad:
    case Expression::Angry: {
      // How far the corners hang below y: Sad droops more than Angry. Both curves share those
      // corners, and their controls are 0.08 apart, so the lips are about 0.06 thick at the middle
      // in either mood.
      double bend = mood == Expression::Sad ? 0.08 : 0.03;
      cairo_move_to(cr, -w, y + bend);
      cairo_curve_to(cr, -w * 0.4, y - 0.06, w * 0.4, y - 0.06, w, y + bend);
      cairo_curve_to(cr, w * 0.4, y + 0.02, -w * 0.4, y + 0.02, -w, y + bend);
      cairo_close_path(cr);
      fillShaded(cr, lips, line(head) * 0.9);
      break;
    }
    case Expression::Normal:
      // closed lips in a gentle smile: an upper lip with a little bow and a fuller lower lip
      cairo_move_to(cr, -w, y);
      cairo_curve_to(cr, -w * 0.6, y - 0.07, -w * 0.2, y - 0.08, 0, y - 0.04);
      cairo_curve_to(cr, w * 0.2, y - 0.08, w * 0.6, y - 0.07, w, y);
      cairo_curve_to(cr, w * 0.6, y + 0.13, -w * 0.6, y + 0.13, -w, y);
      cairo_close_path(cr);
      fillShaded(cr, lips, line(head) * 0.9);
      // The line where the lips meet is laid over the fill, and the gloss comes last so that
      // neither covers it.
      cairo_move_to(cr, -w * 0.85, y + 0.005);
      cairo_curve_to(cr, -w * 0.3, y + 0.04, w * 0.3, y + 0.04, w * 0.85, y + 0.005);
      strokeLine(cr, lips.darker(0.35), line(head) * 0.7);
      gloss(cr, w * 0.25, y + 0.06, w * 0.3, 0.02, 0.7);
      break;
  }
}

void drawTorso(cairo_t* cr, const Head& head, const MermaidLook& look) {
  HeadSpace space(cr, head);
  torsoOutline(cr);
  fillShaded(cr, look.skin, line(head));
  // the shadow of the chin on the neck
  ellipsePath(cr, 0, 1.0, 0.3, 0.12);
  fillFlat(cr, look.skin.darker(0.12).withAlpha(0.6));
}

void drawArms(cairo_t* cr, const Head& head, const MermaidLook& look) {
  // the upper arms grow out from behind her shoulders, so her body is laid over them again;
  // the forearms come in front of it
  withSaved(cr, [&] {
    // This HeadSpace has to end with the block, because drawTorso makes its own and would
    // otherwise be scaled twice.
    HeadSpace space(cr, head);
    for (double side : {-1.0, 1.0}) {
      upperArmPath(cr, side);
      fillShaded(cr, look.skin, line(head));
    }
  });
  drawTorso(cr, head, look);
  HeadSpace space(cr, head);
  for (double side : {-1.0, 1.0}) {
    forearmPath(cr, side);
    fillShaded(cr, look.skin, line(head));
  }
  // Comes after the forearms, so the hand covers the round end of the wrist.
  restingHandPath(cr);
  fillShaded(cr, look.skin, line(head));
  restingFingers(cr);
  strokeLine(cr, look.skin.darker(0.35), line(head) * 0.6);
}

void drawHand(cairo_t* cr, const Head& head, const MermaidLook& look, bool front) {
  HeadSpace space(cr, head);
  const double hx = -0.32, hy = 3.0;
  const double w = line(head);
  // The hand is made in two calls so that a caller can draw something held between them: the palm
  // behind it, the fingers and thumb in front.
  if (!front) {
    // the back of the hand and its palm, from the wrist to the knuckles
    cairo_move_to(cr, -0.55, 2.92);
    cairo_curve_to(cr, -0.48, 2.86, -0.36, 2.84, -0.26, 2.87);
    cairo_curve_to(cr, -0.16, 2.9, -0.14, 3.1, -0.24, 3.14);
    cairo_curve_to(cr, -0.36, 3.18, -0.48, 3.16, -0.55, 3.1);
    cairo_close_path(cr);
    fillShaded(cr, look.skin, w);
    return;
  }
  // four fingers curled round what she holds, and the thumb laid over them
  for (int i = 0; i < 4; ++i) {
    // The fingers are 0.072 high but only 0.068 apart, so they overlap slightly and leave no gap.
    // Each is shorter than the one above, from 0.17 down to 0.134.
    double y = hy - 0.1 + i * 0.068;
    roundedRectPath(cr, hx - 0.02 - i * 0.01, y - 0.036, 0.17 - i * 0.012, 0.072, 0.036);
    fillShaded(cr, look.skin, w * 0.7);
  }
  cairo_move_to(cr, hx - 0.2, hy - 0.1);
  cairo_curve_to(cr, hx - 0.14, hy - 0.15, hx - 0.02, hy - 0.15, hx + 0.06, hy - 0.1);
  cairo_curve_to(cr, hx + 0.09, hy - 0.07, hx + 0.06, hy - 0.03, hx + 0.02, hy - 0.04);
  cairo_curve_to(cr, hx - 0.06, hy - 0.06, hx - 0.14, hy - 0.04, hx - 0.2, hy - 0.03);
  cairo_close_path(cr);
  fillShaded(cr, look.skin, w * 0.7);
}

void drawShellTop(cairo_t* cr, const Head& head, Color color) {
  HeadSpace space(cr, head);
  // The band goes first and the shells cover its middle.
  cairo_move_to(cr, -0.75, 1.95);
  cairo_curve_to(cr, -0.4, 2.25, 0.4, 2.25, 0.75, 1.95);
  strokeLine(cr, palette::ink, line(head) * 1.6);
  for (double side : {-1.0, 1.0}) {
    // Each shell's shift, tilt and flip are undone before the next; otherwise the second would be
    // placed relative to the first.
    withSaved(cr, [&] {
      cairo_translate(cr, side * 0.36, 2.08);
      cairo_rotate(cr, side * 0.25);
      // Turns the shell upside down, so inside this block a larger y is higher in the picture.
      cairo_scale(cr, 1, -1);
      shellPath(cr, 0, 0, 0.56);
      fillShaded(cr, color, line(head));
      for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, i * 0.015, 0.26);
        cairo_line_to(cr, i * 0.1, -0.08);
      }
      strokeLine(cr, color.darker(0.25), line(head) * 0.6);
    });
  }
  // Both glosses sit 0.09 to the left of their shell's centre at -0.36 and 0.36, so the light
  // comes from the same side.
  gloss(cr, -0.45, 1.98, 0.08, 0.05, 0.8);
  gloss(cr, 0.27, 1.98, 0.08, 0.05, 0.8);
}

void drawTail(cairo_t* cr, const Head& head, Color tail, Color shade, Color fin) {
  HeadSpace space(cr, head);
  finPath(cr);
  fillShaded(cr, fin, line(head));
  cairo_move_to(cr, -0.75, 10.7);
  cairo_curve_to(cr, -1.2, 11.1, -1.6, 11.5, -1.85, 11.9);
  cairo_move_to(cr, -0.7, 10.8);
  cairo_curve_to(cr, -0.8, 11.3, -0.75, 11.6, -0.7, 11.95);
  strokeLine(cr, fin.darker(0.2), line(head) * 0.7);
  tailPath(cr);
  fillShaded(cr, tail, line(head));
  tailScales(cr, head, shade);
  // a frill of fin where the tail meets the waist
  cairo_move_to(cr, -0.85, 3.2);
  for (int i = 0; i < 6; ++i) {
    // Six scallops of 0.283 span x -0.85 to about 0.85 and hang to about y 3.46. The torso,
    // painted later down to 3.38, covers their upper part, so just the tips show below the hips.
    double x0 = -0.85 + i * 0.283, x1 = x0 + 0.283;
    cairo_curve_to(cr, x0 + 0.05, 3.55, x1 - 0.05, 3.55, x1, 3.2);
  }
  cairo_close_path(cr);
  fillShaded(cr, fin, line(head));
}

void drawBody(cairo_t* cr, const Head& head, const MermaidLook& look) {
  drawTail(cr, head, look.tail, look.tailShade, look.fin);
  drawTorso(cr, head, look);
  drawArms(cr, head, look);
  // Must follow drawArms, which paints the torso a second time and would cover the shells.
  drawShellTop(cr, head, look.top);
  drawHand(cr, head, look, false);
  drawHand(cr, head, look, true);
}

// Uses the caller's coordinates directly, with no Head: the drawing takes up roughly 10 to 118
// across and 4 to 158 down, and its line widths are in the same units.
void drawPointingHand(cairo_t* cr) {
  const MermaidLook& look = everydayLook();
  // a friendly hand pointing up and to the left, in a white glove-like outline
  cairo_move_to(cr, 22, 14);
  cairo_curve_to(cr, 30, 4, 44, 8, 44, 20);
  cairo_line_to(cr, 46, 56);
  cairo_curve_to(cr, 56, 50, 70, 52, 74, 60);
  cairo_curve_to(cr, 84, 56, 96, 60, 98, 70);
  cairo_curve_to(cr, 110, 68, 118, 76, 116, 90);
  cairo_curve_to(cr, 114, 118, 104, 138, 80, 146);
  cairo_curve_to(cr, 56, 150, 36, 140, 28, 120);
  cairo_curve_to(cr, 22, 106, 10, 94, 12, 82);
  cairo_curve_to(cr, 14, 72, 26, 74, 30, 82);
  cairo_line_to(cr, 22, 22);
  cairo_close_path(cr);
  fillShaded(cr, look.skin, 4.5);
  for (double x : {58.0, 80.0}) {
    cairo_move_to(cr, x, 62);
    cairo_line_to(cr, x + 2, 80);
  }
  strokeLine(cr, palette::ink.withAlpha(0.6), 3);
  // The cuff is painted last, over the open-looking lower edge of the hand.
  cairo_rectangle(cr, 40, 132, 70, 26);
  fillShaded(cr, palette::sea, 4);
}

// Paints from back to front. The whites must come before the irises and the irises before the
// lashes, or each would cover the next, and the fringe goes last so that it falls over the face
// and brows.
void drawMermaid(cairo_t* cr, const Head& head, const MermaidLook& look, Expression mood) {
  drawHairBack(cr, head, look.hair, look.hairShade);
  drawBody(cr, head, look);
  drawFace(cr, head, look);
  drawCheeks(cr, head, look.blush);
  drawNose(cr, head, look);
  drawEyeWhites(cr, head);
  drawIrises(cr, head, look.iris);
  drawLashes(cr, head, palette::ink);
  drawBrows(cr, head, look.brows, mood);
  drawMouth(cr, head, look.lips, mood);
  drawHairFront(cr, head, look.hair, look.hairShade);
}

}  // namespace assets
