// The image codec of every platform: PNG on libpng, JPEG on libjpeg-turbo. Files are told
// apart by their signature, not their name, so a JPEG saved under a .png name still reads.
#pragma once

#include "render/image_codec.h"

namespace tide {

class PngJpegCodec : public ImageCodec {
public:
    bool decode(const std::string& bytes, Image& out, std::string& error) override;
    bool encode(const Image& image, ImageFormat format, std::string& out, int jpegQuality = 90) override;
};

}  // namespace tide
