// The face spa: a close-up of the mermaid's face, what the treatment removes from it, the six
// pages of tools and the probes that make the tools forgiving for a child's finger.
#include <cmath>
#include <string>

#include "buttons.h"
#include "catalog.h"
#include "draw.h"
#include "mermaid.h"
#include "props.h"
#include "rng.h"
#include "scenery.h"

namespace assets {

namespace {

// Her face in the spa: the eyes land on the game's eye sockets at (292, 601) and (468, 601).
constexpr Head kSpaHead{380, 414.6, 220};

Placement inSpa(double x, double y) { return inLayer(x, y, squash::spa); }

// Keeps only one side of her face (the picture's left for side -1).

Point facePoint(double hx, double hy) {
  return {kSpaHead.cx + hx * kSpaHead.u, kSpaHead.cy + hy * kSpaHead.u};
}

void addFace(Catalog& catalog) {
  const MermaidLook& look = everydayLook();
  catalog.image("p1_bgIpad.png", 768, 1024, [](cairo_t* cr) {
    cutBackground(cr, squash::spa, squash::spaBackground);
    Rng rng{std::string_view("spa")};
    SeaTheme theme;
    theme.surface = palette::foam;
    theme.depth = palette::lagoon.mix(palette::mint, 0.3);
    theme.sandLine = 900;
    drawSea(cr, rng, theme);
  });
  catalog.cut("phase5_body.png", 760, 1100, inSpa(380, 514), [&look](cairo_t* cr, Point) {
    drawHairBack(cr, kSpaHead, look.hair, look.hairShade);
    drawTorso(cr, kSpaHead, look);
  });
  catalog.cut("phase5_Dress_defult.png", 560, 360, inSpa(527.0779, 37.532616),
              [](cairo_t* cr, Point at) {
                // a fluffy spa towel wrapped around her shoulders
                cairo_move_to(cr, at.x - 270, at.y + 150);
                cairo_curve_to(cr, at.x - 250, at.y - 60, at.x - 120, at.y - 120, at.x, at.y - 100);
                cairo_curve_to(cr, at.x + 120, at.y - 120, at.x + 250, at.y - 60, at.x + 270,
                               at.y + 150);
                cairo_close_path(cr);
                fillShaded(cr, palette::white, 5);
                for (int i = 0; i < 5; ++i) {
                  cairo_move_to(cr, at.x - 220 + i * 110, at.y - 70);
                  cairo_curve_to(cr, at.x - 200 + i * 110, at.y, at.x - 210 + i * 110, at.y + 80,
                                 at.x - 200 + i * 110, at.y + 140);
                }
                strokeLine(cr, palette::shellPink, 6);
              });
  for (double side : {-1.0, 1.0}) {
    bool left = side < 0;
    catalog.cut(left ? "phase5_eyeBack_L.png" : "phase5_eyeBack_R.png", 140, 130,
                inSpa(left ? 293 : 465, 601), [side](cairo_t* cr, Point) {
                  clipToSide(cr, kSpaHead, side);
                  drawEyeWhites(cr, kSpaHead);
                });
    catalog.cut(left ? "Phase5_Eyeball_left.png" : "Phase5_Eyeball_right.png", 90, 100,
                inSpa(left ? 292 : 468, 601), [side, &look](cairo_t* cr, Point) {
                  clipToSide(cr, kSpaHead, side);
                  drawIrises(cr, kSpaHead, look.iris);
                });
    catalog.cut(left ? "phase5_eyeleshL.png" : "phase5_eyeleshR.png", 170, 150,
                inSpa(left ? 285 : 472, 606), [side](cairo_t* cr, Point) {
                  clipToSide(cr, kSpaHead, side);
                  drawLashes(cr, kSpaHead, palette::ink);
                });
    catalog.cut(left ? "ph5_Eye_2_L.png" : "ph5_Eye_2_R.png", 170, 150,
                inSpa(left ? 287 : 470, 610), [side, &look](cairo_t* cr, Point) {
                  clipToSide(cr, kSpaHead, side);
                  drawClosedEyes(cr, kSpaHead, look);
                });
  }
  catalog.cut("phase5_face.png", 720, 760, inSpa(379, 510), [&look](cairo_t* cr, Point) {
    drawFace(cr, kSpaHead, look, true);
    drawCheeks(cr, kSpaHead, look.blush);
    drawNose(cr, kSpaHead, look);
    drawBrows(cr, kSpaHead, look.brows, Expression::Normal);
    drawMouth(cr, kSpaHead, look.lips, Expression::Normal);
  });
  catalog.cut("phase5_hair_defult.png", 900, 1300, inSpa(196, 389), [&look](cairo_t* cr, Point) {
    drawHairFront(cr, kSpaHead, look.hair, look.hairShade);
  });
}

// What the treatment takes away.
void addBlemishes(Catalog& catalog) {
  catalog.cut("phase5_eye_blackag.png", 440, 120, inSpa(377, 572), [](cairo_t* cr, Point) {
    for (double side : {-1.0, 1.0}) {
      Point p = facePoint(side * 0.4, 0.33);
      withSaved(cr, [&] {
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, 1, 0.35);
        glow(cr, 0, 0, 70, Color::hex(0x8a6aa8, 0.55));
      });
    }
  });
  catalog.cut("phase5_face-dot.png", 480, 460, inSpa(379, 553), [](cairo_t* cr, Point) {
    Rng rng{std::string_view("face dots")};
    for (int i = 0; i < 46; ++i) {
      double angle = rng.range(0, 2 * M_PI), distance = std::sqrt(rng.unit()) * 0.8;
      Point p = facePoint(distance * std::cos(angle), 0.35 + distance * std::sin(angle) * 0.75);
      if (std::abs(p.y - facePoint(0, 0.12).y) < 40) continue;  // keep the eyes clear
      cairo_arc(cr, p.x, p.y, rng.range(3, 6), 0, 2 * M_PI);
      fillFlat(cr, Color::hex(0xd9706c, 0.75));
    }
  });
  catalog.cut("phase5_dirty-mask.png", 520, 560, inSpa(375, 578), [](cairo_t* cr, Point) {
    Rng rng{std::string_view("dirt")};
    for (int i = 0; i < 14; ++i) {
      Point p = facePoint(rng.range(-0.75, 0.75), rng.range(-0.6, 0.9));
      if (std::abs(p.y - facePoint(0, 0.12).y) < 45) continue;
      withSaved(cr, [&] {
        cairo_translate(cr, p.x, p.y);
        cairo_rotate(cr, rng.range(0, M_PI));
        cairo_scale(cr, 1, rng.range(0.4, 0.8));
        glow(cr, 0, 0, rng.range(28, 48), Color::hex(0x9a7a55, 0.5));
      });
    }
  });
  catalog.cut("phase5_nose_dirty_mask.png", 120, 90, inSpa(378, 537), [](cairo_t* cr, Point) {
    Rng rng{std::string_view("nose")};
    for (int i = 0; i < 14; ++i) {
      Point p = facePoint(rng.range(-0.16, 0.16), rng.range(0.3, 0.44));
      cairo_arc(cr, p.x, p.y, rng.range(1.8, 3.2), 0, 2 * M_PI);
      fillFlat(cr, Color::hex(0x5a4035, 0.85));
    }
  });
  catalog.image("phase5_pimple.png", 40, 40, [](cairo_t* cr) {
    glow(cr, 20, 20, 19, Color::hex(0xff6f6f, 0.6));
    cairo_arc(cr, 20, 20, 8, 0, 2 * M_PI);
    fillShaded(cr, Color::hex(0xf05a5a), 2);
    gloss(cr, 17, 17, 3, 2, 0.8);
  });
  catalog.image("phase5_pimple_dot.png", 36, 36,
                [](cairo_t* cr) { glow(cr, 18, 18, 17, Color::hex(0xe58a80, 0.7)); });
  for (int i = 0; i < 8; ++i) {
    std::string name = numbered(i < 4 ? "eye_brow_hair_L%d.png" : "eye_brow_hair_R%d.png", i % 4 + 1);
    double lean = (i % 4 - 1.5) * 0.35;
    catalog.squashed(name, 30, 34, squash::spa, [lean](cairo_t* cr) {
      cairo_rotate(cr, lean);
      cairo_move_to(cr, -2, 14);
      cairo_curve_to(cr, -5, 4, 3, -6, 2, -14);
      strokeLine(cr, everydayLook().brows.darker(0.2), 3.2);
    });
  }
}

// The masks, drawn over the whole face with the eyes left free.
void maskOverFace(cairo_t* cr, Color color, bool dotted) {
  withSaved(cr, [&] {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ellipsePath(cr, kSpaHead.cx, kSpaHead.cy + 0.05 * kSpaHead.u, 0.92 * kSpaHead.u,
                0.98 * kSpaHead.u);
    for (double side : {-1.0, 1.0}) {
      Point eye = facePoint(side * 0.4, 0.12);
      ellipsePath(cr, eye.x, eye.y, 0.3 * kSpaHead.u, 0.25 * kSpaHead.u);
    }
    Point mouth = facePoint(0, 0.66);
    ellipsePath(cr, mouth.x, mouth.y, 0.26 * kSpaHead.u, 0.13 * kSpaHead.u);
    fillShaded(cr, color, 0);
  });
  Rng rng{std::string_view(dotted ? "dot mask" : "clay mask")};
  for (int i = 0; i < 30; ++i) {
    Point p = facePoint(rng.range(-0.8, 0.8), rng.range(-0.8, 0.95));
    if (dotted) {
      cairo_arc(cr, p.x, p.y, rng.range(5, 9), 0, 2 * M_PI);
      fillFlat(cr, palette::white.withAlpha(0.8));
    } else {
      gloss(cr, p.x, p.y, rng.range(10, 22), rng.range(5, 10), 0.35);
    }
  }
}

void addMasksAndProbes(Catalog& catalog) {
  catalog.cut("Phase5_dirty_mask.png", 480, 560, inSpa(375, 587), [](cairo_t* cr, Point) {
    maskOverFace(cr, Color::hex(0x8fcf8a, 0.95), false);
  });
  catalog.cut("Phase5_face_dot_mask.png", 480, 600, inSpa(382, 607), [](cairo_t* cr, Point) {
    maskOverFace(cr, Color::hex(0xffb3c7, 0.95), true);
  });
  catalog.cut("Phase5_mask.png", 480, 560, inSpa(374, 538), [](cairo_t* cr, Point) {
    maskOverFace(cr, Color::hex(0xcff2ff, 0.5), false);
  });
  // The probes stand behind the background and are never seen; their boxes are the tools' hit
  // areas, so they are generous. The small one is shown at a tenth of its size.
  catalog.image("pimplyeDumy.png", 56, 56,
                [](cairo_t* cr) { glow(cr, 28, 28, 28, palette::berry.withAlpha(0.6)); });
  catalog.image("pimplyeDumy2.png", 460, 460,
                [](cairo_t* cr) { glow(cr, 230, 230, 230, palette::berry.withAlpha(0.6)); });
  catalog.image("showerDumy.png", 120, 190, [](cairo_t* cr) {
    roundedRectPath(cr, 4, 4, 112, 182, 30);
    fillFlat(cr, palette::sea.withAlpha(0.35));
  });
  catalog.image("White_Dot.png", 64, 64,
                [](cairo_t* cr) { glow(cr, 32, 32, 32, palette::white); });
  catalog.squashed("phase4_Water_Drop_animation.png", 26, 34, squash::spa, [](cairo_t* cr) {
    dropPath(cr, -11, -15, 22, 30);
    fillShaded(cr, Color::hex(0xbfefff, 0.85), 2);
    gloss(cr, -4, 4, 2.5, 4, 0.9);
  });
}

void addPanel(Catalog& catalog) {
  auto panel = [](cairo_t* cr, Point at) {
    roundedRectPath(cr, 8, at.y - 110, 752, 260, 40);
    fillShaded(cr, palette::panelCream, 5);
    roundedRectPath(cr, 22, at.y - 96, 724, 232, 30);
    setColor(cr, palette::panelEdge);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  };
  catalog.cut("Bottom_Panel2.png", 768, 340, inSpa(384, 16), panel);
  catalog.cut("phase5_panel.png", 768, 340, inSpa(384, 80), panel);
  catalog.squashed("phase5_next.png", 84, 84, squash::spa, [](cairo_t* cr) {
    drawRoundButton(cr, 0, 0, 38, 38, palette::seaweed, Pictogram::Next);
  });
  catalog.squashed("phase5_prev.png", 84, 84, squash::spa, [](cairo_t* cr) {
    drawRoundButton(cr, 0, 0, 38, 38, palette::seaweed, Pictogram::Previous);
  });
  catalog.squashed("SV_Panel_Tool_Shadow.png", 96, 22, squash::spa, [](cairo_t* cr) {
    cairo_scale(cr, 1, 0.25);
    glow(cr, 0, 0, 46, palette::ink.withAlpha(0.45));
  });
}

struct SpaTool {
  const char* icon;
  const char* sprite;  // nullptr when the icon is a decoration
  Prop prop;
  Color color;
};

void addTools(Catalog& catalog) {
  const SpaTool tools[] = {
      {"Phase5_dirty_mask_bottlePanal.png", nullptr, Prop::Jar, Color::hex(0x8fcf8a)},
      {"Phase5_dirty_mask_brushPanal.png", "Phase5_dirty_mask_brush.png", Prop::Brush,
       Color::hex(0x8fcf8a)},
      {"Phase5_showerPanal.png", "Phase5_shower.png", Prop::Shower, palette::shallowSea},
      {"Phase5_towel_Panal.png", "Phase5_towel-use.png", Prop::Towel, palette::coralPink},
      {"Phase5_face_dot_bottle.png", nullptr, Prop::Jar, Color::hex(0xffb3c7)},
      {"Phase5_face_dot_brushPanal.png", "Phase5_face_dot_brush.png", Prop::Brush,
       Color::hex(0xffb3c7)},
      {"Phase5_cucumber_pleat.png", nullptr, Prop::Plate, palette::seaweed},
      {"Phase5_left_panal.png", "Phase5_cucumber_left.png", Prop::Cucumber, palette::seaweed},
      {"Phase5_right_panal.png", "Phase5_cucumber_right.png", Prop::Cucumber, palette::seaweed},
      {"Phase5_pimple_Panal.png", "Phase5_moving_pimple_remover.png", Prop::PimpleRemover,
       palette::lavender},
      {"Phase5_cotton_panal_s.png", "Phase5_cotton_use.png", Prop::Cotton, palette::white},
      {"Phase5_pleat.png", nullptr, Prop::Plate, palette::shellPink},
      {"Phase5_Eyecream_left_Panal.png", "Phase5_Eyecream_left.png", Prop::CreamPatch,
       palette::mint},
      {"Phase5_Eyecream_Right_Panal.png", "Phase5_Eyecream_Right.png", Prop::CreamPatch,
       palette::mint},
      {"Phase5_tweezers_Panal.png", "Phase5_eye_brow_animation_1.png", Prop::Tweezers,
       palette::gold},
      {"Phase5_steamer_Panal.png", "Phase5_steamer.png", Prop::Steamer, palette::sea},
      {"Phase5_nose_mask_boxPanal.png", nullptr, Prop::Box, palette::sunshine},
      {"Phase5_maskPanal.png", "Phase5_nose_mask_on_face.png", Prop::NoseStrip,
       palette::sunshine},
      {"Phase5_spary_bottle_Panal.png", "Phase5_spary_bottle.png", Prop::SprayBottle,
       palette::shallowSea},
      {"Phase5_glow_bottle_Panal.png", nullptr, Prop::Bottle, palette::gold},
      {"Phase5_glow_bottle_spongePanal.png", "Phase5_glow_bottle_sponge.png", Prop::Sponge,
       palette::sunshine},
      {"Phase5_shiner_bottlePanal.png", nullptr, Prop::Bottle, palette::lavender},
      {"Phase5_shiner_bottle_spongePanal.png", "Phase5_shiner_bottle_sponge.png", Prop::Sponge,
       palette::lavender},
  };
  for (const SpaTool& tool : tools) {
    SpaTool t = tool;
    catalog.squashed(t.icon, 100, 100, squash::spa,
                     [t](cairo_t* cr) { drawProp(cr, t.prop, 0, 0, 88, t.color); });
    if (t.sprite) {
      catalog.squashed(t.sprite, 170, 170, squash::spa,
                       [t](cairo_t* cr) { drawProp(cr, t.prop, 0, 0, 160, t.color); });
    }
  }
  // the tweezers closed, for the snap
  catalog.squashed("Phase5_eye_brow_animation_2.png", 170, 170, squash::spa, [](cairo_t* cr) {
    cairo_scale(cr, 0.55, 1);
    drawProp(cr, Prop::Tweezers, 0, 0, 160, palette::gold);
  });
}

}  // namespace

void addSpaArt(Catalog& catalog) {
  addFace(catalog);
  addBlemishes(catalog);
  addMasksAndProbes(catalog);
  addPanel(catalog);
  addTools(catalog);
}

}  // namespace assets
