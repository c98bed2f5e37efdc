#include "scene/sprite.h"

#include <algorithm>

#include "render/texture_cache.h"
#include "render/textured_quad.h"
#include "scene/director.h"
#include "scene/sprite_frame.h"

namespace tide {

namespace {

TextureCache& textures() { return Director::getInstance()->getTextureCache(); }

Rect wholeOf(const Texture2D& texture) { return Rect(Vec2{}, texture.getContentSize()); }

// The part of `rect` (texture pixels) that can show anything of `texture`. A side of the
// texture's visible part that reaches the texture's edge stays where `rect` has it, since
// clamping repeats the edge pixels beyond it.
Rect visiblePart(const Texture2D& texture, const Rect& rect) {
    const Rect& visible = texture.getVisibleRect();
    if (visible.isEmpty()) return {};
    const auto width = static_cast<float>(texture.getPixelsWide());
    const auto height = static_cast<float>(texture.getPixelsHigh());
    const float left = visible.getMinX() > 0.0f ? std::max(rect.getMinX(), visible.getMinX()) : rect.getMinX();
    const float right = visible.getMaxX() < width ? std::min(rect.getMaxX(), visible.getMaxX()) : rect.getMaxX();
    const float top = visible.getMinY() > 0.0f ? std::max(rect.getMinY(), visible.getMinY()) : rect.getMinY();
    const float bottom = visible.getMaxY() < height ? std::min(rect.getMaxY(), visible.getMaxY()) : rect.getMaxY();
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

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
    // Where the blend function lets clear pixels go undrawn, only the visible part of the
    // picture is: the device fills fewer pixels for the same frame.
    const bool trimmed = blend_.keepsTargetUnderClearSource() && !texture_->isEmpty();
    const Rect shown = trimmed ? visiblePart(*texture_, rect_) : rect_;
    if (shown.isEmpty()) return;
    // The shown part in the sprite's space (origin bottom left; the texture's rows run top
    // first), mirrored as the sprite is.
    float x = shown.getMinX() - rect_.getMinX();
    float y = rect_.getMaxY() - shown.getMaxY();
    if (flippedX_) x = rect_.size.width - x - shown.size.width;
    if (flippedY_) y = rect_.size.height - y - shown.size.height;
    const AffineTransform placed = x == 0.0f && y == 0.0f ? transform : AffineTransform::translation(x, y).followedBy(transform);
    Quad quad = makeQuad(placed, shown.size, textureCoordsFor(*texture_, shown, flippedX_, flippedY_),
                         Color4B(getDisplayedColor(), getDisplayedOpacity()));
    renderer.drawQuads(texture_->getName(), blend_, mask_, &quad, 1);
}

}  // namespace tide
