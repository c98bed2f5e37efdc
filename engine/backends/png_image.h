// PNG on libpng: any PNG to straight RGBA8, and RGBA8 to a PNG that keeps alpha.
#pragma once

#include <string>

#include "render/image_codec.h"

namespace tide {

bool decodePng(const std::string& bytes, Image& out, std::string& error);
bool encodePng(const Image& image, std::string& out, std::string& error);

}  // namespace tide
