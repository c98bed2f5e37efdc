// The tools the child cares for her with, drawn in screen space (cairo pixels, y down) in the
// house style: the spa's, and the shower and towels the hair salon uses too. The tools a
// child holds by one end are drawn from the `grip` the finger holds to their working end, so a
// sprite cut around its anchor puts the tip exactly where the game tests it; the others are
// drawn around a centre or standing on a base point.
#pragma once

#include <cairo.h>

#include "palette.h"
#include "stage.h"

namespace assets {

// The two masks of the spa, in their jars, on the brushes and on the face.
inline constexpr Color kClayMask = Color::hex(0xa9c98c);  // a sage green clay
inline constexpr Color kDotMask = Color::hex(0xf5b3cf);   // a rose gel with white dots

void drawMaskBrush(cairo_t* cr, Point grip, Point tip, double width, Color mask);
void drawMaskJar(cairo_t* cr, Point base, double width, Color mask, bool dotted);
// A hand shower: its handle from the grip, its round head centred on `head`, spraying down.
void drawHandShower(cairo_t* cr, Point grip, Point head, double headRadius);
// A soft folded towel, its woven band in `stripe` and its fringed end peeking out below,
// turned by `turn` radians about its centre (a towel in the hand leans a little).
void drawFoldedTowel(cairo_t* cr, Point centre, double width, double height, Color color,
                     Color stripe, double turn = 0);
void drawCucumberSlice(cairo_t* cr, Point centre, double rx, double ry);
// A plate seen from a little above, `width` across.
void drawPlate(cairo_t* cr, Point centre, double width, Color rim);
void drawPimpleRemover(cairo_t* cr, Point grip, Point tip);
void drawCottonSwab(cairo_t* cr, Point grip, Point tip);
// A gel patch that hugs the lower rim of an eye of half-width `eyeRx` centred on `eye`; `side`
// -1 for the picture's left eye.
void drawEyePatch(cairo_t* cr, Point eye, double eyeRx, double side);
void drawTweezers(cairo_t* cr, Point grip, Point tip, bool closed);
void drawSteamer(cairo_t* cr, Point base, Point nozzle);
void drawNoseStripBox(cairo_t* cr, Point base, double width, double height);
// The pore strip over a nose centred on `centre`, `width` from wing to wing.
void drawNoseStrip(cairo_t* cr, Point centre, double width);
// A trigger spray bottle standing on `base`, its nozzle pointing to the right at `nozzle`.
void drawSprayBottle(cairo_t* cr, Point base, Point nozzle);
// The glow and shine potions, standing on `base`.
void drawGlowBottle(cairo_t* cr, Point base, double height);
void drawShineBottle(cairo_t* cr, Point base, double height);
// The glow sponge, a little egg-shaped blender, and the shine puff with its ribbon.
void drawBlenderSponge(cairo_t* cr, Point centre, double height);
void drawPowderPuff(cairo_t* cr, Point centre, double radius);

}  // namespace assets
