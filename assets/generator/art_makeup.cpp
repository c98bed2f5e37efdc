// The makeup studio: the close-up face in layers, eight categories of ten items with their
// thumbnails, the item panel on the right and the tool panel at the bottom.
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

// Her face in the studio: the eyes land on (384, 601) and the lips on (384, 459).
constexpr Head kStudioHead{384, 414.6, 218};

Placement inStudio(double x, double y) { return inLayer(x, y, squash::makeup); }

using ItemDraw = void (*)(cairo_t*, const Head&, int);

struct Category {
  const char* thumb;
  const char* applied;
  const char* none;  // the image with no item, if the part has one
  Point at;
  int width, height;
  ItemDraw draw;
};


void thumbnail(Catalog& catalog, const std::string& name, const Category& category, int n) {
  Category c = category;
  catalog.squashed(name, 124, 112, squash::makeup, [c, n](cairo_t* cr) {
    drawCard(cr, -56, -54, 112, 108, palette::white);
    // the item on a small face, so the child sees what it will do
    Head head{0, 4, 34};
    withSaved(cr, [&] {
      roundedRectPath(cr, -48, -46, 96, 92, 18);
      cairo_clip(cr);
      const MermaidLook& look = everydayLook();
      drawHairBack(cr, head, look.hair, look.hairShade);
      drawFace(cr, head, look);
      drawEyeWhites(cr, head);
      drawIrises(cr, head, look.iris);
      drawLashes(cr, head, palette::ink);
      drawMouth(cr, head, look.lips, Expression::Normal);
      c.draw(cr, head, n);
      if (c.draw != drawHairItem) drawHairFront(cr, head, look.hair, look.hairShade);
    });
  });
}

void addCategories(Catalog& catalog) {
  const Category categories[] = {
      {"MkUp_Thumb_Hair_%d.png", "MakeUp_Hair_%d.png", "defualt_MakeUp_Hair.png", {281, 391.5},
       900, 1300, drawHairItem},
      {"MkUp_Thumb_EyeBoll_%d.png", "MakeUp_EyeBoll_%d.png", "defualt_MakeUp_EyeBoll.png",
       {384, 601}, 260, 130, drawEyeColourItem},
      {"MkUp_Thumb_Blush_%d.png", "MakeUp_Blush_%d.png", nullptr, {384, 504}, 420, 160,
       drawBlushItem},
      {"MkUp_Thumb_EyeLash_%d.png", "MakeUp_Eyelash_%d.png", "defualt_MakeUp_Eyelash.png",
       {384, 622}, 340, 200, drawLashItem},
      {"MkUp_Thumb_EyeShadow_%d.png", "MakeUp_EyeShadow_%d.png", nullptr, {385, 629}, 340, 160,
       drawEyeshadowItem},
      {"MkUp_Thumb_Lips_%d.png", "MakeUp_Lips_%d.png", "defualt_MakeUp_Lips.png", {384, 459},
       160, 110, drawLipsItem},
      {"MkUp_Thumb_FaceSticker_%d.png", "MakeUp_Sticker_%d.png", nullptr, {385, 536}, 420, 140,
       drawStickerItem},
      {"MkUp_Thumb_Earing_%d.png", "MakeUp_Earing_%d.png", nullptr, {384, 457}, 640, 200,
       drawEarringItem},
  };
  for (const Category& category : categories) {
    const Category* c = &category;
    for (int n = 1; n <= kItemsPerCategory; ++n) {
      thumbnail(catalog, numbered(c->thumb, n), *c, n);
      ItemDraw draw = c->draw;
      catalog.cut(numbered(c->applied, n), c->width, c->height, inStudio(c->at.x, c->at.y),
                  [draw, n](cairo_t* cr, Point) { draw(cr, kStudioHead, n); });
    }
    if (c->none) {
      ItemDraw draw = c->draw;
      catalog.cut(c->none, c->width, c->height, inStudio(c->at.x, c->at.y),
                  [draw](cairo_t* cr, Point) { draw(cr, kStudioHead, 0); });
    }
  }
}

