// The game's design screen, the phone the art is drawn for, and the tall-screen squash.
//
// Every screen is laid out in 768 x 1024 design units with the origin at the bottom left, and the
// game stretches that design screen to the device (exact fit). On a 16:9 portrait phone the
// stretch is 4/3 upwards, and each screen's tall-screen layout scales its layer vertically about
// the screen centre (0.7 for the menus, 0.8 for the spa ...) to take it back; on any other shape
// the game makes that factor follow the device, so a layer looks the same everywhere as on 16:9.
// A sprite's own scale may stretch it again.
//
// The art is drawn undistorted on the 16:9 phone's screen in its true proportions, "the screen":
// pixels the size of a design unit across, 768 x 1365.3, y down, as cairo draws. Each image is
// cut from that picture pre-stretched by the inverse of its layer's squash times the phone's
// stretch, so that, placed by the game at its layer position, it shows exactly the part of the
// picture that belongs there, and nothing is stretched.
#pragma once

#include <cairo.h>

#include <functional>

namespace assets {

inline constexpr double kScreenWidth = 768;   // the design screen, in design units
inline constexpr double kScreenHeight = 1024;
// What exact fit does to the design screen's height on a 16:9 portrait phone (1080 x 1920).
inline constexpr double kPhoneStretch = (16.0 / 9.0) / (kScreenHeight / kScreenWidth);
// The screen the art is drawn on, in pixels.
inline constexpr double kPictureHeight = kScreenHeight * kPhoneStretch;
// ... in whole pixels, for a picture of all of it.
inline constexpr int kPicturePixels = static_cast<int>(kPictureHeight + 0.999);

// Vertical scales the game applies to each screen's layer on that phone (the tall-screen layout).
namespace squash {
inline constexpr double menus = 0.7;           // main menu and level selection
inline constexpr double menuBackground = 1.45;  // the menus' background sprite on top of that
inline constexpr double spa = 0.8;
inline constexpr double spaBackground = 1.3;
inline constexpr double makeup = 0.8;
inline constexpr double makeupBackground = 1.25;
inline constexpr double dressup = 0.85;
inline constexpr double dressupBackground = 1.2;
inline constexpr double hairCharacter = 0.8;  // only the hair salon's character layer
inline constexpr double hairBackground = 1.1;  // the salon background's own vertical scale
}  // namespace squash

// Where the game shows an image: its layer position (y up), the layer's scales about the screen
// centre, the sprite's own scale and its anchor.
struct Placement {
  double x = kScreenWidth / 2;
  double y = kScreenHeight / 2;
  double layerScaleY = 1;
  double layerScaleX = 1;
  double spriteScaleX = 1;
  double spriteScaleY = 1;
  double anchorX = 0.5;
  double anchorY = 0.5;
};

// A sprite at layer position (x, y) in a layer squashed vertically by `layerScaleY`.
Placement inLayer(double x, double y, double layerScaleY);

struct Point {
  double x = 0;
  double y = 0;
};

// How many screen pixels one image pixel covers upwards in a layer squashed by `squashY`.
constexpr double onScreenPerPixel(double squashY) { return squashY * kPhoneStretch; }

// The screen point (cairo's y-down pixels) where a point of the layer (y up) appears.
constexpr Point onScreen(double layerX, double layerY, double layerScaleY,
                         double layerScaleX = 1) {
  double up = kScreenHeight / 2 + (layerY - kScreenHeight / 2) * layerScaleY;
  return {kScreenWidth / 2 + (layerX - kScreenWidth / 2) * layerScaleX,
          (kScreenHeight - up) * kPhoneStretch};
}
// The point of a layer squashed by `layerScaleY` that appears at a screen point.
constexpr Point inLayerAt(Point screen, double layerScaleY) {
  double up = kScreenHeight - screen.y / kPhoneStretch;
  return {screen.x, kScreenHeight / 2 + (up - kScreenHeight / 2) / layerScaleY};
}

// Transforms `cr`, the context of a `width` x `height` image, so that what is then drawn in
// screen space lands on the image where the game will show it.
void cutFromScreen(cairo_t* cr, double width, double height, const Placement& where);

// A drawing of an image cut from a screen-space picture: `draw` draws in screen space and is
// told where the image's anchor appears on the screen.
using ScreenDraw = std::function<void(cairo_t*, Point anchorOnScreen)>;
std::function<void(cairo_t*)> cutOut(double width, double height, Placement where,
                                     ScreenDraw draw);

// A full-screen background: a 768 x 1024 image centred on the screen, drawn in screen space.
void cutBackground(cairo_t* cr, double layerScaleY, double spriteScaleY);

}  // namespace assets
