// The five tool pages: which icons or bottles each shows and the tool it starts with, the page
// buttons, choosing a tool or a bottle, and putting every tool back home.
#include "HairSalon.h"
#include "HairSalonParts.h"
#include "HairSalonStrands.h"
#include "action/composite_actions.h"
#include "action/motion_actions.h"
#include "platform/services.h"
#include "scene/sprite.h"

using namespace hair_salon;

namespace {

constexpr float kWobbleAngle = 10.0f;
constexpr float kWobbleSeconds = 1.0f;
constexpr float kLiftSeconds = 0.3f;
constexpr float kShowerLift = 35.0f;
constexpr float kPressSeconds = 0.15f;
constexpr float kPressScale = 0.9f;
constexpr float kBottleShadowScale = 0.9f;
// A divisor, not a distance: a bottle image 308 high has its shadow 100 below the bottle's
// position.
constexpr float kBottleShadowDrop = 3.08f;
constexpr float kHangingDown = 180.0f;
constexpr float kStraightenSeconds = 5.0f;

// The swing never ends by itself, and that marks the tool as taken: atRest() is false, so it
// cannot be pressed and shows no shadow, and holdTool() hides it while it works in the hand.
// Homing the tools stops it.
void wobble(tide::Node* node) {
    node->runAction(tide::RepeatForever::create(tide::Sequence::create(tide::RotateTo::create(kWobbleSeconds, -kWobbleAngle),
                                                                       tide::RotateTo::create(kWobbleSeconds, kWobbleAngle))));
}

// The target is worked out from where the node stands at the call, so the node must be home first,
// or lifts would add up.
void lift(tide::Node* node, float by) {
    node->runAction(tide::MoveTo::create(kLiftSeconds, {node->getPositionX(), node->getPositionY() + by}));
}

void playTap() { tide::audio().playEffect(kTapSound, false, 1.0f, 0.0f, 1.0f); }

}  // namespace

// The active tool wobbles, raised a little, about a point low on it.
void HairSalon::activate(tide::Node* icon) {
    wobble(icon);
    lift(icon, PY());
    icon->setAnchorPoint(kActiveAnchor);
}

void HairSalon::nextPage() { turnPage(nextButton, +1); }

void HairSalon::previousPage() { turnPage(prevButton, -1); }

void HairSalon::turnPage(tide::Sprite* pressed, int step) {
    // Goes first: it homes the old page's tools and clears activeTool, which arriveOnPage() then
    // sets for the new page.
    ResetAllFlag();
    playTap();
    removeAllBubblesAndDrops();
    // While this 0.3 s press runs the button is not at rest, so a second tap on it turns no
    // further page.
    pressed->runAction(tide::Sequence::create(tide::ScaleTo::create(kPressSeconds, kPressScale * PX(), kPressScale * PY()),
                                              tide::ScaleTo::create(kPressSeconds, PX(), PY())));
    (step > 0 ? prevButton : nextButton)->setVisible(true);
    currentPage += step;
    arriveOnPage();
    Check_Shadow();
}

// Also run when a touch ends, to bring back the icon or bottle holdTool() took off the shelf. The
// colour has no icon, so its row decides only whether the bottles show.
void HairSalon::showPageTools() {
    for (const Tool& tool : tools_) {
        if (tool.icon) ToolIcon[toolNumber(tool.tool)]->setVisible(tool.page == currentPage);
    }
    const Tool* colour = toolRow(HairTool::Color);
    showBottles(colour && colour->page == currentPage);
}

// The page's opening tool is the active one; on the colour's page it colours with bottle 1.
void HairSalon::arriveOnPage() {
    showPageTools();
    if (const Tool* opener = openerOf(currentPage)) {
        activeTool = opener->tool;
        if (opener->tool == HairTool::Color) {
            activate(ColorBottlePart2[1]);
            activate(ColorBottlePart1[1]);
            chooseBottleColor(1);
        } else {
            activate(ToolIcon[toolNumber(opener->tool)]);
        }
    }
    // turnPage() has just shown the button that leads back, so only the one at an end is hidden:
    // going from page 2 to 1, next stays and previous goes.
    if (currentPage == kLastPage) nextButton->setVisible(false);
    if (currentPage == kFirstPage) prevButton->setVisible(false);
}

const HairSalon::Tool* HairSalon::openerOf(int page) const {
    for (const Tool& tool : tools_) {
        if (tool.page == page && tool.opensPage) return &tool;
    }
    return nullptr;
}

void HairSalon::showBottles(bool shown) {
    for (int i = 1; i <= kBottleCount; ++i) {
        ColorBottlePart2[i]->setVisible(shown);
        ColorBottlePart1[i]->setVisible(shown);
    }
}

void HairSalon::chooseBottleColor(int bottle) {
    tide::Color3B color = ColorBottlePart2[bottle]->getColor();
    selectedColor = {color.r, color.g, color.b};
}

