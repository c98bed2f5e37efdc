// Texture2D: an image living on the GPU, shared by every sprite that shows it.
//
// A texture knows its size in pixels (which is also its size in design units) and the
// renderer's id for it. The last reference going deletes the GPU texture, unless the
// texture belongs to a render target, which deletes it itself. An empty texture (id 0, size
// 0) stands in for an image that could not be loaded, so a sprite always has a texture.
#pragma once

#include "base/math.h"
#include "base/ref.h"
#include "render/image_codec.h"
#include "render/renderer.h"

namespace tide {

class Texture2D : public Ref {
public:
    // Who deletes the GPU texture: the Texture2D itself, or the render target it shows.
    enum class Ownership { OwnedByTexture, OwnedByRenderTarget };

    // The textures alive in the process that show anything, and their pixels' bytes on the
    // device (four a pixel): what the game holds in pictures, however it came by them.
    struct Totals {
        std::size_t textures = 0;
        std::size_t bytes = 0;
    };
    static Totals liveTotals();

    // Uploads `image` through tide::renderer(); an image with no pixels gives an empty texture.
    static Texture2D* createWithImage(const Image& image);
    // Wraps a texture the renderer already made. Render-target textures are stored bottom
    // row first, so they say `flippedVertically` and sprites showing them flip back.
    static Texture2D* createWithRendererTexture(TextureId id, int widthPixels, int heightPixels,
                                                bool flippedVertically, Ownership ownership);
    static Texture2D* createEmpty();

    TextureId getName() const { return id_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    bool isFlippedVertically() const { return flippedVertically_; }
    bool isEmpty() const { return id_ == 0; }
    // The bytes of its pixels on the device, four a pixel.
    std::size_t memoryBytes() const;
    // The part of the image that can show anything (visible_bounds.h), in pixels from its
    // top-left corner: of an uploaded image, what its pixels show; of a render target's
    // texture, whose pixels change, all of it.
    const Rect& getVisibleRect() const { return visibleRect_; }

private:
    Texture2D(TextureId id, int width, int height, bool flippedVertically, Ownership ownership, Rect visibleRect);
    ~Texture2D() override;

    TextureId id_;
    int width_;
    int height_;
    bool flippedVertically_;
    Ownership ownership_;
    Rect visibleRect_;
};

}  // namespace tide
