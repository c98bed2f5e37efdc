// The makeup studio: the close-up face in layers, eight categories of ten items with their
// thumbnails, the item panel on the right and the tool panel at the bottom.
#include <cmath>
#include <string>

#include "buttons.h"
#include "catalog.h"
#include "draw.h"
#include "item_cards.h"
#include "looks.h"
#include "mermaid.h"
#include "props.h"
#include "rng.h"
#include "scenery.h"
#include "trinkets.h"

namespace assets {

namespace {

// Her face in the studio, level with the eyes' (384, 601) and the lips' (384, 459) of the layer
// but left of the middle, in the room the item panel leaves on the right: centred, her right fin
// ear would be under the panel. Her parts are cut centred on their places in the layer and drawn
// where she is, so their pictures are wide enough to hold her features that far to the left.
constexpr double kStudioHeadSize = 218;
constexpr Head kStudioHead{322, onScreen(384, 601, squash::makeup).y - kEye.y * kStudioHeadSize,
                           kStudioHeadSize};

Placement inStudio(double x, double y) { return inLayer(x, y, squash::makeup); }

using ItemDraw = void (*)(cairo_t*, const Head&, int);

void drawStudioHair(cairo_t* cr, const Head& head, int n) {
  drawHairItem(cr, head, n, Portrait::CloseUp);
}

// One makeup category: its file names, where its part sits, the size every image of the part
// shares (the game only swaps the texture), and what the thumbnails look at.
struct Category {
  const char* thumb;
  const char* applied;
  const char* none;  // the image with no item, if the part has one
  Point at;
  int width, height;
  ItemDraw draw;
  void (*choose)(MakeupChoice&, int);
  Focus focus;
  MakeupChoice shownOn;  // the rest of her look on the thumbnails
};

// Earrings are shown with her hair swept back, so the ear they hang from shows.
constexpr MakeupChoice kEverydayLook{};
constexpr MakeupChoice kEarsFree{.hair = 2};

const Category kCategories[] = {
    {"MkUp_Thumb_Hair_%d.png", "MakeUp_Hair_%d.png", "defualt_MakeUp_Hair.png", {281, 391.5},
     1100, 1660, drawStudioHair, [](MakeupChoice& c, int n) { c.hair = n; }, {0, 0.45, 32},
     kEverydayLook},
    {"MkUp_Thumb_EyeBoll_%d.png", "MakeUp_EyeBoll_%d.png", "defualt_MakeUp_EyeBoll.png",
     {384, 601}, 424, 140, drawEyeColourItem, [](MakeupChoice& c, int n) { c.eyes = n; },
     {0, 0.12, 62}, kEverydayLook},
    {"MkUp_Thumb_Blush_%d.png", "MakeUp_Blush_%d.png", nullptr, {384, 504}, 584, 160,
     drawBlushItem, [](MakeupChoice& c, int n) { c.blush = n; }, {0, 0.42, 62}, kEverydayLook},
    {"MkUp_Thumb_EyeLash_%d.png", "MakeUp_Eyelash_%d.png", "defualt_MakeUp_Eyelash.png",
     {384, 622}, 584, 250, drawLashItem, [](MakeupChoice& c, int n) { c.lashes = n; },
     {0, 0.02, 86}, kEverydayLook},
    {"MkUp_Thumb_EyeShadow_%d.png", "MakeUp_EyeShadow_%d.png", nullptr, {385, 629}, 544, 160,
     drawEyeshadowItem, [](MakeupChoice& c, int n) { c.shadow = n; }, {0, 0.0, 86}, kEverydayLook},
    {"MkUp_Thumb_Lips_%d.png", "MakeUp_Lips_%d.png", "defualt_MakeUp_Lips.png", {384, 459},
     294, 120, drawLipsItem, [](MakeupChoice& c, int n) { c.lips = n; }, {0, 0.64, 150},
     kEverydayLook},
    {"MkUp_Thumb_FaceSticker_%d.png", "MakeUp_Sticker_%d.png", nullptr, {385, 536}, 524, 160,
     drawStickerItem, [](MakeupChoice& c, int n) { c.sticker = n; }, {0.45, 0.3, 96},
     kEverydayLook},
    {"MkUp_Thumb_Earing_%d.png", "MakeUp_Earing_%d.png", nullptr, {384, 457}, 684, 270,
     drawEarringItem, [](MakeupChoice& c, int n) { c.earrings = n; }, {0.95, 0.45, 96},
     kEarsFree},
};

void addCategories(Catalog& catalog) {
  for (const Category& c : kCategories) {
    auto part = [&catalog, &c](const std::string& name, int n) {
      ItemDraw draw = c.draw;
      catalog.cut(name, c.width, c.height, inStudio(c.at.x, c.at.y),
                  [draw, n](cairo_t* cr, Point) { draw(cr, kStudioHead, n); });
    };
    for (int n = 1; n <= kItemsPerCategory; ++n) {
      MakeupChoice choice = c.shownOn;
      c.choose(choice, n);
      catalog.squashed(numbered(c.thumb, n), 124, 148, squash::makeup,
                       [choice, focus = c.focus](cairo_t* cr) {
                         drawItemCard(cr, 112, 140, palette::white, focus, [&](const Head& head) {
                           drawMadeUpHead(cr, head, choice);
                         });
                       });
      part(numbered(c.applied, n), n);
    }
    if (c.none) part(c.none, 0);
  }
}

// The studio behind her: a great pink shell like a dressing-table mirror, strings of glowing
// pearls and a garden of sea plants.
void drawStudio(cairo_t* cr) {
  Rng rng{std::string_view("studio")};
  SeaTheme theme;
  theme.surface = palette::shellPink.mix(palette::lagoon, 0.45);
  theme.depth = palette::lavender.mix(palette::sea, 0.35);
  theme.sandLine = 1240;
  theme.seaweeds = 5;
  theme.corals = 3;
  theme.bubbles = 18;
  drawSea(cr, rng, theme);
  // a great scallop shell behind her head, lit round its rim like a dressing-table mirror
  const double cx = kStudioHead.cx, cy = 480, size = 860, r = size / 2;
  shellPath(cr, cx, cy, size);
  fillShaded(cr, palette::shellPink.mix(palette::pearl, 0.4), 6);
  for (int i = 0; i < 9; ++i) {
    double a = M_PI * (1.1 + 0.8 * i / 8);
    cairo_move_to(cr, cx, cy + r * 0.9);
    cairo_line_to(cr, cx + r * 0.9 * std::cos(a), cy + r * 0.85 * std::sin(a));
  }
  strokeLine(cr, palette::coralPink.withAlpha(0.25), 10);
  for (int i = 0; i < 13; ++i) {
    double a = M_PI * (1.04 + 0.92 * i / 12);
    double x = cx + r * 0.9 * std::cos(a), y = cy + r * 0.86 * std::sin(a);
    glow(cr, x, y, 28, palette::sunshine.withAlpha(0.6));
    drawPearl(cr, x, y, 10, 3);
  }
  // strings of pearl lights across the top
  for (int swag = 0; swag < 3; ++swag) {
    double x0 = swag * 256, x1 = x0 + 256;
    for (int i = 0; i <= 8; ++i) {
      double t = i / 8.0;
      double x = x0 + (x1 - x0) * t, y = 26 + 60 * 4 * t * (1 - t);
      glow(cr, x, y, 18, palette::sunshine.withAlpha(0.5));
      drawPearl(cr, x, y, 7, 2.5, i % 2 ? palette::pearl : palette::shellPink);
    }
  }
}

void addFaceAndPanels(Catalog& catalog) {
  const MermaidLook& look = everydayLook();
  catalog.image("makeUp Background.png", 768, 1024, [](cairo_t* cr) {
    cutBackground(cr, squash::makeup, squash::makeupBackground);
    drawStudio(cr);
  });
  catalog.cut("MakeUp_eye_back.png", 444, 150, inStudio(384, 602),
              [](cairo_t* cr, Point) { drawEyeWhites(cr, kStudioHead); });
  catalog.cut("MakeUp_character.png", 760, 1280, inStudio(386, 511), [&look](cairo_t* cr, Point) {
    drawTorso(cr, kStudioHead, look);
    drawShellTop(cr, kStudioHead, look.top);
    drawFace(cr, kStudioHead, look, true);
    drawNose(cr, kStudioHead, look);
    drawBrows(cr, kStudioHead, look.brows, Expression::Happy);
    clearEyeOpenings(cr, kStudioHead);
  });
  // The panel's box reaches left of its picture: the game tests touches against the whole image,
  // while the picture stays narrow enough for her ear and earring to show beside it.
  catalog.cut("MakeUp_panel.png", 178, 760, inStudio(677, 552), [](cairo_t* cr, Point at) {
    drawItemPanel(cr, at.x + 21, at.y, 132, 544);
  });
  catalog.squashed("up_arrow.png", 84, 70, squash::makeup, [](cairo_t* cr) {
    drawRoundButton(cr, 0, 0, 34, 34, palette::violet, Pictogram::Up);
  });
  catalog.squashed("down_arrow.png", 84, 70, squash::makeup, [](cairo_t* cr) {
    drawRoundButton(cr, 0, 0, 34, 34, palette::violet, Pictogram::Down);
  });
  // a tray just deep enough for the two tool cards, the sea showing below
  auto bottomPanel = [](cairo_t* cr, Point at) {
    roundedRectPath(cr, 6, at.y - 124, 756, 200, 44);
    fillShaded(cr, palette::panelCream, 5);
    roundedRectPath(cr, 20, at.y - 110, 728, 172, 34);
    setColor(cr, palette::panelEdge.withAlpha(0.6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 9; ++i) {
      drawPearl(cr, 100 + i * 71, at.y - 124, 7, 2.5, i % 2 ? palette::shellPink : palette::pearl);
    }
  };
  catalog.cut("MakeupView_panel1.png", 768, 320, inStudio(384, 70), bottomPanel);
  catalog.cut("MakeupView_panel1_I5.png", 768, 320, inStudio(384, -10), bottomPanel);
  catalog.squashed("MakeupView_previous.png", 80, 80, squash::makeup, [](cairo_t* cr) {
    drawRoundButton(cr, 0, 0, 36, 36, palette::seaweed, Pictogram::Previous);
  });
  catalog.squashed("MakeupView_next.png", 80, 80, squash::makeup, [](cairo_t* cr) {
    drawRoundButton(cr, 0, 0, 36, 36, palette::seaweed, Pictogram::Next);
  });
}

// The eight tool buttons, each showing its category.
void drawToolIcon(cairo_t* cr, int tool) {
  switch (tool) {
    case 1: {  // hair: a head of braids and a comb
      Head head{-14, 10, 24};
      MakeupChoice choice;
      choice.hair = 3;
      drawMadeUpHead(cr, head, choice);
      withSaved(cr, [&] {
        cairo_translate(cr, 34, 14);
        cairo_rotate(cr, -0.6);
        drawProp(cr, Prop::Comb, 0, 0, 56, palette::gold);
      });
      break;
    }
    case 2: {  // eye colour: one big eye, and the colours to choose from
      Head head{-0.4 * 120 - 14, -0.12 * 120, 120};
      clipToSide(cr, head, 1);
      drawEyeWhites(cr, head);
      drawEyeColourItem(cr, head, 2);
      const int swatches[] = {1, 4, 7};
      for (int i = 0; i < 3; ++i) {
        drawEyeColourItem(cr, Head{42, -27 + i * 27 - 0.12 * 36, 36}, swatches[i]);
      }
      break;
    }
    case 3: {  // blush: a compact and its brush
      cairo_arc(cr, -14, 6, 30, 0, 2 * M_PI);
      fillShaded(cr, palette::gold, 3);
      cairo_arc(cr, -14, 6, 22, 0, 2 * M_PI);
      fillShaded(cr, Color::hex(0xff8fa8), 2.5);
      drawProp(cr, Prop::Brush, 26, -4, 70, Color::hex(0xff8fa8));
      break;
    }
    case 4: {  // eyelashes: long lashes over a closed lid, and the wand
      drawLashItem(cr, Head{-10 - 0.4 * 130, 14 - 0.12 * 130, 130}, 5);
      drawProp(cr, Prop::Mascara, 44, 6, 60, palette::violet);
      break;
    }
    case 5: {  // eyeshadow: a palette of four colours
      roundedRectPath(cr, -50, -30, 100, 60, 12);
      fillShaded(cr, palette::ink.lighter(0.25), 3);
      const Color pans[] = {palette::lavender, Color::hex(0x4fc8e0), palette::sunshine,
                            Color::hex(0xff94b8)};
      for (int i = 0; i < 4; ++i) {
        roundedRectPath(cr, -42 + i * 21, -20, 18, 40, 6);
        fillShaded(cr, pans[i], 2);
      }
      break;
    }
    case 6: {  // lips: a lipstick beside a kiss
      drawProp(cr, Prop::Lipstick, -30, 0, 70, palette::berry);
      drawLipsItem(cr, Head{18, -0.64 * 120, 120}, 1);
      break;
    }
    case 7: {  // face stickers: a sheet of them
      roundedRectPath(cr, -46, -34, 92, 68, 10);
      fillShaded(cr, palette::white, 3);
      starPath(cr, -22, -10, 16, 7, 5);
      fillShaded(cr, palette::sunshine, 2.5);
      heartPath(cr, 18, -10, 26);
      fillShaded(cr, Color::hex(0xff5f8f), 2.5);
      shellPath(cr, -20, 18, 26);
      fillShaded(cr, palette::shellPink, 2.5);
      drawFlower(cr, 20, 16, 14, palette::lavender, 2);
      break;
    }
    default: {  // earrings: a star drop and a pearl drop
      drawEarringItem(cr, Head{-1.03 * 170 + 30, -0.5 * 170, 170}, 2);
      drawEarringItem(cr, Head{-1.03 * 170 - 30, -0.45 * 170, 170}, 1);
      break;
    }
  }
}

void addTools(Catalog& catalog) {
  for (int i = 1; i <= 8; ++i) {
    catalog.squashed(numbered("MkUp_Tool_%d.png", i), 170, 120, squash::makeup, [i](cairo_t* cr) {
      drawToolCard(cr, 160, 112, [&] { drawToolIcon(cr, i); });
    });
  }
}

}  // namespace

void addMakeupArt(Catalog& catalog) {
  addFaceAndPanels(catalog);
  addTools(catalog);
  addCategories(catalog);
}

}  // namespace assets
