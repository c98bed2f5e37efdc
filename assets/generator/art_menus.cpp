// The menus: the main menu, level selection, the in-level settings panel, the language popup,
// the iris of the scene change and the hint pointers.
#include <cmath>
#include <functional>
#include <string>

#include "buttons.h"
#include "catalog.h"
#include "draw.h"
#include "languages.h"
#include "level_cards.h"
#include "mermaid.h"
#include "props.h"
#include "rng.h"
#include "scenery.h"
#include "stage.h"
#include "text.h"

namespace assets {

namespace {

Placement inMenu(double x, double y) { return inLayer(x, y, squash::menus); }

// A round button of `diameter` screen pixels at a menu position.
void menuButton(Catalog& catalog, const char* name, double x, double y, double diameter,
                Color base, Pictogram pictogram) {
  double size = diameter + 12;
  double height = size / onScreenPerPixel(squash::menus);
  catalog.image(name, static_cast<int>(size), static_cast<int>(std::ceil(height)),
                cutOut(size, height, inMenu(x, y), [=](cairo_t* cr, Point at) {
                  drawRoundButton(cr, at.x, at.y, diameter / 2, diameter / 2, base, pictogram);
                }));
}

// The mermaid of the main menu, all of her from the crown of her head to the tip of her fin,
// between the title and the sand on the left, eyes open or closed.
constexpr Head kMenuHead{205, 590, 62};

void drawMenuMermaid(cairo_t* cr, bool blinking) {
  const MermaidLook& look = everydayLook();
  drawMermaid(cr, kMenuHead, look, Expression::Happy);
  if (blinking) drawClosedEyes(cr, kMenuHead, look);
}

void addMainMenu(Catalog& catalog) {
  catalog.image("Mainscrn_Bg.png", 768, 1024, [](cairo_t* cr) {
    cutBackground(cr, squash::menus, squash::menuBackground);
    Rng rng{std::string_view("main menu")};
    SeaTheme theme;
    theme.sandLine = 1070;
    drawSea(cr, rng, theme);
  });
  for (auto [name, blinking] : {std::pair{"Mainscreen_character.png", false},
                                std::pair{"character_eb.png", true}}) {
    bool closed = blinking;
    catalog.image(name, 330, 1000, cutOut(330, 1000, inMenu(201, 216), [closed](cairo_t* cr, Point) {
                    drawMenuMermaid(cr, closed);
                  }));
  }
  menuButton(catalog, "Mainscrn_mic _ON.png", 585, 75, 116, palette::violet, Pictogram::MicOn);
  menuButton(catalog, "Mainscrn_mic_OFF.png", 585, 75, 116, palette::violet.mix(palette::white, 0.3),
             Pictogram::MicOff);
  menuButton(catalog, "Mainscrn_Sound_ON.png", 63, 75, 116, palette::sea, Pictogram::SpeakerOn);
  menuButton(catalog, "Mainscrn_Sound_OFF.png", 63, 75, 116, palette::sea.mix(palette::white, 0.3),
             Pictogram::SpeakerOff);
  menuButton(catalog, "Mainscrn_multi.png", 705, 75, 116, palette::seaweed, Pictogram::Globe);
  menuButton(catalog, "Mainscrn_play .png", 514, 287, 176, palette::coral, Pictogram::Play);
}

// A level's picture button: a wide card (the four sit 354 pixels apart across and 232 down the
// screen) with the mermaid as that level shows her, the level's own tools, and its number on a
// shell.
constexpr double kLevelCardWidth = 336, kLevelCardHeight = 212;

void drawLevelCard(cairo_t* cr, Point at, int level) {
  const double w = kLevelCardWidth, h = kLevelCardHeight;
  double x = at.x - w / 2, y = at.y - h / 2;
  const Color cards[] = {palette::shallowSea, palette::mint, palette::shellPink, palette::lavender};
  drawCard(cr, x, y, w, h, cards[level - 1]);
  withSaved(cr, [&] {
    roundedRectPath(cr, x + 10, y + 10, w - 20, h - 24, 22);
    cairo_clip(cr);
    Rng rng{std::string_view("level card")};
    for (int i = 0; i < 8; ++i) {
      bubble(cr, x + rng.range(20, w - 20), y + rng.range(20, h - 30), rng.range(4, 10));
    }
    MermaidLook look = everydayLook();
    Head head{x + 104, y + 92, 54};
    switch (level) {
      case 1:  // the salon: flowing hair, a comb and scissors
        drawMermaid(cr, head, look, Expression::Happy);
        drawProp(cr, Prop::Comb, x + 236, y + 72, 78, palette::lavender);
        drawProp(cr, Prop::Scissors, x + 250, y + 138, 70, palette::sea);
        break;
      case 2:  // the spa: cucumbers on her eyes, a towel and a jar of mask
        drawMermaid(cr, head, look, Expression::Happy);
        drawClosedEyes(cr, head, look);
        for (double side : {-1.0, 1.0}) {
          drawProp(cr, Prop::Cucumber, head.cx + side * 0.4 * head.u, head.cy + 0.12 * head.u,
                   0.5 * head.u, palette::seaweed);
        }
        drawProp(cr, Prop::Towel, x + 222, y + 78, 64, palette::coralPink);
        drawProp(cr, Prop::Jar, x + 266, y + 134, 64, Color::hex(0x8fcf8a));
        break;
      case 3:  // the studio: rosy cheeks, berry lips, a lipstick and a palette
        look.lips = palette::berry;
        look.blush = palette::coralPink.withAlpha(0.8);
        drawMermaid(cr, head, look, Expression::Happy);
        drawProp(cr, Prop::Lipstick, x + 232, y + 100, 80, palette::berry);
        drawProp(cr, Prop::Palette, x + 272, y + 120, 68, palette::lavender);
        break;
      default: {  // the wardrobe: all of her in a crown, and a hanger
        Head figure{x + 100, y + 38, 14.5};
        drawMermaid(cr, figure, look, Expression::Happy);
        starPath(cr, figure.cx, figure.cy - 1.35 * figure.u, 10, 5, 5);
        fillShaded(cr, palette::sunshine, 2.5);
        drawProp(cr, Prop::Hanger, x + 240, y + 84, 80, palette::coral);
        drawProp(cr, Prop::Scissors, x + 234, y + 146, 46, palette::gold);
        break;
      }
    }
  });
  shellPath(cr, x + w - 38, y + 38, 58);
  fillShaded(cr, palette::sunshine, 3.5);
  TextStyle number;
  number.size = 31;
  number.fill = palette::white;
  number.outlineWidth = 3;
  drawText(cr, std::to_string(level), x + w - 38, y + 41, number);
}

void addLevelSelection(Catalog& catalog) {
  catalog.image("LvlBg.png", 768, 1024, [](cairo_t* cr) {
    cutBackground(cr, squash::menus, squash::menuBackground);
    Rng rng{std::string_view("level selection")};
    SeaTheme theme;
    theme.surface = palette::foam;
    theme.depth = palette::shallowSea;
    theme.sandLine = 1150;
    theme.corals = 5;
    drawSea(cr, rng, theme);
  });
  for (const LevelCardPlace& card : levelCards()) {
    Placement where = inMenu(card.at.x, card.at.y);
    // the card and its shadow; a tap beside it is not taken by it
    double width = kLevelCardWidth + 8;
    double height = (kLevelCardHeight + 8) / onScreenPerPixel(squash::menus);
    catalog.image(card.image, static_cast<int>(width), static_cast<int>(std::ceil(height)),
                  cutOut(width, height, where, [level = card.level](cairo_t* cr, Point at) {
                    drawLevelCard(cr, at, level);
                  }));
  }
}

// The settings panel's items: drawn to look round inside the panel, which the game squashes by
// 0.85 across and by about 0.66 (its own 0.7 or 0.8 within the level's 0.8 or 0.85) down, on a
// phone that stretches it by 4/3. The
// gear and the previous arrow stand 100 panel units apart, 64 to 70 pixels on the screen, so
// neither may be much wider than that, and the gear sits close to the top edge. In the wardrobe
// the done button stands just below the unfolded home button and beside the previous arrow, so
// the buttons that unfold are a little smaller still, and every picture is cut close round its
// button's shadow: a tap beside a button is not taken by it.
using ItemDraw = std::function<void(cairo_t*, double cx, double cy, double rx, double ry)>;

void panelItem(Catalog& catalog, const char* name, double diameter, ItemDraw draw) {
  const double squashX = 0.85, squashY = onScreenPerPixel(0.66), shadow = 6;
  double w = (diameter + shadow) / squashX, h = (diameter + shadow) / squashY;
  catalog.image(name, static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)),
                [=](cairo_t* cr) {
                  draw(cr, w / 2, h / 2, diameter / 2 / squashX, diameter / 2 / squashY);
                });
}

