// The dress-up wardrobe: the mermaid at full length wearing the studio's makeup, six wardrobe
// categories of ten items, four backgrounds and the wardrobe's buttons.
#include <cmath>
#include <functional>
#include <string>

#include "buttons.h"
#include "catalog.h"
#include "draw.h"
#include "looks.h"
#include "mermaid.h"
#include "props.h"
#include "rng.h"
#include "scenery.h"

namespace assets {

namespace {

// Her full-length figure: the eyes land on (411, 860) and the raised hand on (394, 677).
constexpr Head kFigureHead{411, 209.8, 53.5};

Placement inWardrobe(double x, double y) { return inLayer(x, y, squash::dressup); }


Color itemColour(int n) {
  const Color colours[] = {palette::coralPink, palette::sea,      palette::lavender,
                           palette::seaweed,   palette::sunshine, palette::berry,
                           palette::shallowSea, palette::violet,  palette::coral,
                           palette::mint,      palette::gold};
  return colours[n % 11];
}

void drawNecklace(cairo_t* cr, int n) {
  const Head& h = kFigureHead;
  cairo_move_to(cr, h.cx - 0.5 * h.u, h.cy + 1.5 * h.u);
  cairo_curve_to(cr, h.cx - 0.3 * h.u, h.cy + 1.95 * h.u, h.cx + 0.3 * h.u, h.cy + 1.95 * h.u,
                 h.cx + 0.5 * h.u, h.cy + 1.5 * h.u);
  strokeLine(cr, jewelColour(n), 3);
  starPath(cr, h.cx, h.cy + 1.9 * h.u, 0.2 * h.u, 0.09 * h.u, 5);
  fillShaded(cr, itemColour(n), 2.5);
}

void drawTop(cairo_t* cr, int n) {
  drawShellTop(cr, kFigureHead, n == 0 ? everydayLook().top : itemColour(n));
}

void drawTailItem(cairo_t* cr, int n) {
  const MermaidLook& look = everydayLook();
  Color tail = n == 0 ? look.tail : itemColour(n);
  drawTail(cr, kFigureHead, tail, tail.darker(0.3), n == 0 ? look.fin : itemColour(n + 3));
}

void drawHandItem(cairo_t* cr, int n, bool front) {
  const Head& h = kFigureHead;
  double x = h.cx - 0.32 * h.u, y = h.cy + 3.0 * h.u;
  if (front) {
    cairo_arc(cr, x + 0.05 * h.u, y + 0.12 * h.u, 0.17 * h.u, 0.1 * M_PI, 0.9 * M_PI);
    strokeLine(cr, jewelColour(n), 4);
  } else {
    // a wand with a star, held in the hand
    cairo_move_to(cr, x, y + 0.2 * h.u);
    cairo_line_to(cr, x + 0.5 * h.u, y - 0.9 * h.u);
    strokeLine(cr, palette::ink, 6);
    cairo_move_to(cr, x, y + 0.2 * h.u);
    cairo_line_to(cr, x + 0.5 * h.u, y - 0.9 * h.u);
    strokeLine(cr, palette::pearl, 3);
    starPath(cr, x + 0.52 * h.u, y - 0.95 * h.u, 0.3 * h.u, 0.13 * h.u, 5 + n % 3);
    fillShaded(cr, itemColour(n), 2.5);
  }
}

void drawCrown(cairo_t* cr, int n) {
  const Head& h = kFigureHead;
  double x = h.cx, y = h.cy - 1.25 * h.u, w = 0.9 * h.u;
  cairo_move_to(cr, x - w / 2, y + 0.25 * h.u);
  for (int i = 0; i <= 4; ++i) {
    cairo_line_to(cr, x - w / 2 + i * w / 4, y - (i % 2 ? 0.1 : 0.35) * h.u);
  }
  cairo_line_to(cr, x + w / 2, y + 0.25 * h.u);
  cairo_close_path(cr);
  fillShaded(cr, jewelColour(n).mix(palette::gold, 0.5), 2.5);
  cairo_arc(cr, x, y, 0.08 * h.u, 0, 2 * M_PI);
  fillShaded(cr, itemColour(n), 1.5);
}

void thumbnail(Catalog& catalog, const std::string& name, std::function<void(cairo_t*)> item,
               double focusY, double zoom) {
  catalog.squashed(name, 150, 144, squash::dressup, [item, focusY, zoom](cairo_t* cr) {
    drawCard(cr, -70, -70, 140, 140, palette::white);
    withSaved(cr, [&] {
      roundedRectPath(cr, -60, -60, 120, 118, 20);
      cairo_clip(cr);
      cairo_scale(cr, zoom, zoom);
      cairo_translate(cr, -kFigureHead.cx, -focusY);
      item(cr);
    });
  });
}

void addWardrobe(Catalog& catalog) {
  const Head& h = kFigureHead;
  struct Family {
    const char* thumb;
    const char* applied;
    Point at;
    int width, height;
    double focusY, zoom;
    std::function<void(cairo_t*, int)> draw;
  };
  const Family families[] = {
      {"Thumb_Hair_%d.png", "Use_Hair_%d.png", {384, 814}, 300, 300, h.cy, 0.8,
       [](cairo_t* cr, int n) { drawHairItem(cr, kFigureHead, n); }},
      {"Thumb_Necklace_%d.png", "Use_Necklaces_%d.png", {422, 781}, 160, 160, h.cy + 1.7 * h.u,
       1.2, drawNecklace},
      {"Thumb_Top_%d.png", "Use_Top_%d.png", {413, 700}, 200, 200, h.cy + 2.1 * h.u, 1.2,
       drawTop},
      {"Thumb_Tail_%d.png", "Use_Tail_%d.png", {361, 367}, 280, 900, h.cy + 7.5 * h.u, 0.18,
       drawTailItem},
      {"Thumb_Crown_%d.png", "Use_Crown_%d.png", {408, 945}, 120, 110, h.cy - 1.3 * h.u, 1.3,
       drawCrown},
  };
  for (const Family& family : families) {
    for (int n = 1; n <= 10; ++n) {
      auto draw = family.draw;
      thumbnail(catalog, numbered(family.thumb, n), [draw, n](cairo_t* cr) { draw(cr, n); },
                family.focusY, family.zoom);
      catalog.cut(numbered(family.applied, n), family.width, family.height,
                  inWardrobe(family.at.x, family.at.y),
                  [draw, n](cairo_t* cr, Point) { draw(cr, n); });
    }
  }
  catalog.cut("defualt_hair.png", 300, 300, inWardrobe(384, 814),
              [](cairo_t* cr, Point) { drawHairItem(cr, kFigureHead, 0); });
  catalog.cut("default_Top.png", 200, 200, inWardrobe(413, 700),
              [](cairo_t* cr, Point) { drawTop(cr, 0); });
  catalog.cut("default_Tail.png", 280, 900, inWardrobe(361, 367),
              [](cairo_t* cr, Point) { drawTailItem(cr, 0); });
  for (int n = 1; n <= 10; ++n) {
    thumbnail(catalog, numbered("Thumb_Hand_%d.png", n),
              [n](cairo_t* cr) {
                drawHandItem(cr, n, false);
                drawHand(cr, kFigureHead, everydayLook(), true);
                drawHandItem(cr, n, true);
              },
              h.cy + 2.6 * h.u, 1.1);
    catalog.cut(numbered("Use_HandBack_%d.png", n), 160, 180, inWardrobe(403, 683),
                [n](cairo_t* cr, Point) { drawHandItem(cr, n, false); });
    catalog.cut(numbered("Use_HandFront_%d.png", n), 160, 180, inWardrobe(403, 683),
                [n](cairo_t* cr, Point) { drawHandItem(cr, n, true); });
  }
  // with no item the hand holds nothing: a faint pearl ring stands for the empty halves
  catalog.cut("defaullt_Use_HandBack.png", 160, 180, inWardrobe(403, 683), [](cairo_t* cr, Point) {
    const Head& h = kFigureHead;
    cairo_arc(cr, h.cx - 0.32 * h.u, h.cy + 3.05 * h.u, 0.05 * h.u, 0, 2 * M_PI);
    fillFlat(cr, palette::pearl.withAlpha(0.6));
  });
  catalog.cut("default_Use_HandFront.png", 160, 180, inWardrobe(403, 683),
              [](cairo_t* cr, Point) { drawHandItem(cr, 0, true); });
}

void addMakeupOnFigure(Catalog& catalog) {
  using ItemDraw = void (*)(cairo_t*, const Head&, int);
  struct Family {
    const char* applied;
    const char* none;
    Point at;
    int width, height;
    ItemDraw draw;
  };
  const Family families[] = {
      {"Use_Eye_%d.png", "Eye_defualt.png", {411, 860}, 70, 40, drawEyeColourItem},
      {"Use_Lips_%d.png", "defualt_Lips.png", {411, 826}, 50, 36, drawLipsItem},
      {"Use_Eyelash_%d.png", "Eyelash_defualt.png", {410, 864}, 100, 60, drawLashItem},
      {"Use_Earing_%d.png", nullptr, {411, 823}, 160, 60, drawEarringItem},
      {"Use_Eyeshadow_%d.png", nullptr, {410, 867}, 100, 50, drawEyeshadowItem},
      {"Use_Blush_%d.png", nullptr, {409, 840}, 120, 50, drawBlushItem},
      {"Use_FaceSticker_%d.png", nullptr, {410, 844}, 120, 50, drawStickerItem},
  };
  for (const Family& family : families) {
    ItemDraw draw = family.draw;
    for (int n = 1; n <= 10; ++n) {
      catalog.cut(numbered(family.applied, n), family.width, family.height,
                  inWardrobe(family.at.x, family.at.y),
                  [draw, n](cairo_t* cr, Point) { draw(cr, kFigureHead, n); });
    }
    if (family.none) {
      catalog.cut(family.none, family.width, family.height, inWardrobe(family.at.x, family.at.y),
                  [draw](cairo_t* cr, Point) { draw(cr, kFigureHead, 0); });
    }
  }
}

void addFigureAndPanels(Catalog& catalog) {
  const MermaidLook& look = everydayLook();
  const SeaTheme themes[] = {
      {palette::lagoon, palette::sea, 860, 7, 4, 26},
      {Color::hex(0xffd9b8), Color::hex(0xff9fb4), 880, 5, 5, 20},
      {palette::foam, palette::lavender, 840, 6, 3, 30},
      {palette::mint, palette::seaweedDeep, 870, 10, 3, 22},
  };
  for (int i = 1; i <= 4; ++i) {
    SeaTheme theme = themes[i - 1];
    catalog.image(numbered("Drsp_Bg_%d.png", i), 768, 1024, [theme, i](cairo_t* cr) {
      cutBackground(cr, squash::dressup, squash::dressupBackground);
      Rng rng{numbered("wardrobe %d", i)};
      drawSea(cr, rng, theme);
    });
  }
  catalog.cut("eye_back.png", 70, 40, inWardrobe(411, 861),
              [](cairo_t* cr, Point) { drawEyeWhites(cr, kFigureHead); });
  catalog.cut("character.png", 440, 1000, inWardrobe(385, 513), [&look](cairo_t* cr, Point) {
    drawTorso(cr, kFigureHead, look);
    drawArms(cr, kFigureHead, look);
    drawFace(cr, kFigureHead, look, true);
    drawNose(cr, kFigureHead, look);
    drawBrows(cr, kFigureHead, look.brows, Expression::Happy);
    clearEyeOpenings(cr, kFigureHead);
  });
  catalog.cut("character_hand Back.png", 80, 80, inWardrobe(394, 677),
              [&look](cairo_t* cr, Point) { drawHand(cr, kFigureHead, look, false); });
  catalog.cut("character_hand Front.png", 80, 80, inWardrobe(394, 677),
              [&look](cairo_t* cr, Point) { drawHand(cr, kFigureHead, look, true); });
  catalog.cut("Right_panel.png", 180, 820, inWardrobe(685, 564), [](cairo_t* cr, Point at) {
    roundedRectPath(cr, at.x - 82, at.y - 330, 164, 660, 40);
    fillShaded(cr, palette::panelCream.withAlpha(0.95), 5);
  });
  catalog.squashed("Background_button.png", 110, 100, squash::dressup, [](cairo_t* cr) {
    drawRoundButton(cr, 0, 0, 48, 48, palette::sea, Pictogram::Palette);
  });
  catalog.squashed("done.png", 120, 110, squash::dressup, [](cairo_t* cr) {
    drawRoundButton(cr, 0, 0, 52, 52, palette::seaweed, Pictogram::Check);
  });
  const std::pair<Prop, Color> tools[] = {
      {Prop::Comb, palette::gold},      {Prop::Bottle, palette::pearl},
      {Prop::Hanger, palette::coral},   {Prop::Sponge, palette::seaweed},
      {Prop::Scissors, palette::lavender}, {Prop::Box, palette::sunshine},
  };
  for (int i = 1; i <= 6; ++i) {
    Prop prop = tools[i - 1].first;
    Color color = tools[i - 1].second;
    catalog.squashed(numbered("Tool_%d.png", i), 104, 96, squash::dressup,
                     [prop, color](cairo_t* cr) {
                       drawCard(cr, -48, -46, 96, 92, palette::shellPink);
                       drawProp(cr, prop, 0, 0, 64, color);
                     });
  }
}

}  // namespace

void addDressupArt(Catalog& catalog) {
  addFigureAndPanels(catalog);
  addWardrobe(catalog);
  addMakeupOnFigure(catalog);
}

}  // namespace assets
