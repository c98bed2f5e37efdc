// Sprite: a node that shows a rectangle of a texture, tinted by its colour and faded by its
// opacity. Its anchor point defaults to its centre and its content size is the rectangle's.
//
// Sprite::create(file) never fails: a file that is missing or does not decode gives a sprite
// with the empty texture (content size 0, so it shows nothing and is never hit), and the
// texture cache logs the file name once.
//
// Each sprite draws as one quad with its blend function (straight-alpha "over" by default)
// and colour mask; the renderer batches the quads of many sprites into few draw calls
// (render/quad_batch.h).
#pragma once

#include <string>

#include "render/renderer.h"
#include "render/texture2d.h"
#include "scene/node.h"

namespace tide {

class SpriteFrame;

class Sprite : public Node {
public:
    // A sprite with no image (size 0 until given a texture and a rectangle).
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    Sprite();

    // Shows the whole of the image file.
    void setTexture(const std::string& file);
    // Shows another texture through the same rectangle (the whole texture if the sprite had none).
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    // The rectangle of the texture shown, in texture pixels from its top-left; sets the content size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    void setSpriteFrame(SpriteFrame* frame);
    // A frame of what the sprite shows now.
    SpriteFrame* getSpriteFrame() const;

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }
    // The channels its quad writes (the spa's erase stamp writes alpha only).
    void setColorMask(ColorMask mask) { mask_ = mask; }
    ColorMask getColorMask() const { return mask_; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendFunc blend_ = BlendFunc::ALPHA;
    ColorMask mask_ = ColorMask::ALL;
};

}  // namespace tide