void panelItem(Catalog& catalog, const char* name, double diameter, Color base,
               Pictogram pictogram) {
  panelItem(catalog, name, diameter, [=](cairo_t* cr, double cx, double cy, double rx, double ry) {
    drawRoundButton(cr, cx, cy, rx, ry, base, pictogram);
  });
}

// The arrows to the next and the previous level are shell signs, so a child does not take
// them for the round page arrows of the levels' panels, which leave the level's work alone.
void levelSign(Catalog& catalog, const char* name, Pictogram arrow) {
  panelItem(catalog, name, 66, [=](cairo_t* cr, double cx, double cy, double rx, double ry) {
    drawLevelSign(cr, cx, cy, rx, ry, arrow);
  });
}

void addSettingsPanel(Catalog& catalog) {
  panelItem(catalog, "Setting_setting.png", 68, palette::violet, Pictogram::Gear);
  panelItem(catalog, "Setting_menu.png", 60, palette::coral, Pictogram::Home);
  panelItem(catalog, "Setting_sound-on.png", 60, palette::sea, Pictogram::SpeakerOn);
  panelItem(catalog, "Setting_sound-off.png", 60, palette::sea.mix(palette::white, 0.3),
            Pictogram::SpeakerOff);
  panelItem(catalog, "Setting_sound-on_effects.png", 60, palette::seaweedDeep, Pictogram::MicOn);
  panelItem(catalog, "Setting_sound-off_effects.png", 60,
            palette::seaweedDeep.mix(palette::white, 0.3), Pictogram::MicOff);
  panelItem(catalog, "Setting_share.png", 60, palette::gold, Pictogram::Share);
  levelSign(catalog, "Setting_next.png", Pictogram::Next);
  levelSign(catalog, "Setting_prev.png", Pictogram::Previous);
  panelItem(catalog, "rply.png", 60, palette::lavender, Pictogram::Replay);
}

