/*
 * Draws into an offscreen target by pushing it on the renderer and popping it again, and shows the
 * target's texture through a child sprite. A target id of 0 marks a picture that could not be
 * made, and drawing and saving both check for it. The depth count pairs this node's pushes with
 * its pops, so begin() calls may nest.
 */
#include "render/render_texture.h"

#include "base/log.h"
#include "platform/file_lookup.h"
#include "platform/file_path.h"
#include "platform/services.h"
#include "render/render_target_image.h"
#include "render/texture2d.h"
#include "scene/sprite.h"

namespace tide {

RenderTexture* RenderTexture::create(int width, int height) {
    return create(Size(static_cast<float>(width), static_cast<float>(height)), width, height);
}

RenderTexture* RenderTexture::create(Size points, int widthPixels, int heightPixels) {
    RenderTexture* texture = createInitialized<RenderTexture>();
    texture->makePicture(points, widthPixels, heightPixels);
    return texture;
}

void RenderTexture::makePicture(Size points, int width, int height) {
    sprite_ = Sprite::create();
    addChild(sprite_.get());
    const bool drawable = points.width > 0.0f && points.height > 0.0f && width > 0 && height > 0;
    target_ = drawable ? renderer().createRenderTarget(width, height) : 0;
    // The sprite is already a child by now, so a failed picture leaves it without a texture and
    // the sizes at zero.
    if (target_ == 0) {
        TIDE_LOG_ERROR("render texture: cannot make a picture of %g x %g points in %d x %d pixels",
                       static_cast<double>(points.width), static_cast<double>(points.height), width, height);
        return;
    }
    points_ = points;
    width_ = width;
    height_ = height;
    sprite_->setTexture(Texture2D::createForRenderTarget(target_, width, height));
    // Scales the texture from pixels to points, each axis by itself: 480 points held in 960 pixels
    // give 0.5.
    sprite_->setScale(points.width / static_cast<float>(width), points.height / static_cast<float>(height));
}

RenderTexture::~RenderTexture() {
    if (depth_ > 0) {
        TIDE_LOG_WARN("render texture: freed while drawing into it");
        // Begins left open are popped before the target is deleted, so this node's pushes do not
        // outlive it.
        for (; depth_ > 0; --depth_) renderer().popTarget();
    }
    if (target_ != 0) renderer().deleteRenderTarget(target_);
}

void RenderTexture::begin() {
    if (target_ == 0) return;
    renderer().pushTarget(target_, points_);
    ++depth_;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    // begin() pushes nothing for a failed picture, so an unchecked clear would wipe whichever
    // target is current.
    if (target_ != 0) renderer().clear(Color4F(r, g, b, a));
}

void RenderTexture::end() {
    if (target_ == 0) return;
    // A pop without a push of this node's own would take away a target that someone else pushed.
    if (depth_ == 0) {
        TIDE_LOG_WARN("render texture: end() without begin()");
        return;
    }
    renderer().popTarget();
    --depth_;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    // Pushes a level of its own, so the clear reaches this picture even inside begin(), and end()
    // brings the depth back to what it was.
    beginWithClear(r, g, b, a);
    end();
}

bool RenderTexture::saveToFile(const std::string& name, ImageFormat format) {
    std::optional<std::string> plainName = containedRelativeName(name);
    if (!plainName) {
        TIDE_LOG_ERROR("render texture: refusing to save as \"%s\", which is no plain file name",
                       name.c_str());
        return false;
    }
    const std::string path = joinPath(files().writablePath(), *plainName);
    if (target_ == 0) {
        TIDE_LOG_ERROR("render texture: nothing to save as \"%s\" (the picture could not be made)",
                       path.c_str());
        return false;
    }
    return saveRenderTargetImage(renderer(), target_, width_, height_, format, path);
}

}  // namespace tide
