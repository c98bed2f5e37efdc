// The four scenes behind the wardrobe, one for each press of the background button: a coral reef,
// sunset shallows, a pearl palace and a moonlit kelp forest. Drawn in screen space (see stage.h).
#pragma once

#include <cairo.h>

namespace assets {

inline constexpr int kWardrobeScenes = 4;

// Scene 1 to 4.
void drawWardrobeScene(cairo_t* cr, int scene);

// A small round window onto the scenes, for the button that changes them.
void drawSceneWindow(cairo_t* cr, double cx, double cy, double r);

}  // namespace assets