constexpr double kLanguageButtonWidth = 184, kLanguageButtonHeight = 88;

TextStyle languageNameStyle(const Language& language) {
  TextStyle name;
  name.size = 30;
  name.fill = palette::white;
  name.outlineWidth = 3;
  name.language = language.tag;
  name.family = language.family;
  return name;
}

// Every language is named at one size, the largest at which the longest name fits its button.
double languageNameSize(cairo_t* cr) {
  double size = 30, room = kLanguageButtonWidth - 28;
  for (const Language& language : supportedLanguages()) {
    TextStyle style = languageNameStyle(language);
    double width = measureText(cr, language.ownName, style).width + style.outlineWidth;
    size = std::fmin(size, style.size * room / width);
  }
  return size;
}

void drawLanguageButton(cairo_t* cr, Point at, const Language& language) {
  const double w = kLanguageButtonWidth, h = kLanguageButtonHeight;
  roundedRectPath(cr, at.x - w / 2, at.y - h / 2 + 4, w, h, h / 2);
  fillFlat(cr, palette::ink.withAlpha(0.25));
  roundedRectPath(cr, at.x - w / 2, at.y - h / 2, w, h - 4, h / 2);
  fillShaded(cr, palette::shallowSea, 3.5);
  gloss(cr, at.x - w * 0.15, at.y - h * 0.27, w * 0.3, h * 0.1, 0.6);
  TextStyle name = languageNameStyle(language);
  name.size = languageNameSize(cr);
  drawText(cr, language.ownName, at.x, at.y - 2, name);
}

