// The styling tools, which shape and colour the hair without cutting it: the comb of page 2,
// the straightener, curler and soft curler of page 4, and the colour bottles of page 5.
#include <algorithm>
#include <vector>

#include "HairSalon.h"
#include "HairSalonParts.h"
#include "HairSalonStrands.h"
#include "action/appearance_actions.h"
#include "action/composite_actions.h"
#include "action/instant_actions.h"

using namespace hair_salon;

namespace {

constexpr float kPuffSeconds = 0.15f;

uint8_t colorChannel(int value) { return static_cast<uint8_t>(value & 0xff); }

}  // namespace

void HairSalon::CombMethod(tide::Vec2 p) {
    hitProbe->setPosition(p);
    turnStrandsAlongDrag(p);
}

void HairSalon::StraightMethod(tide::Vec2 p) { restyle(p, kStraight); }

void HairSalon::CurlMethod(tide::Vec2 p) { restyle(p, kCurly); }

void HairSalon::SoftCurlMethod(tide::Vec2 p) { restyle(p, kSoftCurly); }

// The irons: every live strand under the finger takes the style and its image; its direction,
// length and colour stay.
void HairSalon::restyle(tide::Vec2 p, int style) {
    hitProbe->setPosition(p);
    for (const HairLayer& layer : {frontLayer(), backLayer()}) {
        for (std::size_t i = 0; i < layer.strands.size(); ++i) {
            tide::Sprite* strand = layer.strands[i];
            if (!isLive(strand) || !holdsInContent(strand, p)) continue;
            strand->setSpriteFrame(strandFrame(style));
            layer.styles[i] = style;
        }
    }
}

tide::Color3B HairSalon::dyeColour() const {
    return {colorChannel(selectedColor[0]), colorChannel(selectedColor[1]), colorChannel(selectedColor[2])};
}

void HairSalon::ColorMethod(tide::Vec2 p) {
    tide::Color3B dye = dyeColour();
    float s = undistortedScale();
    bool dyed = false;
    for (const HairLayer& layer : {frontLayer(), backLayer()}) {
        for (tide::Sprite* strand : layer.strands) {
            if (!isLive(strand) || !holdsInContent(strand, p)) continue;
            strand->setColor(dye);
            dyed = true;
            tide::Sprite* puff = tide::Sprite::createWithSpriteFrame(puffFrame_.get());
            puff->setPosition(p);
            puff->setScale(s);
            puff->setColor(dye);
            addChild(puff, strand->getLocalZOrder() + 1);
            puff->runAction(tide::Spawn::create(
                tide::FadeOut::create(kPuffSeconds),
                tide::Sequence::create(tide::DelayTime::create(kPuffSeconds),
                                       tide::CallFunc::create([this, puff] { RemoveChildSeq(puff); }))));
        }
    }
    if (dyed) tintCapLikeMostStrands();
}

// The cap shows between the locks over her crown, so it has the colour most of her live strands
// have: dyeing a lock or two leaves the crown as it was, dyeing most of her hair dyes it. On a
// tie it keeps the colour it has.
void HairSalon::tintCapLikeMostStrands() {
    std::vector<tide::Color3B> colours;
    for (const HairLayer& layer : {frontLayer(), backLayer()}) {
        for (const tide::Sprite* strand : layer.strands) {
            if (isLive(strand)) colours.push_back(strand->getColor());
        }
    }
    tide::Color3B most = hairCap->getColor();
    auto mostCount = std::count(colours.begin(), colours.end(), most);
    for (tide::Color3B colour : colours) {
        auto count = std::count(colours.begin(), colours.end(), colour);
        if (count > mostCount) {
            most = colour;
            mostCount = count;
        }
    }
    hairCap->setColor(most);
}
