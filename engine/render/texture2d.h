// Texture2D: an image living on the GPU, shared by every sprite that shows it.
//
// A texture knows its size in pixels (which is also its size in design units) and the
// renderer's id for it. The last reference going deletes the GPU texture, unless the
// texture belongs to a render target, which deletes it itself. An empty texture (id 0, size
// 0) stands in for an image that could not be loaded, so a sprite always has a texture.
//
// Each texture remembers where its pixels come from, so that when a device loses its GL
// context (and every texture with it) remakeAll() can make them again under the same
// Texture2D objects that sprites hold: an image file is read and decoded again, pixels that
// came from no file are kept in memory, and a render target's texture is the one the
// renderer made again for the target.
#pragma once

#include <memory>
#include <string>

#include "base/math.h"
#include "base/ref.h"
#include "render/image_codec.h"
#include "render/renderer.h"

namespace tide {

class Texture2D : public Ref {
public:
    // The textures alive in the process that show anything, and their pixels' bytes on the
    // device (four a pixel): what the game holds in pictures, however it came by them.
    struct Totals {
        std::size_t textures = 0;
        std::size_t bytes = 0;
    };
    static Totals liveTotals();

    // Uploads `image` through tide::renderer(); an image with no pixels gives an empty texture.
    // `file` is the full path of the image file it was decoded from; without one the texture
    // keeps a copy of the pixels to upload them again.
    static Texture2D* createWithImage(const Image& image, const std::string& file = "");
    // Shows what `target` draws. Its texture is stored bottom row first, so the texture says
    // it is flipped vertically and sprites showing it flip back.
    static Texture2D* createForRenderTarget(RenderTargetId target, int widthPixels, int heightPixels);
    static Texture2D* createEmpty();

    // Uploads every texture alive again, after the renderer has made its own objects again in
    // a new context. A file that can no longer be read or decoded is logged and its texture
    // comes back transparent, at its size.
    static void remakeAll();

    TextureId getName() const { return id_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    bool isFlippedVertically() const { return target_ != 0; }
    bool isEmpty() const { return id_ == 0; }
    // The bytes of its pixels on the device, four a pixel.
    std::size_t memoryBytes() const;
    // The part of the image that can show anything (visible_bounds.h), in pixels from its
    // top-left corner: of an uploaded image, what its pixels show; of a render target's
    // texture, whose pixels change, all of it.
    const Rect& getVisibleRect() const { return visibleRect_; }

private:
    Texture2D(TextureId id, int width, int height, Rect visibleRect);
    ~Texture2D() override;

    void remake();

    TextureId id_;
    int width_;
    int height_;
    Rect visibleRect_;
    // Where the pixels come from: a file, pixels kept, or a render target (at most one).
    std::string file_;
    std::shared_ptr<const Image> pixels_;
    RenderTargetId target_ = 0;
};

}  // namespace tide
