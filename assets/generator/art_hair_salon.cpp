// The hair salon: the mermaid's head and body in the character layer, her hair as separate
// strands, and the five pages of care, cutting, styling and colouring tools.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "buttons.h"
#include "care_tools.h"
#include "catalog.h"
#include "draw.h"
#include "hair_salon_layout.h"
#include "hair_strands.h"
#include "mermaid.h"
#include "props.h"
#include "rng.h"
#include "scenery.h"

namespace assets {

namespace {

const Head& head = kSalonHead;

using ShelfDraw = std::function<void(cairo_t*, Point base)>;

// An image of the salon's own layer, `width` x `height` pixels, which the phone stretches by 4/3:
// `draw` draws it as it shows on the screen, centred on (0, 0), in screen pixels.
void inSalonLayer(Catalog& catalog, const char* name, int width, int height,
                  std::function<void(cairo_t*)> draw) {
  catalog.shown(name, width, height, 1, std::move(draw));
}

// A point `y` pixels down an image of the salon's layer from its centre, on the screen.
double shownDown(double y) { return y * kPhoneStretch; }

Placement inCharacterLayer(const SalonPart& part) {
  return inLayer(part.layer.x, part.layer.y, squash::hairCharacter);
}

void crownPath(cairo_t* cr) {
  HeadSpace space(cr, head);
  ellipsePath(cr, 0, kCrownCentreY, kCrownRadiusX, kCrownRadiusY);
}

// Her face with its eye openings clear (the eyes lie under the body in the character layer).
void drawSalonHead(cairo_t* cr, const MermaidLook& look) {
  drawFace(cr, head, look, true);
  drawCheeks(cr, head, look.blush);
  drawNose(cr, head, look);
}

// The crown where the strands are rooted, over her face's top: a cap of hair's depths with no
// outline, shaded and faded into the forehead below the fringe's roots, so that it reads as
// hair wherever the locks leave a gap. A pale grey, as the strands are: the game tints it with
// the colour it gives them, so it takes the dye with them; the default tint makes it golden.
void drawScalpCap(cairo_t* cr) {
  cairo_push_group(cr);
  crownPath(cr);
  fillShaded(cr, Color{0.9, 0.9, 0.9, 1}, 0);
  cairo_pattern_t* cap = cairo_pop_group(cr);
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, head.cy - 0.75 * head.u, 0,
                                                      head.cy - 0.48 * head.u);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
  cairo_set_source(cr, cap);
  cairo_mask(cr, fade);
  cairo_pattern_destroy(fade);
  cairo_pattern_destroy(cap);
}

void drawSalonPart(cairo_t* cr, const std::string& image) {
  const MermaidLook& look = everydayLook();
  if (image == "HV_Character_Body.png") {
    drawBody(cr, head, look);
    drawSalonHead(cr, look);
  } else if (image == "HV_Character_HairCap.png") {
    drawScalpCap(cr);
  } else if (image == "HV_Character_EyeWhitePart.png") {
    drawEyeWhites(cr, head);
  } else if (image == "HV_Character_EyeLance_L.png") {
    clipToSide(cr, head, -1);
    drawIrises(cr, head, look.iris);
  } else if (image == "HV_Character_EyeLance_R.png") {
    clipToSide(cr, head, 1);
    drawIrises(cr, head, look.iris);
  } else if (image == "HV_Character_eyelash.png") {
    drawLashes(cr, head, palette::ink);
  } else if (image == "HV_Eyebrow_Normal.png") {
    drawBrows(cr, head, look.brows, Expression::Normal);
  } else if (image == "HV_Lips_Normal.png") {
    drawMouth(cr, head, look.lips, Expression::Normal);
  }
}

void addCharacter(Catalog& catalog) {
  const SalonPart* eyebrow = nullptr;
  const SalonPart* lips = nullptr;
  const SalonPart* eyes = nullptr;
  for (const SalonPart& part : salonParts()) {
    std::string image = part.image;
    if (image == "HV_Eyebrow_Normal.png") eyebrow = &part;
    if (image == "HV_Lips_Normal.png") lips = &part;
    if (image == "HV_Character_EyeAnimation2.png") {
      eyes = &part;
      continue;
    }
    catalog.cut(image, part.width, part.height, inCharacterLayer(part),
                [image](cairo_t* cr, Point) { drawSalonPart(cr, image); });
  }
  const MermaidLook& look = everydayLook();
  const std::pair<const char*, Expression> brows[] = {{"HV_Eyebrow_Happy.png", Expression::Happy},
                                                      {"HV_Eyebrow_Sad.png", Expression::Sad},
                                                      {"HV_Eyebrow_Angry.png", Expression::Angry}};
  for (auto [name, mood] : brows) {
    Expression m = mood;
    catalog.cut(name, eyebrow->width, eyebrow->height, inCharacterLayer(*eyebrow),
                [m, &look](cairo_t* cr, Point) { drawBrows(cr, head, look.brows, m); });
  }
  for (auto [name, mood] : {std::pair{"HV_Lips_Happy.png", Expression::Happy},
                            std::pair{"HV_Lips_Angry.png", Expression::Angry}}) {
    Expression m = mood;
    catalog.cut(name, lips->width, lips->height, inCharacterLayer(*lips),
                [m, &look](cairo_t* cr, Point) { drawMouth(cr, head, look.lips, m); });
  }
  // Open eyes: a twinkle over each iris. Closed eyes: her lids.
  catalog.cut("HV_Character_EyeAnimation2.png", eyes->width, eyes->height, inCharacterLayer(*eyes),
              [](cairo_t* cr, Point) {
                for (double side : {-1.0, 1.0}) {
                  sparkle(cr, head.cx + side * 0.47 * head.u, head.cy + 0.02 * head.u, 7,
                          palette::white);
                }
              });
  catalog.cut("HV_Character_EyeAnimation1.png", eyes->width, eyes->height, inCharacterLayer(*eyes),
              [&look](cairo_t* cr, Point) { drawClosedEyes(cr, head, look); });
}

void addStrands(Catalog& catalog) {
  const std::pair<const char*, StrandStyle> styles[] = {{"HV_Straight_Hair_", StrandStyle::Straight},
                                                        {"HV_Curl_Hair_", StrandStyle::Curly},
                                                        {"HV_Soft_Curl_Hair_", StrandStyle::SoftCurly}};
  for (auto [prefix, style] : styles) {
    for (int frame = 1; frame <= 2; ++frame) {
      StrandStyle s = style;
      catalog.image(std::string(prefix) + std::to_string(frame) + ".png", kStrandWidth,
                    kStrandHeight, [s, frame](cairo_t* cr) {
                      cairo_scale(cr, 1, kStrandHeight / kStrandLength);
                      drawStrand(cr, s, frame);
                    });
    }
  }
  // the puff of colour where the colouring tool touches a strand, tinted with the new colour
  inSalonLayer(catalog, "HV_HairParticleImage.png", 48, 48, [](cairo_t* cr) {
    glow(cr, 0, 0, 22, palette::white.withAlpha(0.8));
    Rng rng{std::string_view("colour puff")};
    for (int i = 0; i < 9; ++i) {
      double a = rng.range(0, 2 * M_PI), d = rng.range(6, 16);
      cairo_arc(cr, d * std::cos(a), d * std::sin(a), rng.range(2.5, 5), 0, 2 * M_PI);
      fillFlat(cr, palette::white);
    }
  });
}

// A bottle of hair colour in two parts on one frame: the body, drawn white so that the game's
// tint is the colour inside, and the cap, label and glints over it, which keep their own colours.
void bottleBodyPath(cairo_t* cr) {
  cairo_move_to(cr, 36, 40);
  cairo_curve_to(cr, 14, 48, 12, 62, 12, 76);
  cairo_line_to(cr, 12, 110);
  cairo_curve_to(cr, 12, 122, 20, 126, 30, 126);
  cairo_line_to(cr, 70, 126);
  cairo_curve_to(cr, 80, 126, 88, 122, 88, 110);
  cairo_line_to(cr, 88, 76);
  cairo_curve_to(cr, 88, 62, 86, 48, 64, 40);
  cairo_close_path(cr);
}

// The body in greys, light in the middle, which the game's tint makes the colour inside.
void drawBottleBody(cairo_t* cr) {
    bottleBodyPath(cr);
    cairo_pattern_t* shade = cairo_pattern_create_linear(12, 0, 88, 0);
    cairo_pattern_add_color_stop_rgb(shade, 0, 0.8, 0.8, 0.8);
    cairo_pattern_add_color_stop_rgb(shade, 0.35, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(shade, 1, 0.72, 0.72, 0.72);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    cairo_set_line_width(cr, 4);
    setColor(cr, palette::ink);
    cairo_stroke(cr);
}

// The bottles are drawn on a 100 x 130 box as they show on the screen.
void inBottleBox(Catalog& catalog, const char* name, std::function<void(cairo_t*)> draw) {
  const double w = 100, h = 130;
  inSalonLayer(catalog, name, w, static_cast<int>(h / kPhoneStretch + 0.5), [=](cairo_t* cr) {
    cairo_translate(cr, -w / 2, -h / 2);
    draw(cr);
  });
}

void addColourBottles(Catalog& catalog) {
  inBottleBox(catalog, "HV_Color_Bottle_Part2.png", drawBottleBody);
  inBottleBox(catalog, "HV_Color_Bottle_Part1.png", [](cairo_t* cr) {
    roundedRectPath(cr, 38, 24, 24, 20, 5);
    fillShaded(cr, palette::pearl, 3.5);
    roundedRectPath(cr, 33, 4, 34, 24, 9);
    fillShaded(cr, palette::lavender, 3.5);
    roundedRectPath(cr, 24, 72, 52, 36, 8);
    fillShaded(cr, palette::pearl, 3);
    dropPath(cr, 42, 77, 16, 24);
    fillShaded(cr, palette::white.darker(0.15), 2);
    gloss(cr, 24, 86, 5, 18, 0.75);
    gloss(cr, 44, 10, 7, 3, 0.8);
  });
}

// The props standing on the shelf, the comb stood on end and leaning like the others.
ShelfDraw standing(Prop prop, Color color) {
  return [prop, color](cairo_t* cr, Point base) {
    const double size = 118;
    if (prop != Prop::Comb) {
      drawProp(cr, prop, base.x, base.y - size * 0.47, size, color);
      return;
    }
    withSaved(cr, [&] {
      cairo_translate(cr, base.x, base.y - size * 0.45);
      cairo_rotate(cr, -1.2);
      drawProp(cr, prop, 0, 0, size, color);
    });
  };
}

// A panel icon standing on the shelf where its shadow lies, though the game centres the icon at
// its home: `draw` is given the point its foot rests on.
void shelfIcon(Catalog& catalog, const SalonTool& tool, ShelfDraw draw) {
  double lift = tool.home.y - kSalonShadowY - 4;
  int height = static_cast<int>(std::max({2 * lift + 24, 2 * (172 - tool.home.y) + 8, 100.0}));
  inSalonLayer(catalog, tool.icon, 140, height, [=](cairo_t* cr) { draw(cr, {0, shownDown(lift)}); });
}

void addToolIcons(Catalog& catalog) {
  const std::vector<SalonTool>& tools = salonTools();
  const ShelfDraw draws[] = {
      standing(Prop::ShampooBottle, palette::coralPink),
      [](cairo_t* cr, Point base) {
        drawFoldedTowel(cr, {base.x, base.y - 44}, 124, 90, palette::pearl, palette::shallowSea);
      },
      nullptr,  // the shower hangs from its own anchor, below
      standing(Prop::OilBottle, palette::gold),
      standing(Prop::Comb, palette::lavender),
      standing(Prop::Dryer, palette::coral),
      standing(Prop::Scissors, palette::sea),
      standing(Prop::Trimmer, palette::violet),
      standing(Prop::Straightener, palette::berry),
      standing(Prop::Curler, palette::seaweed),
      standing(Prop::SoftCurler, palette::sunshine),
      standing(Prop::Razor, palette::mint),
  };
  for (std::size_t i = 0; i < tools.size(); ++i) {
    if (draws[i]) shelfIcon(catalog, tools[i], draws[i]);
  }
  // The shower icon hangs from its anchor (0.7, 0.85) at its home, and stands on the shelf.
  const SalonTool& shower = tools[2];
  const int width = 150, height = 230;
  Point anchor{0.2 * width, shownDown(-0.35 * height)};
  Point base{anchor.x + shower.shadowShift, anchor.y + shownDown(shower.home.y - kSalonShadowY - 4)};
  inSalonLayer(catalog, shower.icon, width, height, [=](cairo_t* cr) {
    drawHandShower(cr, base, {base.x - 42, anchor.y + 22}, 34);
  });
}

// The tools in the hand while they work, leaning up and to the right from their working end,
// which lies on the finger at the game's anchor of the image (kInHandAnchor). `draw` draws the
// tool with its working end at `work` and pointing up from it, as drawProp draws most tools
// upright.
constexpr int kInHandWidth = 240, kInHandHeight = 190;
constexpr double kInHandTurn = -0.72 * M_PI;  // the upright tool's top to the lower left

void inHand(Catalog& catalog, const char* name, std::function<void(cairo_t*)> draw, Point work,
            double spin = 0) {
  inSalonLayer(catalog, name, kInHandWidth, kInHandHeight, [=](cairo_t* cr) {
    cairo_translate(cr, (kInHandAnchor.x - 0.5) * kInHandWidth,
                    shownDown((0.5 - kInHandAnchor.y) * kInHandHeight));
    cairo_rotate(cr, kInHandTurn + spin);
    cairo_translate(cr, -work.x, -work.y);
    draw(cr);
  });
}

// A prop `size` pixels tall, turned by `spin` to put its working end `work` (in the prop's own
// units, the prop one unit tall) on top.
void propInHand(Catalog& catalog, const char* name, Prop prop, Color color, Point work,
                double spin = 0, double size = 150) {
  inHand(catalog, name, [=](cairo_t* cr) { drawProp(cr, prop, 0, 0, size, color); },
         {work.x * size, work.y * size}, spin);
}

void addToolsInHand(Catalog& catalog) {
  propInHand(catalog, "HV_Hairoil_In_Hand.png", Prop::OilBottle, palette::gold, {0, -0.44});
  // the comb's teeth in the hair, the dryer's nozzle blowing onto it
  propInHand(catalog, "HV_Comb_In_Hand.png", Prop::Comb, palette::lavender, {0, 0.2}, M_PI);
  propInHand(catalog, "HV_Dryer_In_Hand.png", Prop::Dryer, palette::coral, {0.36, -0.13},
             -M_PI / 2);
  propInHand(catalog, "HV_Scissor_In_Hand.png", Prop::Scissors, palette::sea, {0, -0.38});
  propInHand(catalog, "HV_Trimmer_In_Hand.png", Prop::Trimmer, palette::violet, {0, -0.46});
  propInHand(catalog, "HV_Razor_In_Hand.png", Prop::Razor, palette::mint, {0, -0.42});
  propInHand(catalog, "HV_Straightner_In_Hand.png", Prop::Straightener, palette::berry, {0, -0.22});
  propInHand(catalog, "HV_Curlytool_In_Hand.png", Prop::Curler, palette::seaweed, {0, -0.22});
  propInHand(catalog, "HV_SoftCurly_In_Hand.png", Prop::SoftCurler, palette::sunshine, {0, -0.22});
  // The colour bottle tipped to pour from its spout, all in whites and greys, which the game
  // dyes with the chosen colour.
  inHand(catalog, "HV_Color_Bottle_In_Hand.png", [](cairo_t* cr) {
    cairo_scale(cr, 1.2, 1.2);
    cairo_translate(cr, -50, -30);
    drawBottleBody(cr);
    roundedRectPath(cr, 40, 10, 20, 32, 6);
    fillShaded(cr, palette::white.darker(0.1), 3.5);
    dropPath(cr, 42, 77, 16, 24);
    fillShaded(cr, palette::white, 2);
    gloss(cr, 24, 86, 5, 18, 0.75);
  }, {0, -24});
}

void addToolsAndPanel(Catalog& catalog) {
  catalog.image("HV_Background.png", 768, 1024, [](cairo_t* cr) {
    cutBackground(cr, 1, squash::hairBackground);
    Rng rng{std::string_view("salon")};
    SeaTheme theme;
    theme.surface = palette::lagoon;
    theme.depth = palette::shallowSea;
    theme.sandLine = 1170;
    drawSea(cr, rng, theme);
  });
  const int panelHeight = 270;
  // A tray closed all round: on a phone taller than 16:9 the salon's layer ends above the
  // screen's foot, and its lower edge shows.
  inSalonLayer(catalog, "HV_Tool_Panel.png", 768, panelHeight, [](cairo_t* cr) {
    double top = -shownDown(panelHeight / 2.0), depth = -2 * top;
    roundedRectPath(cr, -378, top + 10, 756, depth - 16, 44);
    fillShaded(cr, palette::panelCream, 5);
    roundedRectPath(cr, -364, top + 24, 728, depth - 44, 34);
    setColor(cr, palette::panelEdge);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  });
  inSalonLayer(catalog, "HV_Panel_Tool_Shadow.png", 110, 28, [](cairo_t* cr) {
    cairo_scale(cr, 1, 0.25);
    glow(cr, 0, 0, 55, palette::ink.withAlpha(0.45));
  });
  addToolIcons(catalog);
  addColourBottles(catalog);
  addToolsInHand(catalog);
  catalog.squashed("HV_Next_Button.png", 90, 90, 1, [](cairo_t* cr) {
    drawRoundButton(cr, 0, 0, 40, 40, palette::seaweed, Pictogram::Next);
  });
  catalog.squashed("HV_Prev_Button.png", 90, 90, 1, [](cairo_t* cr) {
    drawRoundButton(cr, 0, 0, 40, 40, palette::seaweed, Pictogram::Previous);
  });
}

void addEffects(Catalog& catalog) {
  const MermaidLook& look = everydayLook();
  // Her pointing hand: the salon turns it by 20 degrees, which stands its finger upright over
  // the tap sparkles it puts 50 points above the hand.
  inSalonLayer(catalog, "HV_HairSalonHand.png", 130, 170, [](cairo_t* cr) {
    cairo_translate(cr, -65, -85);
    drawPointingHand(cr);
  });
  // The probe the tools test with: four times its size is the shower's wet patch, three times
  // is how near the razor must come to a stub, and the hair oil restores the roots it covers.
  catalog.image("HV_Black_Dot.png", 48, 48,
                [](cairo_t* cr) { glow(cr, 24, 24, 24, palette::ink.withAlpha(0.8)); });
  catalog.squashed("HV_ShampooBubble.png", 44, 44, 1, [](cairo_t* cr) {
    cairo_arc(cr, 0, 0, 19, 0, 2 * M_PI);
    fillFlat(cr, palette::white.withAlpha(0.35));
    bubble(cr, 0, 0, 20);
  });
  catalog.squashed("HV_sprywater.png", 20, 28, 1, [](cairo_t* cr) {
    dropPath(cr, -8, -12.5, 16, 25);
    fillShaded(cr, Color::hex(0xbfefff, 0.9), 2);
  });
  // Her hand lathering: the game holds it 50 points above the finger, so the fingertips and
  // the foam are about that far below the image's centre.
  inSalonLayer(catalog, "HV_ShampooHand.png", 170, 170, [&look](cairo_t* cr) {
    cairo_translate(cr, -85, -85);
    // the sleeve at the wrist, the back of the hand widening down to four fingers
    for (int i = 0; i < 4; ++i) {
      double x = 57 + i * 19, length = 40 - std::abs(i - 1.4) * 6;
      roundedRectPath(cr, x - 8.5, 92, 17, length + 18, 8.5);
      fillShaded(cr, look.skin, 3.5);
    }
    withSaved(cr, [&] {
      cairo_translate(cr, 44, 92);
      cairo_rotate(cr, 0.6);
      roundedRectPath(cr, -9, -10, 18, 40, 9);
      fillShaded(cr, look.skin, 3.5);
    });
    cairo_move_to(cr, 64, 28);
    cairo_curve_to(cr, 60, 50, 46, 70, 48, 92);
    cairo_curve_to(cr, 50, 108, 120, 108, 122, 92);
    cairo_curve_to(cr, 124, 70, 110, 50, 106, 28);
    cairo_close_path(cr);
    fillShaded(cr, look.skin, 4);
    roundedRectPath(cr, 58, 6, 54, 28, 10);
    fillShaded(cr, palette::coralPink, 4);
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, 66 + i * 19, 96);
      cairo_line_to(cr, 66 + i * 19, 104);
    }
    strokeLine(cr, palette::ink.withAlpha(0.45), 2.5);
    Rng rng{std::string_view("foam")};
    for (int i = 0; i < 18; ++i) {
      double x = rng.range(38, 136), y = rng.range(124, 158);
      cairo_arc(cr, x, y, rng.range(8, 14), 0, 2 * M_PI);
      fillFlat(cr, palette::white.withAlpha(0.9));
    }
    for (int i = 0; i < 9; ++i) bubble(cr, rng.range(34, 140), rng.range(110, 152), rng.range(6, 12));
  });
  // the towel in the hand, rubbing where the finger is
  inSalonLayer(catalog, "HV_Towel_On_Face.png", 190, 150, [](cairo_t* cr) {
    drawFoldedTowel(cr, {0, 0}, 150, 116, palette::pearl, palette::shallowSea, -0.12);
  });
  // The shower in the hand: the finger holds the end of its handle (anchor (1, 0.3)); its head
  // sprays from 90 points left of and 115 above the finger, where the game puts the water.
  const double showerWidth = 170, showerHeight = 220;
  inSalonLayer(catalog, "SV_Panel_Shower_Use.png", showerWidth, showerHeight, [=](cairo_t* cr) {
    Point finger{showerWidth / 2 - 4, shownDown(0.2 * showerHeight)};
    drawHandShower(cr, finger, {finger.x - 90, finger.y - shownDown(115)}, 44);
  });
}

}  // namespace

void addHairSalonArt(Catalog& catalog) {
  addCharacter(catalog);
  addStrands(catalog);
  addToolsAndPanel(catalog);
  addEffects(catalog);
}

}  // namespace assets