void addFaceAndPanels(Catalog& catalog) {
  const MermaidLook& look = everydayLook();
  catalog.image("makeUp Background.png", 768, 1024, [](cairo_t* cr) {
    cutBackground(cr, squash::makeup, squash::makeupBackground);
    Rng rng{std::string_view("studio")};
    SeaTheme theme;
    theme.surface = palette::shellPink.mix(palette::lagoon, 0.5);
    theme.depth = palette::lavender.mix(palette::sea, 0.4);
    theme.sandLine = 900;
    drawSea(cr, rng, theme);
  });
  catalog.cut("MakeUp_eye_back.png", 260, 130, inStudio(384, 602),
              [](cairo_t* cr, Point) { drawEyeWhites(cr, kStudioHead); });
  catalog.cut("MakeUp_character.png", 760, 1280, inStudio(386, 511), [&look](cairo_t* cr, Point) {
    drawTorso(cr, kStudioHead, look);
    drawShellTop(cr, kStudioHead, look.top);
    drawFace(cr, kStudioHead, look, true);
    drawNose(cr, kStudioHead, look);
    drawBrows(cr, kStudioHead, look.brows, Expression::Happy);
    clearEyeOpenings(cr, kStudioHead);
  });
  catalog.cut("MakeUp_panel.png", 170, 760, inStudio(677, 552), [](cairo_t* cr, Point at) {
    roundedRectPath(cr, at.x - 78, at.y - 300, 156, 600, 40);
    fillShaded(cr, palette::panelCream.withAlpha(0.95), 5);
  });
  catalog.squashed("up_arrow.png", 84, 70, squash::makeup, [](cairo_t* cr) {
    drawRoundButton(cr, 0, 0, 34, 34, palette::violet, Pictogram::Up);
  });
  catalog.squashed("down_arrow.png", 84, 70, squash::makeup, [](cairo_t* cr) {
    drawRoundButton(cr, 0, 0, 34, 34, palette::violet, Pictogram::Down);
  });
  auto bottomPanel = [](cairo_t* cr, Point at) {
    roundedRectPath(cr, 8, at.y - 110, 752, 250, 40);
    fillShaded(cr, palette::panelCream, 5);
  };
  catalog.cut("MakeupView_panel1.png", 768, 320, inStudio(384, 70), bottomPanel);
  catalog.cut("MakeupView_panel1_I5.png", 768, 320, inStudio(384, -10), bottomPanel);
  catalog.squashed("MakeupView_previous.png", 80, 80, squash::makeup, [](cairo_t* cr) {
    drawRoundButton(cr, 0, 0, 36, 36, palette::seaweed, Pictogram::Previous);
  });
  catalog.squashed("MakeupView_next.png", 80, 80, squash::makeup, [](cairo_t* cr) {
    drawRoundButton(cr, 0, 0, 36, 36, palette::seaweed, Pictogram::Next);
  });
  const std::pair<Prop, Color> tools[] = {
      {Prop::Comb, palette::gold},          {Prop::Palette, palette::sea},
      {Prop::Brush, palette::coralPink},    {Prop::Mascara, palette::violet},
      {Prop::Palette, palette::lavender},   {Prop::Lipstick, palette::berry},
      {Prop::Box, palette::sunshine},       {Prop::Jar, palette::pearl},
  };
  for (int i = 1; i <= 8; ++i) {
    Prop prop = tools[i - 1].first;
    Color color = tools[i - 1].second;
    catalog.squashed("MkUp_Tool_" + std::to_string(i) + ".png", 170, 120, squash::makeup,
                     [prop, color](cairo_t* cr) {
                       drawCard(cr, -80, -56, 160, 112, palette::shellPink);
                       drawProp(cr, prop, 0, 0, 90, color);
                     });
  }
}

}  // namespace

void addMakeupArt(Catalog& catalog) {
  addFaceAndPanels(catalog);
  addCategories(catalog);
}

}  // namespace assets
