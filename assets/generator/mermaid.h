// Shellora herself: one mermaid drawn the same way in every picture of the game, close-up in the
// spa and the makeup studio, half-length in the hair salon and the menus, full-length in the
// dress-up wardrobe and on the level buttons.
//
// Every part is drawn in head units around a `Head`: the centre of her face on the screen
// (cairo pixels, y down) and `u`, half the width of her face in pixels. Parts drawn for the same
// head line up, so a level can draw the whole mermaid as one picture, or one part at a time when
// the game shows that part as its own sprite.
//
// Landmarks in head units (x to her left on the picture's right, y down):
//   eyes (±0.40, 0.12), brows (±0.42, -0.24), nose (0, 0.38), mouth (0, 0.64),
//   cheeks (±0.62, 0.44), ears (±1.0, 0.1), chin (0, 1.1), crown of the head (0, -1.05),
//   shoulders y 1.75, chest y 2.05, the raised hand (-0.32, 3.0), waist y 3.1,
//   the tail's fin from y 10.6 down to about 12.2, swept to her right (the picture's left).
#pragma once

#include <cairo.h>

#include "palette.h"

namespace assets {

struct Head {
  double cx = 0;
  double cy = 0;
  double u = 100;
};

// Her eyes in head units: centred on (±x, y), `rx` and `ry` their half width and height (the
// almond is a little taller on top).
struct EyeShape {
  double x, y, rx, ry;
};
inline constexpr EyeShape kEye{0.40, 0.12, 0.25, 0.21};

struct MermaidLook {
  Color skin = Color::hex(0xffdcc8);
  Color blush = Color::hex(0xff8fa8, 0.45);
  Color hair = Color::hex(0xffcf26);        // golden, like the salon's default tint
  Color hairShade = Color::hex(0xf0a820);
  Color brows = Color::hex(0xc9782e);
  Color iris = Color::hex(0x2f9ee0);        // sea blue
  Color lips = Color::hex(0xf45d8c);
  Color tail = Color::hex(0x2fc7b3);        // turquoise scales
  Color tailShade = Color::hex(0x1b8f9a);
  Color fin = Color::hex(0xb69cf2);          // lavender fins and fin-ears
  Color top = Color::hex(0xff9fb4);          // shell top
};

// Draws in head units (the head's centre at the origin, one unit half the face's width) for the
// life of the object.
class HeadSpace {
 public:
  HeadSpace(cairo_t* cr, const Head& head);
  ~HeadSpace();
  HeadSpace(const HeadSpace&) = delete;
  HeadSpace& operator=(const HeadSpace&) = delete;

 private:
  cairo_t* cr_;
};

// Restricts drawing to one side of her face: the picture's left for `side` -1, its right for 1.
void clipToSide(cairo_t* cr, const Head& head, double side);

// Her everyday look; the levels vary single colours (a lipstick, a tail, a hair colour).
const MermaidLook& everydayLook();

enum class Expression { Normal, Happy, Sad, Angry };

// The outline width for a head of this size, in pixels.
double inkWidth(const Head& head);

// Hair, back to front.
void drawHairBack(cairo_t* cr, const Head& head, Color hair, Color shade);
void drawHairFront(cairo_t* cr, const Head& head, Color hair, Color shade);

// The face, without eyes and mouth: skin, fin ears, nose and freckle-free cheeks. With
// `eyeHoles` the eye openings are left transparent, for pictures that show the eyes behind.
void drawFace(cairo_t* cr, const Head& head, const MermaidLook& look, bool eyeHoles = false);
void drawCheeks(cairo_t* cr, const Head& head, Color blush);
void drawNose(cairo_t* cr, const Head& head, const MermaidLook& look);

// Eyes, in the order they stack: whites, irises (looking by (lookX, lookY) eye radii), lids.
void drawEyeWhites(cairo_t* cr, const Head& head);
void drawIrises(cairo_t* cr, const Head& head, Color iris, double lookX = 0, double lookY = 0);
// The open eye's upper lid line with lashes; `lashLength` 1 is her own lashes.
void drawLashes(cairo_t* cr, const Head& head, Color lashColor, double lashLength = 1);
// Closed eyes: lids in skin colour over the eyes with a sleepy lash line.
void drawClosedEyes(cairo_t* cr, const Head& head, const MermaidLook& look);
// The eye openings as a path (both eyes), for clipping eyeshadow and the like.
void eyeOpeningsPath(cairo_t* cr, const Head& head);
// Clears the eye openings out of what is drawn so far, for pictures that show the eyes behind.
void clearEyeOpenings(cairo_t* cr, const Head& head);
// The outlines of her face, her fin ears and her neck and shoulders, as paths.
void facePath(cairo_t* cr, const Head& head);
void finEarsPath(cairo_t* cr, const Head& head);
void torsoPath(cairo_t* cr, const Head& head);
// Both arms with the hand resting on her hip (the raised hand is drawn on its own), and the tail
// without its fin: what her clothes and her hair must keep out of, or stay inside.
void armsPath(cairo_t* cr, const Head& head);
void tailBodyPath(cairo_t* cr, const Head& head);

void drawBrows(cairo_t* cr, const Head& head, Color color, Expression mood);
void drawMouth(cairo_t* cr, const Head& head, Color lips, Expression mood);

// The body below the head: neck, shoulders and waist, the arms and hands, the shell top, the tail.
void drawTorso(cairo_t* cr, const Head& head, const MermaidLook& look);
// The arms: drawn right after the torso, which they lay over again where they join it.
void drawArms(cairo_t* cr, const Head& head, const MermaidLook& look);
// The raised hand at (-0.32, 3.0): its palm (`front` false) or its fingers and thumb that
// close in front of whatever it holds (`front` true).
void drawHand(cairo_t* cr, const Head& head, const MermaidLook& look, bool front);
void drawShellTop(cairo_t* cr, const Head& head, Color color);
void drawTail(cairo_t* cr, const Head& head, Color tail, Color shade, Color fin);

// Everything below the head, back to front: tail, torso, arms, shell top and the raised hand.
void drawBody(cairo_t* cr, const Head& head, const MermaidLook& look);

// Her hand on its own, pointing up and to the left with one finger, filling a 130 x 170 image:
// the hint pointers of the menus, the spa and the salon.
void drawPointingHand(cairo_t* cr);

// All of her, back to front, with her everyday look.
void drawMermaid(cairo_t* cr, const Head& head, const MermaidLook& look,
                 Expression mood = Expression::Normal);

}  // namespace assets
