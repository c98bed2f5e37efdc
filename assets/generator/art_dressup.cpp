// The dress-up wardrobe: the mermaid at full length wearing the studio's makeup, six wardrobe
// categories of ten items, four backgrounds and the wardrobe's buttons.
#include <cmath>
#include <string>

#include "buttons.h"
#include "catalog.h"
#include "draw.h"
#include "item_cards.h"
#include "looks.h"
#include "mermaid.h"
#include "props.h"
#include "wardrobe.h"
#include "wardrobe_scenes.h"

namespace assets {

namespace {

// Her full-length figure: the eyes land on (411, 860) and the raised hand, 2.88 head units
// below them, on (394, 677) of the layer.
constexpr Point kFigureEyes = onScreen(411, 860, squash::dressup);
constexpr Point kFigureHand = onScreen(394, 677, squash::dressup);
constexpr double kFigureHeadSize = (kFigureHand.y - kFigureEyes.y) / (3.0 - kEye.y);
constexpr Head kFigureHead{kFigureEyes.x, kFigureEyes.y - kEye.y * kFigureHeadSize,
                           kFigureHeadSize};

Placement inWardrobe(double x, double y) { return inLayer(x, y, squash::dressup); }

using PartDraw = void (*)(cairo_t*, const Head&, int);

// One part of her figure: its file names, where it sits, the size every image of the part shares
// (the game only swaps the texture), and what its thumbnails look at.
struct Part {
  const char* thumb;  // for the wardrobe's own categories
  const char* applied;
  const char* none;  // the image with no item, if the part has one
  Point at;
  int width, height;
  PartDraw draw;
  void (*choose)(WardrobeChoice&, MakeupChoice&, int) = nullptr;  // for the thumbnails
  Focus focus{};
};

void drawFigureHair(cairo_t* cr, const Head& head, int n) {
  drawHairItem(cr, head, n, Portrait::FullLength);
}
void drawHandBack(cairo_t* cr, const Head& head, int n) {
  drawHandItem(cr, head, n, HandHalf::Back);
}
void drawHandFront(cairo_t* cr, const Head& head, int n) {
  drawHandItem(cr, head, n, HandHalf::Front);
}

// The wardrobe: what the child chooses here. The hand item is two parts of one category.
const Part kWardrobe[] = {
    {"Thumb_Hair_%d.png", "Use_Hair_%d.png", "defualt_hair.png", {384, 814}, 370, 400,
     drawFigureHair, [](WardrobeChoice&, MakeupChoice& m, int n) { m.hair = n; }, {0, 0.55, 30}},
    {"Thumb_Necklace_%d.png", "Use_Necklaces_%d.png", nullptr, {422, 781}, 150, 110, drawNecklace,
     [](WardrobeChoice& w, MakeupChoice&, int n) { w.necklace = n; }, {0, 1.62, 120}},
    {"Thumb_Top_%d.png", "Use_Top_%d.png", "default_Top.png", {413, 700}, 200, 170, drawTopItem,
     [](WardrobeChoice& w, MakeupChoice&, int n) { w.top = n; }, {0, 2.1, 72}},
    {"Thumb_Tail_%d.png", "Use_Tail_%d.png", "default_Tail.png", {361, 367}, 330, 700,
     drawTailItem, [](WardrobeChoice& w, MakeupChoice&, int n) { w.tail = n; }, {-0.7, 8.2, 11.5}},
    {"Thumb_Hand_%d.png", "Use_HandBack_%d.png", "defaullt_Use_HandBack.png", {403, 683}, 180,
     180, drawHandBack, [](WardrobeChoice& w, MakeupChoice&, int n) { w.hand = n; },
     {-0.6, 2.45, 80}},
    {nullptr, "Use_HandFront_%d.png", "default_Use_HandFront.png", {403, 683}, 180, 180,
     drawHandFront},
    {"Thumb_Crown_%d.png", "Use_Crown_%d.png", nullptr, {408, 945}, 180, 130, drawCrown,
     [](WardrobeChoice& w, MakeupChoice&, int n) { w.crown = n; }, {0, -1.1, 50}},
};

// The makeup from the studio, drawn small on her face; read only here.
const Part kMakeup[] = {
    {nullptr, "Use_Eye_%d.png", "Eye_defualt.png", {411, 860}, 126, 56, drawEyeColourItem},
    {nullptr, "Use_Lips_%d.png", "defualt_Lips.png", {411, 826}, 84, 48, drawLipsItem},
    {nullptr, "Use_Eyelash_%d.png", "Eyelash_defualt.png", {410, 864}, 168, 72, drawLashItem},
    {nullptr, "Use_Earing_%d.png", nullptr, {411, 823}, 210, 80, drawEarringItem},
    {nullptr, "Use_Eyeshadow_%d.png", nullptr, {410, 867}, 154, 52, drawEyeshadowItem},
    {nullptr, "Use_Blush_%d.png", nullptr, {409, 840}, 168, 48, drawBlushItem},
    {nullptr, "Use_FaceSticker_%d.png", nullptr, {410, 844}, 154, 48, drawStickerItem},
};

void addPart(Catalog& catalog, const Part& p) {
  auto image = [&catalog, &p](const std::string& name, int n) {
    PartDraw draw = p.draw;
    catalog.cut(name, p.width, p.height, inWardrobe(p.at.x, p.at.y),
                [draw, n](cairo_t* cr, Point) { draw(cr, kFigureHead, n); });
  };
  for (int n = 1; n <= kItemsPerCategory; ++n) {
    image(numbered(p.applied, n), n);
    if (!p.thumb) continue;
    WardrobeChoice wardrobe;
    MakeupChoice makeup;
    p.choose(wardrobe, makeup, n);
    catalog.squashed(numbered(p.thumb, n), 140, 196, squash::dressup,
                     [wardrobe, makeup, focus = p.focus](cairo_t* cr) {
                       drawItemCard(cr, 128, 184, palette::white, focus, [&](const Head& head) {
                         drawDressedFigure(cr, head, wardrobe, makeup);
                       });
                     });
  }
  if (p.none) image(p.none, 0);
}

// The six tool buttons, each showing its category.
void drawToolIcon(cairo_t* cr, int tool) {
  auto focused = [](Focus f, auto draw) { draw(Head{-f.x * f.u, -f.y * f.u, f.u}); };
  switch (tool) {
    case 1:
      focused({0, 0.5, 24}, [cr](const Head& head) {
        MakeupChoice choice;
        choice.hair = 1;
        drawMadeUpHead(cr, head, choice);
      });
      break;
    case 2: focused({0, 1.62, 110}, [cr](const Head& head) { drawNecklace(cr, head, 1); }); break;
    case 3: focused({0, 2.12, 62}, [cr](const Head& head) { drawTopItem(cr, head, 0); }); break;
    case 4:
      withSaved(cr, [&] {
        cairo_rotate(cr, 0.5);
        focused({-1.2, 11.5, 26}, [cr](const Head& head) { drawTailItem(cr, head, 0); });
      });
      break;
    case 5:
      focused({-0.55, 2.55, 52}, [cr](const Head& head) {
        const MermaidLook& look = everydayLook();
        drawHand(cr, head, look, false);
        drawHandItem(cr, head, 1, HandHalf::Back);
        drawHand(cr, head, look, true);
        drawHandItem(cr, head, 1, HandHalf::Front);
      });
      break;
    default: focused({0, -1.45, 60}, [cr](const Head& head) { drawCrown(cr, head, 1); }); break;
  }
}

void addFigureAndPanels(Catalog& catalog) {
  const MermaidLook& look = everydayLook();
  for (int i = 1; i <= kWardrobeScenes; ++i) {
    catalog.image(numbered("Drsp_Bg_%d.png", i), 768, 1024, [i](cairo_t* cr) {
      cutBackground(cr, squash::dressup, squash::dressupBackground);
      drawWardrobeScene(cr, i);
    });
  }
  catalog.cut("eye_back.png", 126, 56, inWardrobe(411, 861),
              [](cairo_t* cr, Point) { drawEyeWhites(cr, kFigureHead); });
  catalog.cut("character.png", 320, 880, inWardrobe(385, 513), [&look](cairo_t* cr, Point) {
    drawTorso(cr, kFigureHead, look);
    drawArms(cr, kFigureHead, look);
    drawFace(cr, kFigureHead, look, true);
    drawNose(cr, kFigureHead, look);
    drawBrows(cr, kFigureHead, look.brows, Expression::Happy);
    clearEyeOpenings(cr, kFigureHead);
  });
  catalog.cut("character_hand Back.png", 100, 90, inWardrobe(394, 677),
              [&look](cairo_t* cr, Point) { drawHand(cr, kFigureHead, look, false); });
  catalog.cut("character_hand Front.png", 100, 90, inWardrobe(394, 677),
              [&look](cairo_t* cr, Point) { drawHand(cr, kFigureHead, look, true); });
  catalog.cut("Right_panel.png", 180, 840, inWardrobe(685, 564), [](cairo_t* cr, Point at) {
    drawItemPanel(cr, at.x + 12, at.y, 140, 704);
  });
  catalog.squashed("Background_button.png", 110, 100, squash::dressup, [](cairo_t* cr) {
    drawRoundButton(cr, 0, 0, 48, 48, palette::sea, Pictogram::Replay);
    drawSceneWindow(cr, 0, 0, 15);
  });
  // 80 points right of the settings panel's previous-level arrow and 69 below its unfolded home
  // button: small enough to stand clear of both, its picture cut close round its shadow so that
  // a tap on the arrow never lands on it.
  catalog.squashed("done.png", 78, 84, squash::dressup, [](cairo_t* cr) {
    drawRoundButton(cr, 0, 0, 38, 38, palette::seaweed, Pictogram::Check);
  });
  for (int i = 1; i <= 6; ++i) {
    catalog.squashed(numbered("Tool_%d.png", i), 104, 96, squash::dressup, [i](cairo_t* cr) {
      drawToolCard(cr, 96, 92, [&] { drawToolIcon(cr, i); });
    });
  }
}

}  // namespace

void addDressupArt(Catalog& catalog) {
  addFigureAndPanels(catalog);
  for (const Part& part : kWardrobe) addPart(catalog, part);
  for (const Part& part : kMakeup) addPart(catalog, part);
}

}  // namespace assets
