#include "hair_strands.h"

#include <cmath>
#include <vector>

#include "draw.h"
#include "hair_salon_layout.h"

namespace assets {

namespace {

constexpr double kRootY = kStrandLength * (1 - kStrandRoot);
constexpr double kTipY = kStrandTipInset;
constexpr double kRootCap = 11;  // the rounded end below the root, in pixels
constexpr int kSteps = 96;

Color grey(double level, double alpha = 1) { return {level, level, level, alpha}; }

// The lock's middle line from its root (t 0) to its tip (t 1), and its half-width along it.
class Lock {
 public:
  Lock(StrandStyle style, int frame) : style_(style), flutter_(frame == 2) {}

  Point centre(double t) const {
    double y = kRootY - t * (kRootY - kTipY);
    return {kStrandWidth / 2.0 + sway(t), y};
  }

  double halfWidth(double t) const {
    double full = style_ == StrandStyle::Straight ? 11 : 10;
    if (t < 0) {
      // the rounded root end
      double u = std::fmin(1.0, -t * (kRootY - kTipY) / kRootCap);
      return full * std::sqrt(1 - u * u) + 0.6;
    }
    return full * std::pow(1 - std::pow(t, 1.7), 0.8) + 0.6;
  }

  // The unit normal to the middle line, pointing to the lock's left in the picture.
  Point normal(double t) const {
    Point a = centre(t - 0.002), b = centre(t + 0.002);
    double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    return {dy / length, -dx / length};
  }

  // Where the curls turn, as values of t.
  std::vector<double> curlTurns() const {
    std::vector<double> turns;
    if (style_ == StrandStyle::Straight) return turns;
    for (double k = 0.5;; k += 1) {
      double t = (k * M_PI - phase()) / (2 * M_PI * curls());
      if (t > 0.95) break;
      if (t > 0.04) turns.push_back(t);
    }
    return turns;
  }

 private:
  double curls() const { return style_ == StrandStyle::Curly ? 5.0 : 2.25; }
  double phase() const { return flutter_ ? 0.9 : 0; }

  double sway(double t) const {
    // the dryer's air throws the lock's end to one side and ripples it
    double along = std::fmax(t, 0.0);
    double blown = flutter_ ? 15 * std::pow(along, 1.5) + 3 * std::sin(3 * M_PI * along) * along : 0;
    if (style_ == StrandStyle::Straight) return 3.2 * std::sin(1.6 * M_PI * t) * t + blown;
    double amplitude = style_ == StrandStyle::Curly ? 8.5 * (0.55 + 0.45 * t)
                                                    : 6.0 * (0.4 + 0.6 * t);
    return amplitude * std::sin(2 * M_PI * curls() * t + phase()) + blown;
  }

  StrandStyle style_;
  bool flutter_;
};

double stepT(int i, double from, double to) { return from + (to - from) * i / kSteps; }

// The band of the lock between `offset` - `width` and `offset` + `width` half-widths across it,
// from t `from` to t `to`.
void bandPath(cairo_t* cr, const Lock& lock, double offset, double width, double from, double to) {
  cairo_new_sub_path(cr);
  for (int i = 0; i <= kSteps; ++i) {
    double t = stepT(i, from, to);
    Point c = lock.centre(t), n = lock.normal(t);
    double w = lock.halfWidth(t);
    cairo_line_to(cr, c.x + n.x * w * (offset + width), c.y + n.y * w * (offset + width));
  }
  for (int i = kSteps; i >= 0; --i) {
    double t = stepT(i, from, to);
    Point c = lock.centre(t), n = lock.normal(t);
    double w = lock.halfWidth(t);
    cairo_line_to(cr, c.x + n.x * w * (offset - width), c.y + n.y * w * (offset - width));
  }
  cairo_close_path(cr);
}

// A fine hair along the lock at `offset` half-widths from its middle.
void hairLine(cairo_t* cr, const Lock& lock, double offset, double from, double to, Color color,
              double width) {
  for (int i = 0; i <= kSteps; ++i) {
    double t = stepT(i, from, to);
    Point c = lock.centre(t), n = lock.normal(t);
    double w = lock.halfWidth(t);
    cairo_line_to(cr, c.x + n.x * w * offset, c.y + n.y * w * offset);
  }
  strokeLine(cr, color, width);
}

}  // namespace

void drawStrand(cairo_t* cr, StrandStyle style, int frame) {
  Lock lock(style, frame);
  const double root = -kRootCap / (kRootY - kTipY);
  // A soft edge, fading out over its last third, so that neighbouring locks melt into one head
  // of hair; then the body of the lock, lit from the upper left, and its shine.
  bandPath(cr, lock, 0, 1, root, 1);
  fillFlat(cr, grey(0.74, 0.3));
  bandPath(cr, lock, 0, 0.84, root, 1);
  fillFlat(cr, grey(0.82, 0.7));
  bandPath(cr, lock, 0.04, 0.66, root * 0.8, 0.98);
  fillFlat(cr, grey(0.9));
  bandPath(cr, lock, 0.16, 0.42, root * 0.6, 0.95);
  fillFlat(cr, grey(0.96));
  bandPath(cr, lock, 0.28, 0.14, 0.06, 0.8);
  fillFlat(cr, grey(1, 0.55));
  // the hairs it is made of, fine and faint
  hairLine(cr, lock, -0.5, 0.03, 0.96, grey(0.78, 0.25), 0.8);
  hairLine(cr, lock, 0.5, 0.04, 0.9, grey(0.8, 0.22), 0.8);
  hairLine(cr, lock, -0.15, 0.1, 0.92, grey(0.84, 0.22), 0.7);
  hairLine(cr, lock, 0.36, 0.08, 0.82, grey(1, 0.45), 0.8);
  // curls show where they turn: a shadow across the lock with a light edge after it
  for (double t : lock.curlTurns()) {
    double span = style == StrandStyle::Curly ? 0.035 : 0.05;
    double depth = style == StrandStyle::Curly ? 0.45 : 0.28;
    bandPath(cr, lock, 0, 0.95, t - span, t);
    fillFlat(cr, grey(0.6, depth));
    bandPath(cr, lock, 0.1, 0.6, t + span * 0.3, t + span * 1.1);
    fillFlat(cr, grey(1, depth + 0.15));
  }
}

}  // namespace assets
