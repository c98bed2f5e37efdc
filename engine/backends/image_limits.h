// The largest image the decoders accept. A file's header can claim any size; checking it
// before allocating keeps a corrupt or hostile file from asking for gigabytes.
#pragma once

#include <string>

namespace tide {

constexpr long kMaxImageSide = 16384;
constexpr long kMaxImagePixels = 64L * 1024 * 1024;

inline bool imageSizeAllowed(long width, long height, std::string& error) {
    if (width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
        width * height <= kMaxImagePixels) {
        return true;
    }
    error = "unsupported image size " + std::to_string(width) + " x " + std::to_string(height);
    return false;
}

}  // namespace tide
