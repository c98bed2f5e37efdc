#include "render/texture2d.h"

#include "platform/services.h"
#include "render/visible_bounds.h"

namespace tide {

namespace {

Rect whole(int width, int height) { return {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}; }

Texture2D::Totals gLive;

}  // namespace

Texture2D::Totals Texture2D::liveTotals() { return gLive; }

Texture2D::Texture2D(TextureId id, int width, int height, bool flippedVertically, Ownership ownership, Rect visibleRect)
    : id_(id),
      width_(width),
      height_(height),
      flippedVertically_(flippedVertically),
      ownership_(ownership),
      visibleRect_(visibleRect) {
    if (isEmpty()) return;
    ++gLive.textures;
    gLive.bytes += memoryBytes();
}

Texture2D::~Texture2D() {
    if (!isEmpty()) {
        --gLive.textures;
        gLive.bytes -= memoryBytes();
    }
    if (id_ != 0 && ownership_ == Ownership::OwnedByTexture) renderer().deleteTexture(id_);
}

std::size_t Texture2D::memoryBytes() const {
    return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
}

Texture2D* Texture2D::createWithImage(const Image& image) {
    std::size_t expected = static_cast<std::size_t>(image.width > 0 ? image.width : 0) *
                           static_cast<std::size_t>(image.height > 0 ? image.height : 0) * 4;
    if (expected == 0 || image.rgba.size() != expected) return createEmpty();
    TextureId id = renderer().createTexture(image.width, image.height, image.rgba.data());
    if (id == 0) return createEmpty();
    return autoreleased(
        new Texture2D(id, image.width, image.height, false, Ownership::OwnedByTexture, visibleBounds(image)));
}

Texture2D* Texture2D::createWithRendererTexture(TextureId id, int widthPixels, int heightPixels,
                                                bool flippedVertically, Ownership ownership) {
    return autoreleased(new Texture2D(id, widthPixels, heightPixels, flippedVertically, ownership,
                                      whole(widthPixels, heightPixels)));
}

Texture2D* Texture2D::createEmpty() {
    return autoreleased(new Texture2D(0, 0, 0, false, Ownership::OwnedByTexture, whole(0, 0)));
}

}  // namespace tide
