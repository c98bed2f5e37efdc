// The face spa: a close-up of the mermaid's face in the parts the game places, what the
// treatment removes from it, the masks, the probes that make the tools forgiving for a child's
// finger, and the six pages of tools.
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "buttons.h"
#include "catalog.h"
#include "draw.h"
#include "mermaid.h"
#include "rng.h"
#include "scenery.h"
#include "spa_layout.h"
#include "care_tools.h"

namespace assets {

namespace {

const Head& head = kSpaHead;

// A part of the face cut from the screen picture at the place the game gives it.
void facePart(Catalog& catalog, const char* image, int width, int height,
              std::function<void(cairo_t*)> draw) {
  Point at = spaPartAt(image);
  catalog.cut(image, width, height, inSpa(at.x, at.y), [draw](cairo_t* cr, Point) { draw(cr); });
}

// Keeps what is drawn next off her eyes.
void clipOutEyes(cairo_t* cr, double grow) {
  cairo_rectangle(cr, -1e4, -1e4, 2e4, 2e4);
  for (double side : {-1.0, 1.0}) {
    Point eye = spaFacePoint(side * 0.4, 0.12);
    ellipsePath(cr, eye.x, eye.y, 0.27 * head.u * grow, 0.22 * head.u * grow);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// A fluffy white spa towel wrapped around her chest, held by a shell clip.
void drawTowelWrap(cairo_t* cr) {
  Point chest = spaFacePoint(0, 2.0);
  double w = 2.35 * head.u;
  cairo_move_to(cr, chest.x - w / 2, kPictureHeight + 20);
  cairo_curve_to(cr, chest.x - w * 0.52, chest.y + 30, chest.x - w * 0.4, chest.y - 20,
                 chest.x - w * 0.2, chest.y - 12);
  cairo_curve_to(cr, chest.x - w * 0.08, chest.y - 6, chest.x + w * 0.08, chest.y - 6,
                 chest.x + w * 0.2, chest.y - 12);
  cairo_curve_to(cr, chest.x + w * 0.4, chest.y - 20, chest.x + w * 0.52, chest.y + 30,
                 chest.x + w / 2, kPictureHeight + 20);
  cairo_close_path(cr);
  fillShaded(cr, palette::pearl, 5);
  // the soft folds and the pink trim along the top
  for (int i = -2; i <= 2; ++i) {
    double x = chest.x + i * w * 0.16;
    cairo_move_to(cr, x, chest.y + 10);
    cairo_curve_to(cr, x + 10, chest.y + 60, x - 8, chest.y + 120, x + 6, chest.y + 190);
  }
  strokeLine(cr, palette::sandShade.withAlpha(0.6), 3);
  cairo_move_to(cr, chest.x - w * 0.46, chest.y + 14);
  cairo_curve_to(cr, chest.x - w * 0.3, chest.y - 8, chest.x + w * 0.3, chest.y - 8,
                 chest.x + w * 0.46, chest.y + 14);
  strokeLine(cr, palette::coralPink, 9);
  withSaved(cr, [&] {
    cairo_translate(cr, chest.x + w * 0.24, chest.y + 24);
    shellPath(cr, 0, 0, 46);
    fillShaded(cr, palette::shellPink, 3.5);
  });
}

void addFace(Catalog& catalog) {
  const MermaidLook& look = everydayLook();
  catalog.image("p1_bgIpad.png", 768, 1024, [](cairo_t* cr) {
    cutBackground(cr, squash::spa, squash::spaBackground);
    Rng rng{std::string_view("spa")};
    SeaTheme theme;
    theme.surface = palette::foam;
    theme.depth = palette::lagoon.mix(palette::mint, 0.3);
    theme.sandLine = 1200;
    drawSea(cr, rng, theme);
  });
  facePart(catalog, "phase5_body.png", 760, 1100, [&look](cairo_t* cr) {
    drawHairBack(cr, head, look.hair, look.hairShade);
    drawTorso(cr, head, look);
  });
  facePart(catalog, "phase5_Dress_defult.png", 880, 420, drawTowelWrap);
  for (double side : {-1.0, 1.0}) {
    bool left = side < 0;
    facePart(catalog, left ? "phase5_eyeBack_L.png" : "phase5_eyeBack_R.png", 140, 130,
             [side](cairo_t* cr) {
               clipToSide(cr, head, side);
               drawEyeWhites(cr, head);
             });
    facePart(catalog, left ? "Phase5_Eyeball_left.png" : "Phase5_Eyeball_right.png", 90, 100,
             [side, &look](cairo_t* cr) {
               clipToSide(cr, head, side);
               drawIrises(cr, head, look.iris);
             });
    facePart(catalog, left ? "phase5_eyeleshL.png" : "phase5_eyeleshR.png", 170, 150,
             [side](cairo_t* cr) {
               clipToSide(cr, head, side);
               drawLashes(cr, head, palette::ink);
             });
    facePart(catalog, left ? "ph5_Eye_2_L.png" : "ph5_Eye_2_R.png", 170, 150,
             [side, &look](cairo_t* cr) {
               clipToSide(cr, head, side);
               drawClosedEyes(cr, head, look);
             });
  }
  facePart(catalog, "phase5_face.png", 720, 760, [&look](cairo_t* cr) {
    drawFace(cr, head, look, true);
    drawCheeks(cr, head, look.blush);
    drawNose(cr, head, look);
    drawBrows(cr, head, look.brows, Expression::Normal);
    drawMouth(cr, head, look.lips, Expression::Normal);
  });
  facePart(catalog, "phase5_hair_defult.png", 900, 1300,
           [&look](cairo_t* cr) { drawHairFront(cr, head, look.hair, look.hairShade); });
}

// Scatters `count` points over her face, clear of the eyes, the nose's tip and the mouth.
template <typename Mark>
void overTheSkin(std::string_view seed, int count, double reach, Mark mark) {
  Rng rng{seed};
  for (int placed = 0, tries = 0; placed < count && tries < count * 20; ++tries) {
    double hx = rng.range(-reach, reach), hy = rng.range(-0.62, 0.92);
    bool nearEye = std::hypot((std::abs(hx) - 0.4) / 0.34, (hy - 0.12) / 0.27) < 1;
    bool nearMouth = std::hypot(hx / 0.3, (hy - 0.66) / 0.14) < 1;
    bool onFace = std::hypot(hx / 0.92, (hy - 0.05) / 1.0) < 1;
    if (nearEye || nearMouth || !onFace) continue;
    mark(spaFacePoint(hx, hy), rng);
    ++placed;
  }
}

// The stray brow hairs' roots: the lowest inked row of her brow in each hair's screen column.
std::array<double, 8> browHairRoots(const std::array<Point, 8>& tips) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(kScreenWidth), kPicturePixels);
  cairo_t* cr = cairo_create(surface);
  drawBrows(cr, head, palette::ink, Expression::Normal);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char* pixels = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  std::array<double, 8> roots{};
  for (std::size_t i = 0; i < tips.size(); ++i) {
    int column = static_cast<int>(tips[i].x);
    int y = static_cast<int>(tips[i].y);
    while (y > 0 && pixels[y * stride + column] < 128) --y;
    roots[i] = y;
  }
  cairo_surface_destroy(surface);
  return roots;
}

// What the treatment takes away.
void addBlemishes(Catalog& catalog) {
  facePart(catalog, "phase5_eye_blackag.png", 440, 120, [](cairo_t* cr) {
    // tired shadows along the lower rim of each eye, where the cream patches go
    clipOutEyes(cr, 0.95);
    for (double side : {-1.0, 1.0}) {
      Point p = spaFacePoint(side * 0.41, 0.32);
      withSaved(cr, [&] {
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, 1, 0.32);
        glow(cr, 0, 0, 0.3 * head.u, Color::hex(0x8c62b0, 0.6));
      });
    }
  });
  facePart(catalog, "phase5_face-dot.png", 480, 460, [](cairo_t* cr) {
    overTheSkin("face dots", 24, 0.8, [cr](Point p, Rng& rng) {
      double r = rng.range(3, 5.5);
      cairo_arc(cr, p.x, p.y, r + 2.5, 0, 2 * M_PI);
      fillFlat(cr, Color::hex(0xf08a8a, 0.3));
      cairo_arc(cr, p.x, p.y, r, 0, 2 * M_PI);
      fillFlat(cr, Color::hex(0xe0646e, 0.8));
    });
  });
  facePart(catalog, "phase5_dirty-mask.png", 520, 560, [](cairo_t* cr) {
    overTheSkin("dirt", 11, 0.72, [cr](Point p, Rng& rng) {
      withSaved(cr, [&] {
        cairo_translate(cr, p.x, p.y);
        cairo_rotate(cr, rng.range(0, M_PI));
        cairo_scale(cr, 1, rng.range(0.45, 0.8));
        glow(cr, 0, 0, rng.range(26, 42), Color::hex(0x8f7456, 0.55));
      });
      for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, p.x + rng.range(-14, 14), p.y + rng.range(-9, 9), rng.range(1.2, 2.2),
                  0, 2 * M_PI);
        fillFlat(cr, Color::hex(0x6e563f, 0.6));
      }
    });
  });
  facePart(catalog, "phase5_nose_dirty_mask.png", 120, 90, [](cairo_t* cr) {
    Rng rng{std::string_view("nose")};
    for (int i = 0; i < 18; ++i) {
      Point p = spaFacePoint(rng.range(-0.15, 0.15), rng.range(0.3, 0.44));
      cairo_arc(cr, p.x, p.y, rng.range(1.6, 2.8), 0, 2 * M_PI);
      fillFlat(cr, Color::hex(0x4f3a30, 0.85));
    }
  });
  catalog.squashed("phase5_pimple.png", 40, 32, squash::spa, [](cairo_t* cr) {
    glow(cr, 0, 1, 16, Color::hex(0xff7a7a, 0.55));
    cairo_arc(cr, 0, 0, 7.5, 0, 2 * M_PI);
    fillShaded(cr, Color::hex(0xf0605e), 2);
    cairo_arc(cr, -0.5, -1.5, 2.6, 0, 2 * M_PI);
    fillFlat(cr, Color::hex(0xfff3d6));
  });
  catalog.squashed("phase5_pimple_dot.png", 36, 29, squash::spa, [](cairo_t* cr) {
    withSaved(cr, [&] {
      cairo_scale(cr, 1, 0.8);
      glow(cr, 0, 0, 15, Color::hex(0xe88080, 0.75));
    });
  });
  // Each hair's sprite sits at its tip; the hair grows down to it from the brow above.
  std::array<Point, 8> tips;
  for (std::size_t i = 0; i < tips.size(); ++i) {
    double lean = (i % 2 ? 1 : -1) * 3.0;
    Point tip = onScreen(kSpaBrowHairs[i].x, kSpaBrowHairs[i].y, squash::spa);
    tips[i] = {tip.x + lean, tip.y};
  }
  std::array<double, 8> roots = browHairRoots(tips);
  for (int i = 0; i < 8; ++i) {
    std::string name =
        numbered(i < 4 ? "eye_brow_hair_L%d.png" : "eye_brow_hair_R%d.png", i % 4 + 1);
    Point tip = onScreen(kSpaBrowHairs[i].x, kSpaBrowHairs[i].y, squash::spa);
    double lean = tips[i].x - tip.x;
    double root = roots[i] - 2;
    int height = static_cast<int>(std::ceil(2 * (tip.y - root + 4) / onScreenPerPixel(squash::spa)));
    catalog.cut(name, 30, height, inSpa(kSpaBrowHairs[i].x, kSpaBrowHairs[i].y),
                [tip, root, lean](cairo_t* cr, Point) {
                  cairo_move_to(cr, tip.x + lean, root);
                  cairo_curve_to(cr, tip.x + lean * 2.5, root + (tip.y - root) * 0.45,
                                 tip.x - lean, tip.y - 6, tip.x, tip.y);
                  strokeLine(cr, everydayLook().brows.darker(0.25), 2.6);
                });
  }
}