void addLanguagePopup(Catalog& catalog) {
  // The veil must cover the screen inside the menus' squashed layer, so it is drawn taller.
  catalog.image("Complete_PopupBg.png", 768, 1464, [](cairo_t* cr) {
    setColor(cr, palette::deepSea.withAlpha(0.6));
    cairo_paint(cr);
  });
  const double kI5Height = 44;
  Placement box = inMenu(384, 512 + kI5Height);
  // The box holds the four rows of buttons, 159 pixels apart on the screen, below the close
  // button; it lies a little below the game's centre for it.
  catalog.image("PopUp_Box.png", 640, 740, cutOut(640, 740, box, [](cairo_t* cr, Point centre) {
                  double w = 612, h = 620;
                  Point at{centre.x, centre.y + 8};
                  roundedRectPath(cr, at.x - w / 2, at.y - h / 2 + 8, w, h, 48);
                  fillFlat(cr, palette::ink.withAlpha(0.3));
                  roundedRectPath(cr, at.x - w / 2, at.y - h / 2, w, h, 48);
                  fillShaded(cr, palette::panelCream, 6);
                  roundedRectPath(cr, at.x - w / 2 + 16, at.y - h / 2 + 16, w - 32, h - 32, 36);
                  setColor(cr, palette::panelEdge);
                  cairo_set_line_width(cr, 4);
                  const double dashes[] = {14, 10};
                  cairo_set_dash(cr, dashes, 2, 0);
                  cairo_stroke(cr);
                  cairo_set_dash(cr, nullptr, 0, 0);
                  for (double side : {-1.0, 1.0}) {
                    shellPath(cr, at.x + side * (w / 2 - 20), at.y + h / 2 - 22, 54);
                    fillShaded(cr, palette::shellPink, 3.5);
                  }
                  drawStarfish(cr, at.x, at.y - h / 2 + 4, 56, palette::gold, 10);
                }));
  Placement close = inMenu(675, 850 + kI5Height);
  catalog.image("PopUp_Close.png", 96, 104, cutOut(96, 104, close, [](cairo_t* cr, Point at) {
                  drawRoundButton(cr, at.x, at.y, 42, 42, palette::berry, Pictogram::Close);
                }));
  const auto& languages = supportedLanguages();
  for (std::size_t tag = 0; tag < languages.size(); ++tag) {
    Placement where;
    where.layerScaleY = squash::menus;
    where.spriteScaleX = 0.6;
    where.spriteScaleY = 0.6;
    const Language& language = languages[tag];
    catalog.image(numbered("Language_%d.png", static_cast<int>(tag)), 320, 184,
                  cutOut(320, 184, where, [&language](cairo_t* cr, Point at) {
                    drawLanguageButton(cr, at, language);
                  }));
  }
}

// The iris of the scene change. The game shows it over the scenes, which no layer squashes, at
// the screen centre at scale 17, shrinks it to 1 and grows it back, so it is drawn that much
// shorter for the phone's stretch. At scale 1 the ring covers the screen beyond its edges (1400
// by 1050 design units) and leaves only a small porthole; at scale 17 the porthole alone spans
// more than the whole screen.
constexpr double kIrisSize = 1400;

