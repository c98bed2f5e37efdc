#include "Phase5EraserStroke.h"

#include "platform/services.h"
#include "render/render_texture.h"
#include "render/textured_quad.h"
#include "scene/sprite.h"

namespace phase5 {

void EraserStroke::stamp(tide::Vec2 position, float degrees) {
    dot_.setPosition(position);
    dot_.setRotation(degrees);
    // The quad the dot would draw as a sprite of its own, with the picture's origin as its
    // parent's, which is where the stamps are placed.
    const tide::Rect& rect = dot_.getTextureRect();
    stamps_.push_back(tide::makeQuad(
        dot_.getNodeToParentTransform(), rect.size,
        tide::textureCoordsFor(*dot_.getTexture(), rect, dot_.isFlippedX(), dot_.isFlippedY()),
        tide::Color4B(dot_.getDisplayedColor(), dot_.getDisplayedOpacity())));
}

void EraserStroke::eraseFrom(tide::RenderTexture& picture) {
    if (stamps_.empty()) return;
    picture.begin();
    tide::renderer().drawQuads(dot_.getTexture()->getName(), dot_.getBlendFunc(), tide::ColorMask::ALPHA_ONLY,
                               stamps_.data(), stamps_.size());
    picture.end();
    stamps_.clear();
}

}  // namespace phase5
