// The hair salon: the mermaid's head and body in the character layer, her hair as separate
// strands, and the five pages of care, cutting, styling and colouring tools.
#include <cmath>
#include <string>

#include "buttons.h"
#include "catalog.h"
#include "draw.h"
#include "hair_salon_layout.h"
#include "mermaid.h"
#include "props.h"
#include "rng.h"
#include "scenery.h"

namespace assets {

namespace {

Placement inCharacterLayer(const SalonPart& part) {
  return inLayer(part.layer.x, part.layer.y, squash::hairCharacter);
}


void drawSalonPart(cairo_t* cr, const std::string& image) {
  const MermaidLook& look = everydayLook();
  const Head& head = kSalonHead;
  if (image == "HV_Character_Body.png") {
    drawBody(cr, head, look);
    // the scalp under the strands, in the hair's own golden colour, behind the face
    {
      HeadSpace space(cr, head);
      ellipsePath(cr, 0, -0.3, 1.5, 1.2);
    }
    fillShaded(cr, Color::hex(0xffd01a).mix(look.hairShade, 0.2), inkWidth(head));
    drawFace(cr, head, look);
    drawCheeks(cr, head, look.blush);
    drawNose(cr, head, look);
  } else if (image == "HV_Character_EyeWhitePart.png") {
    drawEyeWhites(cr, head);
  } else if (image == "HV_Character_EyeLance_L.png") {
    clipToSide(cr, kSalonHead, -1);
    drawIrises(cr, head, look.iris);
  } else if (image == "HV_Character_EyeLance_R.png") {
    clipToSide(cr, kSalonHead, 1);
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
                [m, &look](cairo_t* cr, Point) { drawBrows(cr, kSalonHead, look.brows, m); });
  }
  for (auto [name, mood] : {std::pair{"HV_Lips_Happy.png", Expression::Happy},
                            std::pair{"HV_Lips_Angry.png", Expression::Angry}}) {
    Expression m = mood;
    catalog.cut(name, lips->width, lips->height, inCharacterLayer(*lips),
                [m, &look](cairo_t* cr, Point) { drawMouth(cr, kSalonHead, look.lips, m); });
  }
  // Open eyes: a twinkle over each iris. Closed eyes: her lids.
  catalog.cut("HV_Character_EyeAnimation2.png", eyes->width, eyes->height, inCharacterLayer(*eyes),
              [](cairo_t* cr, Point) {
                for (double side : {-1.0, 1.0}) {
                  sparkle(cr, kSalonHead.cx + side * 0.47 * kSalonHead.u,
                          kSalonHead.cy + 0.02 * kSalonHead.u, 7, palette::white);
                }
              });
  catalog.cut("HV_Character_EyeAnimation1.png", eyes->width, eyes->height, inCharacterLayer(*eyes),
              [&look](cairo_t* cr, Point) { drawClosedEyes(cr, kSalonHead, look); });
}

// One strand, root at the bottom, growing upwards (the game turns it to hang). Pale, so the
// game's tint gives it its colour. `frame` 2 is the fluttering frame under the dryer.
void drawStrand(cairo_t* cr, int style, int frame) {
  const double w = kStrandWidth, h = kStrandHeight;
  const double root = h * 0.97;  // the game anchors a strand 3 to 4 percent above its foot
  double wave = style == 1 ? 0 : (style == 2 ? 11 : 6);
  double turns = style == 2 ? 6 : 3;
  double flutter = frame == 2 ? 5 : 0;
  cairo_move_to(cr, w / 2 - 9, root);
  const int steps = 40;
  for (int i = 1; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    double y = root - t * (root - 10);
    double x = w / 2 - 9 * (1 - t) - 2 * t + wave * std::sin(t * turns * M_PI) +
               flutter * std::sin(t * 2 * M_PI);
    cairo_line_to(cr, x, y);
  }
  for (int i = steps; i >= 0; --i) {
    double t = static_cast<double>(i) / steps;
    double y = root - t * (root - 10);
    double x = w / 2 + 9 * (1 - t) + 2 * t + wave * std::sin(t * turns * M_PI) +
               flutter * std::sin(t * 2 * M_PI);
    cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  fillShaded(cr, Color::hex(0xfff8ec), 2.5);
  cairo_move_to(cr, w / 2 - 2, root - 10);
  cairo_line_to(cr, w / 2 - 1 + wave * 0.4, 30);
  strokeLine(cr, palette::white.withAlpha(0.8), 2);
}

void addStrands(Catalog& catalog) {
  const std::pair<const char*, int> styles[] = {
      {"HV_Straight_Hair_", 1}, {"HV_Curl_Hair_", 2}, {"HV_Soft_Curl_Hair_", 3}};
  for (auto [prefix, style] : styles) {
    for (int frame = 1; frame <= 2; ++frame) {
      int s = style;
      catalog.image(std::string(prefix) + std::to_string(frame) + ".png", kStrandWidth,
                    kStrandHeight, [s, frame](cairo_t* cr) { drawStrand(cr, s, frame); });
    }
  }
  catalog.image("HV_HairParticleImage.png", 40, 40,
                [](cairo_t* cr) { glow(cr, 20, 20, 20, palette::white); });
}

void addTools(Catalog& catalog) {
  catalog.image("HV_Background.png", 768, 1024, [](cairo_t* cr) {
    cutBackground(cr, 1, squash::hairBackground);
    Rng rng{std::string_view("salon")};
    SeaTheme theme;
    theme.surface = palette::lagoon;
    theme.depth = palette::shallowSea;
    theme.sandLine = 880;
    drawSea(cr, rng, theme);
  });
  catalog.image("HV_Tool_Panel.png", 768, 270, [](cairo_t* cr) {
    roundedRectPath(cr, 6, 10, 756, 300, 44);
    fillShaded(cr, palette::panelCream, 5);
  });
  catalog.image("HV_Panel_Tool_Shadow.png", 110, 28, [](cairo_t* cr) {
    cairo_scale(cr, 1, 0.25);
    glow(cr, 55, 56, 55, palette::ink.withAlpha(0.45));
  });
  const std::pair<const char*, std::pair<Prop, Color>> icons[] = {
      {"HV_Panel_ShampooBottle.png", {Prop::ShampooBottle, palette::coralPink}},
      {"HV_Panel_Towel.png", {Prop::Towel, palette::shallowSea}},
      {"HV_Panel_Shower.png", {Prop::Shower, palette::sea}},
      {"HV_Panel_Hairoil.png", {Prop::OilBottle, palette::gold}},
      {"HV_Panel_Comb.png", {Prop::Comb, palette::lavender}},
      {"HV_Panel_Dryer.png", {Prop::Dryer, palette::coral}},
      {"HV_Panel_Scissor.png", {Prop::Scissors, palette::sea}},
      {"HV_Panel_Trimmer.png", {Prop::Trimmer, palette::violet}},
      {"HV_Panel_Straightner.png", {Prop::Straightener, palette::berry}},
      {"HV_Panel_Curlytool.png", {Prop::Curler, palette::seaweed}},
      {"HV_Panel_SoftCurly.png", {Prop::SoftCurler, palette::sunshine}},
      {"HV_ToolRazor.png", {Prop::Razor, palette::mint}},
  };
  for (const auto& icon : icons) {
    Prop prop = icon.second.first;
    Color color = icon.second.second;
    catalog.image(icon.first, 130, 130,
                  [prop, color](cairo_t* cr) { drawProp(cr, prop, 65, 65, 118, color); });
  }
  catalog.image("HV_Color_Bottle_Part2.png", 100, 130, [](cairo_t* cr) {
    roundedRectPath(cr, 16, 40, 68, 84, 18);
    fillShaded(cr, palette::white, 4);
  });
  catalog.image("HV_Color_Bottle_Part1.png", 100, 130, [](cairo_t* cr) {
    roundedRectPath(cr, 34, 8, 32, 36, 8);
    fillShaded(cr, palette::lavender, 4);
    gloss(cr, 32, 80, 7, 26, 0.7);
  });
  catalog.image("HV_Next_Button.png", 90, 90, [](cairo_t* cr) {
    drawRoundButton(cr, 45, 45, 40, 40, palette::seaweed, Pictogram::Next);
  });
  catalog.image("HV_Prev_Button.png", 90, 90, [](cairo_t* cr) {
    drawRoundButton(cr, 45, 45, 40, 40, palette::seaweed, Pictogram::Previous);
  });
}

void addEffects(Catalog& catalog) {
  const MermaidLook& look = everydayLook();
  catalog.image("HV_HairSalonHand.png", 140, 160, [&look](cairo_t* cr) {
    ellipsePath(cr, 70, 100, 46, 52);
    fillShaded(cr, look.skin, 4);
    roundedRectPath(cr, 52, 12, 30, 80, 15);
    fillShaded(cr, look.skin, 4);
  });
  catalog.image("HV_Black_Dot.png", 24, 24,
                [](cairo_t* cr) { glow(cr, 12, 12, 12, palette::ink.withAlpha(0.8)); });
  catalog.image("HV_ShampooBubble.png", 44, 44, [](cairo_t* cr) { bubble(cr, 22, 22, 20); });
  catalog.image("HV_sprywater.png", 20, 28, [](cairo_t* cr) {
    dropPath(cr, 2, 2, 16, 25);
    fillShaded(cr, Color::hex(0xbfefff, 0.9), 2);
  });
  catalog.image("HV_ShampooHand.png", 170, 170, [&look](cairo_t* cr) {
    ellipsePath(cr, 85, 110, 55, 48);
    fillShaded(cr, look.skin, 4);
    Rng rng{std::string_view("foam")};
    for (int i = 0; i < 12; ++i) {
      bubble(cr, rng.range(30, 140), rng.range(30, 90), rng.range(10, 22));
    }
  });
  catalog.image("HV_Towel_On_Face.png", 190, 150,
                [](cairo_t* cr) { drawProp(cr, Prop::Towel, 95, 75, 180, palette::shallowSea); });
  catalog.image("SV_Panel_Shower_Use.png", 170, 170,
                [](cairo_t* cr) { drawProp(cr, Prop::Shower, 85, 85, 160, palette::sea); });
}

}  // namespace

void addHairSalonArt(Catalog& catalog) {
  addCharacter(catalog);
  addStrands(catalog);
  addTools(catalog);
  addEffects(catalog);
}

}  // namespace assets
