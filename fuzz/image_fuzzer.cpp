// The image loader on any bytes: PNG and JPEG decoding through the codec every platform uses,
// and the upload of what it decodes. A file decodes to exactly width x height RGBA pixels
// within the size limits, or fails with a reason and no pixels.
#include <string>

#include "backends/png_jpeg_codec.h"
#include "base/ref.h"
#include "fuzz_support.h"
#include "platform/services.h"
#include "render/null_renderer.h"
#include "render/texture2d.h"

namespace {

tide::NullRenderer renderer;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    tide::installServices({.renderer = &renderer});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static tide::PngJpegCodec codec;
    tide::Image image;
    std::string error;
    if (!codec.decode(std::string(fuzz::bytesOf(data, size)), image, error)) {
        fuzz::expect(!error.empty(), "a file that does not decode says why");
        fuzz::expect(image.width == 0 && image.height == 0 && image.rgba.empty(),
                     "a file that does not decode leaves no picture");
        return 0;
    }
    const auto pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    fuzz::expect(image.width > 0 && image.height > 0 && image.rgba.size() == pixels * 4,
                 "a decoded picture holds four bytes for each of its pixels");

    tide::RefPtr<tide::Texture2D> texture = tide::Texture2D::createWithImage(image);
    fuzz::expect(texture->getPixelsWide() == image.width && texture->getPixelsHigh() == image.height,
                 "a decoded picture uploads at its own size");
    texture = nullptr;
    tide::AutoreleasePool::shared().drain();
    fuzz::expect(renderer.liveTextures() == 0, "a texture leaves the renderer with its last reference");
    return 0;
}