void drawIris(cairo_t* cr) {
  // at scale 17 the porthole reaches the 16:9 screen's corners, 783 pixels from its centre
  const double size = kIrisSize, centre = size / 2, hole = 48;
  cairo_scale(cr, 1, 1 / kPhoneStretch);
  cairo_pattern_t* sea = cairo_pattern_create_radial(centre, centre, hole, centre, centre, centre);
  Color inner = palette::sea, outer = palette::deepSea.darker(0.3);
  cairo_pattern_add_color_stop_rgb(sea, 0, inner.r, inner.g, inner.b);
  cairo_pattern_add_color_stop_rgb(sea, 0.25, outer.r, outer.g, outer.b);
  cairo_pattern_add_color_stop_rgb(sea, 1, outer.r, outer.g, outer.b);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 0, 0, size, size);
  cairo_arc(cr, centre, centre, hole, 0, 2 * M_PI);
  cairo_set_source(cr, sea);
  cairo_fill(cr);
  cairo_pattern_destroy(sea);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // a foamy rim around the porthole
  cairo_arc(cr, centre, centre, hole + 3, 0, 2 * M_PI);
  strokeLine(cr, palette::foam, 5);
  Rng rng{std::string_view("iris")};
  for (int i = 0; i < 14; ++i) {
    double angle = rng.range(0, 2 * M_PI);
    double distance = rng.range(hole + 16, hole + 60);
    bubble(cr, centre + std::cos(angle) * distance, centre + std::sin(angle) * distance,
           rng.range(3, 8));
  }
}

void drawHintRing(cairo_t* cr, double size, Color color) {
  double c = size / 2, r = size / 2 - 8;
  glow(cr, c, c, size / 2, color.withAlpha(0.35));
  cairo_arc(cr, c, c, r, 0, 2 * M_PI);
  strokeLine(cr, palette::ink.withAlpha(0.5), 11);
  const double dashes[] = {r * 0.5, r * 0.28};
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_arc(cr, c, c, r, 0, 2 * M_PI);
  strokeLine(cr, color, 7);
  cairo_set_dash(cr, nullptr, 0, 0);
  for (int i = 0; i < 4; ++i) {
    double angle = i * M_PI / 2 + M_PI / 4;
    sparkle(cr, c + r * std::cos(angle), c + r * std::sin(angle), 9, palette::white);
  }
}

void drawSleepingZ(cairo_t* cr) {
  cairo_move_to(cr, 10, 10);
  cairo_line_to(cr, 54, 10);
  cairo_line_to(cr, 54, 20);
  cairo_line_to(cr, 26, 48);
  cairo_line_to(cr, 54, 48);
  cairo_line_to(cr, 54, 58);
  cairo_line_to(cr, 10, 58);
  cairo_line_to(cr, 10, 48);
  cairo_line_to(cr, 38, 20);
  cairo_line_to(cr, 10, 20);
  cairo_close_path(cr);
  fillShaded(cr, palette::lavender, 4);
}

void addTransitionAndHints(Catalog& catalog) {
  catalog.image("CCTransitionRoundFade.png", static_cast<int>(kIrisSize),
                static_cast<int>(kIrisSize / kPhoneStretch), drawIris);
  // the hint pointer of the spa
  catalog.squashed("Indication_Hand.png", 130, 170, squash::spa, [](cairo_t* cr) {
    cairo_translate(cr, -65, -85);
    drawPointingHand(cr);
  });
  catalog.squashed("round-indication.png", 130, 130, squash::spa, [](cairo_t* cr) {
    cairo_translate(cr, -65, -65);
    drawHintRing(cr, 130, palette::sunshine);
  });
  catalog.squashed("round-indication2.png", 96, 96, squash::spa, [](cairo_t* cr) {
    cairo_translate(cr, -48, -48);
    drawHintRing(cr, 96, palette::coralPink);
  });
  catalog.image("Z.png", 64, 68, drawSleepingZ);
}

}  // namespace

void addMenuArt(Catalog& catalog) {
  addMainMenu(catalog);
  addLevelSelection(catalog);
  addSettingsPanel(catalog);
  addLanguagePopup(catalog);
  addTransitionAndHints(catalog);
}

}  // namespace assets
