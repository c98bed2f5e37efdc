// JPEG on libjpeg-turbo: baseline and progressive JPEG (colour or grey, Huffman-coded) to RGBA8
// with alpha 255, and RGBA8 to a JPEG that drops alpha.
#pragma once

#include <string>

#include "render/image_codec.h"

namespace tide {

bool decodeJpeg(const std::string& bytes, Image& out, std::string& error);
bool encodeJpeg(const Image& image, int quality, std::string& out, std::string& error);

}  // namespace tide