// A face mask over the whole face, the eyes and the mouth left free.
void drawMaskOnFace(cairo_t* cr, Color color, bool dotted) {
  auto shape = [cr] {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ellipsePath(cr, head.cx, head.cy + 0.07 * head.u, 0.93 * head.u, 1.02 * head.u);
    for (double side : {-1.0, 1.0}) {
      Point eye = spaFacePoint(side * 0.4, 0.11);
      ellipsePath(cr, eye.x, eye.y, 0.31 * head.u, 0.25 * head.u);
    }
    Point mouth = spaFacePoint(0, 0.645);
    ellipsePath(cr, mouth.x, mouth.y, 0.24 * head.u, 0.085 * head.u);
  };
  // a soft, hand-spread edge under the even coat
  shape();
  cairo_set_line_width(cr, 10);
  setColor(cr, color.withAlpha(0.35));
  cairo_stroke(cr);
  shape();
  fillShaded(cr, color, 0);
  withSaved(cr, [&] {
    shape();
    cairo_clip(cr);
    Rng rng{std::string_view(dotted ? "dot mask" : "clay mask")};
    for (int i = 0; i < 36; ++i) {
      Point p = spaFacePoint(rng.range(-0.85, 0.85), rng.range(-0.8, 0.98));
      if (dotted) {
        cairo_arc(cr, p.x, p.y, rng.range(4, 8), 0, 2 * M_PI);
        fillFlat(cr, palette::white.withAlpha(0.85));
      } else {
        // brush marks in the clay
        cairo_move_to(cr, p.x - 18, p.y);
        cairo_curve_to(cr, p.x - 6, p.y - 5, p.x + 6, p.y + 5, p.x + 18, p.y);
        strokeLine(cr, (i % 2 ? color.lighter(0.25) : color.darker(0.08)).withAlpha(0.6), 3);
      }
    }
  });
  shape();
  cairo_set_line_width(cr, 2.5);
  setColor(cr, color.darker(0.3).withAlpha(0.7));
  cairo_stroke(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  gloss(cr, head.cx - 0.4 * head.u, head.cy - 0.35 * head.u, 0.22 * head.u, 0.07 * head.u,
        dotted ? 0.6 : 0.35);
}

// A target drawn into a probe so the contact sheet shows it; the game never shows a probe.
void drawProbe(cairo_t* cr, double w, double h) {
  roundedRectPath(cr, 1, 1, w - 2, h - 2, std::fmin(w, h) / 4);
  fillFlat(cr, palette::berry.withAlpha(0.25));
  cairo_arc(cr, w / 2, h / 2, std::fmin(w, h) / 6, 0, 2 * M_PI);
  fillFlat(cr, palette::berry.withAlpha(0.6));
}

void addMasksAndProbes(Catalog& catalog) {
  facePart(catalog, "Phase5_dirty_mask.png", 480, 560,
           [](cairo_t* cr) { drawMaskOnFace(cr, kClayMask, false); });
  facePart(catalog, "Phase5_face_dot_mask.png", 480, 600,
           [](cairo_t* cr) { drawMaskOnFace(cr, kDotMask, true); });
  // never shown: a film of mist over the face, where the spray's celebration is anchored
  facePart(catalog, "Phase5_mask.png", 480, 560, [](cairo_t* cr) {
    glow(cr, head.cx, head.cy + 0.1 * head.u, 0.95 * head.u, palette::foam.withAlpha(0.6));
  });
  // The probes stand behind the background; their boxes are the tools' hit areas. The tip
  // probe's box meets a check point's (the same image) within 72 points either way, so a brush
  // stroke covers a band 144 points high and three strokes cover the face. The small one is
  // shown at a tenth of its size and reaches a pimple within 44 points.
  catalog.image("pimplyeDumy.png", 72, 72, [](cairo_t* cr) { drawProbe(cr, 72, 72); });
  catalog.image("pimplyeDumy2.png", 480, 480, [](cairo_t* cr) { drawProbe(cr, 480, 480); });
  catalog.image("showerDumy.png", 120, 190, [](cairo_t* cr) { drawProbe(cr, 120, 190); });
  // The erasing stamp: its alpha is what comes off the snapshot, and a stroke stamps it once per
  // point of its length, so it is faint and soft all the way to its rim; strokes come out with a
  // solid middle and a feathered edge.
  catalog.image("White_Dot.png", 96, 96, [](cairo_t* cr) {
    cairo_pattern_t* dot = cairo_pattern_create_radial(48, 48, 0, 48, 48, 48);
    for (int i = 0; i <= 8; ++i) {
      double t = i / 8.0;
      double fall = (1 - t * t) * (1 - t * t);
      cairo_pattern_add_color_stop_rgba(dot, t, 1, 1, 1, 0.16 * fall);
    }
    cairo_set_source(cr, dot);
    cairo_paint(cr);
    cairo_pattern_destroy(dot);
  });
  // A drop with room around it: the towels wipe what their small rectangles touch, so the
  // drop's box is larger than the drop.
  catalog.squashed("phase4_Water_Drop_animation.png", 60, 80, squash::spa, [](cairo_t* cr) {
    dropPath(cr, -11, -17, 22, 32);
    fillShaded(cr, Color::hex(0xc8f2ff, 0.85), 2);
    gloss(cr, -3.5, 5, 2.5, 4.5, 0.95);
  });
}

void addPanel(Catalog& catalog) {
  // a tray just deep enough for the tools standing on it, the sea showing below
  auto panel = [](cairo_t* cr, Point at) {
    roundedRectPath(cr, 8, at.y - 120, 752, 192, 40);
    fillShaded(cr, palette::panelCream, 5);
    roundedRectPath(cr, 22, at.y - 106, 724, 164, 30);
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

const SpaTool& tool(int number) { return spaTools()[number - 1]; }

// A panel icon: `draw` is given the point its base rests on, at the height where the game puts
// the icon's shadow (a sixteenth of the icon up from its foot unless said otherwise).
void icon(Catalog& catalog, int number, int width, int height,
          std::function<void(cairo_t*, Point base)> draw, double shadowAt = 1.0 / 16) {
  catalog.squashed(tool(number).icon, width, height, squash::spa, [=](cairo_t* cr) {
    draw(cr, {0, height * (0.5 - shadowAt)});
  });
}

// The sprite that follows the finger: `draw` is told where the finger holds it and where its
// working end is, both on the screen.
void heldTool(Catalog& catalog, int number, const char* image, int width, int height,
              std::function<void(cairo_t*, Point finger, Point work)> draw) {
  const SpaTool& t = tool(number);
  Placement where = inSpa(kScreenWidth / 2, kScreenHeight / 2);
  where.anchorX = t.anchor.x;
  where.anchorY = t.anchor.y;
  Point offset = t.work;
  catalog.cut(image, width, height, where, [=](cairo_t* cr, Point finger) {
    draw(cr, finger, {finger.x + offset.x, finger.y - offset.y * onScreenPerPixel(squash::spa)});
  });
}

// A tool sprite as it lies on her face, where the game lays it.
void laidOnFace(Catalog& catalog, int number, Point at, int width, int height,
                std::function<void(cairo_t*)> draw) {
  const SpaTool& t = tool(number);
  Placement where = inSpa(at.x, at.y);
  where.anchorX = t.anchor.x;
  where.anchorY = t.anchor.y;
  catalog.cut(t.sprite, width, height, where, [draw](cairo_t* cr, Point) { draw(cr); });
}

Point onTheEye(double side) { return spaFacePoint(side * 0.4, 0.12); }

// The point `by` pixels from `from` on the way to `to`.
Point towards(Point from, Point to, double by) {
  double length = std::hypot(to.x - from.x, to.y - from.y);
  return {from.x + (to.x - from.x) * by / length, from.y + (to.y - from.y) * by / length};
}

void addMaskTools(Catalog& catalog) {
  for (bool dotted : {false, true}) {
    Color mask = dotted ? kDotMask : kClayMask;
    int jar = dotted ? 5 : 1, brush = jar + 1;
    icon(catalog, jar, 110, 90,
         [=](cairo_t* cr, Point base) { drawMaskJar(cr, base, 92, mask, dotted); });
    icon(catalog, brush, 90, 110, [=](cairo_t* cr, Point) {
      drawMaskBrush(cr, {24, 50}, {-20, -48}, 24, mask);
    });
    double width = dotted ? 28 : 36;
    heldTool(catalog, brush, tool(brush).sprite, dotted ? 124 : 150, dotted ? 160 : 185,
             [=](cairo_t* cr, Point finger, Point tip) {
               drawMaskBrush(cr, finger, tip, width, mask);
             });
  }
  icon(catalog, 3, 120, 130, [](cairo_t* cr, Point base) {
    drawHandShower(cr, {base.x + 26, base.y}, {-24, -28}, 30);
  }, 1.0 / 10);
  heldTool(catalog, 3, tool(3).sprite, 150, 230, [](cairo_t* cr, Point finger, Point head) {
    drawHandShower(cr, finger, head, 40);
  });
  icon(catalog, 4, 120, 78, [](cairo_t* cr, Point base) {
    drawFoldedTowel(cr, {base.x, base.y - 34}, 108, 68, palette::pearl, palette::coralPink);
  });
  heldTool(catalog, 4, tool(4).sprite, 170, 170, [](cairo_t* cr, Point finger, Point) {
    drawFoldedTowel(cr, {finger.x + 12, finger.y - 58}, 124, 90, palette::pearl,
                    palette::coralPink, -0.12);
  });
}

void addEyeTools(Catalog& catalog) {
  icon(catalog, 9, 170, 80,
       [](cairo_t* cr, Point base) { drawPlate(cr, {base.x, base.y - 32}, 160, palette::seaweed); });
  for (int number : {10, 11}) {
    double side = number == 10 ? -1 : 1;
    icon(catalog, number, 66, 56, [](cairo_t* cr, Point) {
      drawCucumberSlice(cr, {0, 0}, 30, 24);
    });
    // Either slice fits either eye, so each is drawn centred over the eye it is laid on.
    laidOnFace(catalog, number, side < 0 ? kCucumberOnLeftEye : kCucumberOnRightEye, 150, 165,
               [side](cairo_t* cr) {
                 double x = side < 0 ? kCucumberOnLeftEye.x : kCucumberOnRightEye.x;
                 drawCucumberSlice(cr, {x, onTheEye(side).y}, 58, 58);
               });
  }
  icon(catalog, 15, 120, 60,
       [](cairo_t* cr, Point base) { drawPlate(cr, {base.x, base.y - 22}, 112, palette::shellPink); });
  // The two patches lie close, one a little behind the other: each icon is cut tight round
  // its patch, so a finger on the one in front picks that one and not the other.
  for (int number : {16, 17}) {
    double side = number == 16 ? -1 : 1;
    icon(catalog, number, 76, 32, [side](cairo_t* cr, Point) {
      drawEyePatch(cr, {-side * 2, -15}, 30, side);
    });
    laidOnFace(catalog, number, side < 0 ? kCreamUnderLeftEye : kCreamUnderRightEye, 150, 64,
               [side](cairo_t* cr) { drawEyePatch(cr, onTheEye(side), 0.25 * head.u, side); });
  }
  icon(catalog, 13, 90, 150, [](cairo_t* cr, Point base) {
    drawPimpleRemover(cr, {16, base.y - 12}, {-16, -60});
  });
  // held by the end of its handle, whose round cap stands just above the finger
  heldTool(catalog, 13, tool(13).sprite, 100, 215, [](cairo_t* cr, Point finger, Point tip) {
    drawPimpleRemover(cr, towards(finger, tip, 12), tip);
  });
  icon(catalog, 14, 84, 140, [](cairo_t* cr, Point base) {
    drawCottonSwab(cr, {14, base.y - 14}, {-14, -54});
  });
  heldTool(catalog, 14, tool(14).sprite, 80, 210, [](cairo_t* cr, Point finger, Point tip) {
    drawCottonSwab(cr, towards(finger, tip, 20), tip);
  });
}

void addFaceTools(Catalog& catalog) {
  icon(catalog, 18, 80, 120, [](cairo_t* cr, Point base) {
    drawTweezers(cr, {12, base.y}, {-10, -52}, false);
  });
  heldTool(catalog, 18, tool(18).sprite, 170, 110, [](cairo_t* cr, Point finger, Point tip) {
    drawTweezers(cr, finger, tip, false);
  });
  // the snap: the same tweezers pinched shut
  heldTool(catalog, 18, "Phase5_eye_brow_animation_2.png", 170, 110,
           [](cairo_t* cr, Point finger, Point tip) { drawTweezers(cr, finger, tip, true); });
  icon(catalog, 19, 100, 150, [](cairo_t* cr, Point base) {
    drawSteamer(cr, base, {base.x, -66});
  }, 1.0 / 8);
  heldTool(catalog, 19, tool(19).sprite, 130, 280,
           [](cairo_t* cr, Point finger, Point nozzle) { drawSteamer(cr, finger, nozzle); });
  icon(catalog, 20, 100, 110, [](cairo_t* cr, Point base) {
    drawNoseStripBox(cr, base, 80, 58);
  }, 1.0 / 4);
  icon(catalog, 21, 92, 44, [](cairo_t* cr, Point) { drawNoseStrip(cr, {0, 0}, 84); });
  laidOnFace(catalog, 21, kNoseStripOnNose, 150, 72,
             [](cairo_t* cr) { drawNoseStrip(cr, spaFacePoint(0, 0.34), 104); });
  icon(catalog, 22, 90, 150, [](cairo_t* cr, Point base) {
    drawSprayBottle(cr, {-6, base.y}, {24, -58});
  });
  heldTool(catalog, 22, tool(22).sprite, 130, 200,
           [](cairo_t* cr, Point finger, Point nozzle) { drawSprayBottle(cr, finger, nozzle); });
  icon(catalog, 23, 90, 120, [](cairo_t* cr, Point base) { drawGlowBottle(cr, base, 104); });
  icon(catalog, 24, 60, 56, [](cairo_t* cr, Point) { drawBlenderSponge(cr, {0, 0}, 48); });
  heldTool(catalog, 24, tool(24).sprite, 80, 70,
           [](cairo_t* cr, Point, Point centre) { drawBlenderSponge(cr, centre, 48); });
  icon(catalog, 25, 80, 140, [](cairo_t* cr, Point base) { drawShineBottle(cr, base, 124); });
  icon(catalog, 26, 80, 70, [](cairo_t* cr, Point) { drawPowderPuff(cr, {0, 0}, 32); });
  heldTool(catalog, 26, tool(26).sprite, 120, 135,
           [](cairo_t* cr, Point, Point centre) { drawPowderPuff(cr, centre, 46); });
}

}  // namespace

void addSpaArt(Catalog& catalog) {
  addFace(catalog);
  addBlemishes(catalog);
  addMasksAndProbes(catalog);
  addPanel(catalog);
  addMaskTools(catalog);
  addEyeTools(catalog);
  addFaceTools(catalog);
}

}  // namespace assets
