/*
 * Maps the shared screen picture onto single images by undoing the scales the game will apply.
 * Drawing code keeps working in screen coordinates, and the transform puts the right part on the
 * image.
 */
#include "stage.h"

namespace assets {

Placement inLayer(double x, double y, double layerScaleY) {
  Placement where;
  where.x = x;
  where.y = y;
  where.layerScaleY = layerScaleY;
  return where;
}

void cutFromScreen(cairo_t* cr, double width, double height, const Placement& where) {
  Point anchor = onScreen(where.x, where.y, where.layerScaleY, where.layerScaleX);
  cairo_translate(cr, where.anchorX * width, (1 - where.anchorY) * height);
  // Cairo applies the last call first: the anchor moves to the origin, is unscaled, then goes to
  // its image position. At squash 0.8 the vertical factor is 1 / 1.0667 = 0.9375.
  cairo_scale(cr, 1 / (where.spriteScaleX * where.layerScaleX),
              1 / (where.spriteScaleY * onScreenPerPixel(where.layerScaleY)));
  cairo_translate(cr, -anchor.x, -anchor.y);
}

std::function<void(cairo_t*)> cutOut(double width, double height, Placement where,
                                     ScreenDraw draw) {
  return [=](cairo_t* cr) {
    cutFromScreen(cr, width, height, where);
    draw(cr, onScreen(where.x, where.y, where.layerScaleY, where.layerScaleX));
  };
}

void cutBackground(cairo_t* cr, double layerScaleY, double spriteScaleY) {
  Placement whole;
  whole.layerScaleY = layerScaleY;
  whole.spriteScaleY = spriteScaleY;
  cutFromScreen(cr, kScreenWidth, kScreenHeight, whole);
}

}  // namespace assets
