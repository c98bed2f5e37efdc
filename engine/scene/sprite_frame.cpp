/*
 * Makes autoreleased frames that pair a texture with a rectangle. The factories that take a file
 * get its texture from the director's cache and pass through createWithTexture, which swaps a null
 * texture for the empty one.
 */
#include "scene/sprite_frame.h"

#include "scene/director.h"

namespace tide {

SpriteFrame* SpriteFrame::create(const std::string& file) {
    Texture2D* texture = Director::getInstance()->getTextureCache().addImage(file);
    return createWithTexture(texture, Rect(Vec2{}, texture->getContentSize()));
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    return createWithTexture(Director::getInstance()->getTextureCache().addImage(file), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) texture = Director::getInstance()->getTextureCache().emptyTexture();
    return autoreleased(new SpriteFrame(texture, rect));
}

}  // namespace tide
