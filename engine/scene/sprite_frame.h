// SpriteFrame: a rectangle of a texture that a sprite can show (one frame of an animation).
#pragma once

#include <string>

#include "base/math.h"
#include "base/ref.h"
#include "render/texture2d.h"

namespace tide {

class SpriteFrame : public Ref {
public:
    // The whole image file (through the texture cache).
    static SpriteFrame* create(const std::string& file);
    // `rect` is in texture pixels, origin at the image's top-left.
    static SpriteFrame* create(const std::string& file, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }

private:
    SpriteFrame(Texture2D* texture, const Rect& rect) : texture_(texture), rect_(rect) {}

    RefPtr<Texture2D> texture_;
    Rect rect_;
};

}  // namespace tide
