// Decoding and encoding of image files. The backend implements it on libpng and libjpeg.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tide {

// RGBA8, straight alpha, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

enum class ImageFormat { PNG, JPEG };

class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    // Decodes PNG or JPEG bytes (recognised by their signature). On failure returns false
    // and says why in `error`; `out` is left empty.
    virtual bool decode(const std::string& bytes, Image& out, std::string& error) = 0;
    // PNG keeps alpha; JPEG drops it (quality 0..100).
    virtual bool encode(const Image& image, ImageFormat format, std::string& out, int jpegQuality = 90) = 0;
};

}  // namespace tide
