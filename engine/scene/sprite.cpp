#include "scene/sprite.h"

#include "render/texture_cache.h"
#include "render/textured_quad.h"
#include "scene/director.h"
#include "scene/sprite_frame.h"

namespace tide {

namespace {

TextureCache& textures() { return Director::getInstance()->getTextureCache(); }

Rect wholeOf(const Texture2D& texture) { return Rect(Vec2{}, texture.getContentSize()); }

}  // namespace

Sprite::Sprite() : texture_(textures().emptyTexture()) { setAnchorPoint({0.5f, 0.5f}); }

Sprite* Sprite::create() { return createInitialized<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    sprite->setTexture(file);
    return sprite;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWithTexture(textures().addImage(file), rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    sprite->setTextureRect(rect);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

void Sprite::setTexture(const std::string& file) {
    Texture2D* texture = textures().addImage(file);
    texture_ = texture;
    setTextureRect(wholeOf(*texture));
}

void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture ? texture : textures().emptyTexture();
    if (rect_.isEmpty()) setTextureRect(wholeOf(*texture_));
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect());
}

SpriteFrame* Sprite::getSpriteFrame() const { return SpriteFrame::createWithTexture(texture_.get(), rect_); }

void Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    if (rect_.isEmpty()) return;
    Quad quad = makeQuad(transform, rect_.size, textureCoordsFor(*texture_, rect_, flippedX_, flippedY_),
                         Color4B(getDisplayedColor(), getDisplayedOpacity()));
    renderer.drawQuads(texture_->getName(), blend_, mask_, &quad, 1);
}

}  // namespace tide
