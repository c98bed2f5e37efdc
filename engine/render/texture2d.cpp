/*
 * Makes textures from decoded images or render targets, and makes their GPU side again on request.
 * The constructor and destructor keep a process-wide set of live objects, which liveTotals()
 * counts and remakeAll() walks. The factories return autoreleased objects, so a caller that wants
 * one past the next pool drain must hold a reference. What a factory stored in file_, pixels_ or
 * target_ decides which source remake() uses later.
 */
#include "render/texture2d.h"

#include <set>

#include "base/log.h"
#include "platform/file_lookup.h"
#include "platform/services.h"
#include "render/visible_bounds.h"

namespace tide {

namespace {

Rect whole(int width, int height) { return {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}; }

// A negative side counts as zero, which makes the expected size 0 and refuses the image. A 2 x 3
// image must hold exactly 2 * 3 * 4 = 24 bytes.
bool holdsPixels(const Image& image) {
    std::size_t expected = static_cast<std::size_t>(image.width > 0 ? image.width : 0) *
                           static_cast<std::size_t>(image.height > 0 ? image.height : 0) * 4;
    return expected != 0 && image.rgba.size() == expected;
}

std::set<Texture2D*>& living() {
    static std::set<Texture2D*> textures;
    return textures;
}

// The image of `file` read again, or null (logged) when it no longer reads as `width` x `height`.
std::shared_ptr<const Image> decodedAgain(const std::string& file, int width, int height) {
    auto image = std::make_shared<Image>();
    std::optional<std::string> bytes = files().readFile(file);
    // This text stands when readFile() gives nothing; a decode that fails gets the string to put
    // its own reason in.
    std::string error = "cannot be read";
    if (bytes && imageCodec().decode(*bytes, *image, error)) {
        if (image->width == width && image->height == height) return image;
        error = "has changed size";
    }
    TIDE_LOG_ERROR("texture: image \"%s\" %s; it shows transparent", file.c_str(), error.c_str());
    return nullptr;
}

}  // namespace

Texture2D::Texture2D(TextureId id, int width, int height, Rect visibleRect)
    : id_(id), width_(width), height_(height), visibleRect_(visibleRect) {
    living().insert(this);
}

Texture2D::~Texture2D() {
    living().erase(this);
    if (id_ != 0 && target_ == 0) renderer().deleteTexture(id_);
}

Texture2D* Texture2D::createWithImage(const Image& image, const std::string& file) {
    if (!holdsPixels(image)) return createEmpty();
    TextureId id = renderer().createTexture(image.width, image.height, image.rgba.data());
    if (id == 0) return createEmpty();
    // The bounds are taken while the pixels are at hand, since a texture from a file keeps only
    // its path.
    auto* texture = new Texture2D(id, image.width, image.height, visibleBounds(image));
    if (file.empty()) {
        texture->pixels_ = std::make_shared<const Image>(image);
    } else {
        texture->file_ = file;
    }
    return autoreleased(texture);
}

Texture2D* Texture2D::createForRenderTarget(RenderTargetId target, int widthPixels, int heightPixels) {
    auto* texture = new Texture2D(renderer().renderTargetTexture(target), widthPixels, heightPixels,
                                  whole(widthPixels, heightPixels));
    // A nonzero target_ makes the destructor leave the id alone and isFlippedVertically() answer
    // true.
    texture->target_ = target;
    return autoreleased(texture);
}

Texture2D* Texture2D::createEmpty() { return autoreleased(new Texture2D(0, 0, 0, whole(0, 0))); }

Texture2D::Totals Texture2D::liveTotals() {
    Totals totals;
    for (const Texture2D* texture : living()) {
        // Empty textures register themselves in the set too, so they have to be passed over here.
        if (texture->isEmpty()) continue;
        ++totals.textures;
        totals.bytes += texture->memoryBytes();
    }
    return totals;
}

std::size_t Texture2D::memoryBytes() const {
    return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
}

void Texture2D::remakeAll() {
    for (Texture2D* texture : living()) texture->remake();
}

void Texture2D::remake() {
    if (target_ != 0) {
        id_ = renderer().renderTargetTexture(target_);
        return;
    }
    // An empty texture has no source; going on would log a read error for an empty file name.
    if (id_ == 0) return;
    std::shared_ptr<const Image> pixels = pixels_ ? pixels_ : decodedAgain(file_, width_, height_);
    // The old id is overwritten without deleteTexture(), as it went with the lost context. The
    // size and visibleRect_ stay as they were, which is why decodedAgain() turns down an image of
    // another size.
    id_ = renderer().createTexture(width_, height_, pixels ? pixels->rgba.data() : nullptr);
}

}  // namespace tide
