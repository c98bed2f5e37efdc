// The game's design screen and the tall-screen squash. Every screen is 768 x 1024 with the
// origin at the bottom left; the game scales each level's layer vertically about the screen
// centre (0.7 for the menus, 0.8 for the spa ...), and a sprite's own scale may stretch it again.
//
// The art is drawn undistorted in screen space (pixels, y down, as cairo draws) and each image is
// cut from that picture pre-stretched by the inverse of the squash, so that, placed by the game at
// its layer position, it shows exactly the part of the picture that belongs there.
#pragma once

#include <cairo.h>

#include <functional>

namespace assets {

inline constexpr double kScreenWidth = 768;
inline constexpr double kScreenHeight = 1024;

// Vertical scales the game applies to each screen's layer (the tall-screen layout).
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

// The screen point (cairo's y-down pixels) where a point of the layer (y up) appears.
Point onScreen(double layerX, double layerY, double layerScaleY, double layerScaleX = 1);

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