void HairSalon::chooseTool(int tool) {
    // A slot may be empty, as the colour has no icon; such a number leaves the current tool
    // active.
    if (tool < 1 || static_cast<std::size_t>(tool) >= ToolIcon.size() || !ToolIcon[tool]) return;
    ResetAllFlag();
    playTap();
    activeTool = static_cast<HairTool>(tool);
    tide::Sprite* icon = ToolIcon[tool];
    wobble(icon);
    lift(icon, PY());
    icon->setRotation(0.0f);
    ToolShadow[tool]->setVisible(false);
    // The shower keeps the anchor it hangs from, here and in homeTools(); the other icons swap
    // theirs for the wobble and get the centre back when homed.
    if (activeTool == HairTool::Shower) {
        lift(icon, kShowerLift * PY());
    } else {
        icon->setAnchorPoint(kActiveAnchor);
    }
    loopSoundReady = true;
    Check_Shadow();
}

void HairSalon::chooseBottle(int bottle) {
    ResetAllFlag();
    playTap();
    for (tide::Sprite* part : {ColorBottlePart2[bottle], ColorBottlePart1[bottle]}) wobble(part);
    activeTool = HairTool::Color;
    chooseBottleColor(bottle);
    for (tide::Sprite* part : {ColorBottlePart2[bottle], ColorBottlePart1[bottle]}) {
        part->setRotation(0.0f);
        part->setAnchorPoint(kActiveAnchor);
    }
    ColorShadow[bottle]->setVisible(false);
    Check_Shadow();
}

void HairSalon::ResetAllFlag() {
    // Strands the shower left hanging straight down ease off it, so that it wets them again.
    for (auto [layer, eased] : {std::pair{frontLayer(), kHangingDown + 1.0f}, std::pair{backLayer(), kHangingDown - 1.0f}}) {
        // Only a rotation of exactly 180 counts; front strands turn to 181 and back ones to 179.
        // onTouchEnded() stops the strands' actions before it presses a button, so a turn begun by
        // that press is not cut off at once.
        for (tide::Sprite* strand : layer.strands) {
            if (strand->getRotation() == kHangingDown) strand->runAction(tide::RotateTo::create(kStraightenSeconds, eased));
        }
    }
    parkHint(0);
    hintEnabled = true;
    parkEffects();
    homeTools();
    homeBottles();
    activeTool = HairTool::None;
    loopSoundReady = true;
}

void HairSalon::homeTools() {
    for (const Tool& tool : tools_) {
        if (!tool.icon) continue;
        tide::Sprite* icon = ToolIcon[toolNumber(tool.tool)];
        tide::Sprite* shadow = ToolShadow[toolNumber(tool.tool)];
        // Stopped before the resets, or a running wobble or lift would move the icon away again.
        // Without actions a visible icon is at rest, so Check_Shadow() shows its shadow.
        icon->stopAllActions();
        icon->setRotation(0.0f);
        icon->setPosition(designPoint(tool.home.x, tool.home.y));
        if (tool.tool != HairTool::Shower) icon->setAnchorPoint({0.5f, 0.5f});
        // The side offset counts from the icon, the height from the shelf: the scissors at 200
        // with offset -20 have their shadow at 180.
        shadow->setPosition(icon->getPositionX() + tool.shadowOffset * PX(), kToolShadowY * PY());
        shadow->setScale(1.0f);
    }
}

void HairSalon::homeBottles() {
    for (int i = 1; i <= kBottleCount; ++i) {
        tide::Sprite* bottle = ColorBottlePart2[i];
        tide::Sprite* cap = ColorBottlePart1[i];
        bottle->stopAllActions();
        cap->stopAllActions();
        tide::Vec2 home = bottleHome(i);
        bottle->setPosition(designPoint(home.x, home.y));
        cap->setPosition(bottle->getPosition());
        for (tide::Sprite* part : {bottle, cap}) {
            part->setAnchorPoint({0.5f, 0.5f});
            part->setRotation(0.0f);
        }
        ColorShadow[i]->setScale(kBottleShadowScale);
        ColorShadow[i]->setPosition(bottle->getPositionX(),
                                    bottle->getPositionY() - bottle->getContentSize().height / kBottleShadowDrop);
    }
}

// Must follow the changes to visibility and actions, since both decide whether a shadow shows. The
// bottle answers for its cap.
void HairSalon::Check_Shadow() {
    for (std::size_t i = 1; i < ToolIcon.size(); ++i) {
        if (ToolIcon[i]) ToolShadow[i]->setVisible(atRest(ToolIcon[i]));
    }
    for (int i = 1; i <= kBottleCount; ++i) ColorShadow[i]->setVisible(atRest(ColorBottlePart2[i]));
}
