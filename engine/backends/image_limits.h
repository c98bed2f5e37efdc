// The largest image the decoders accept. A file's header can claim any size; checking it
// before allocating keeps a corrupt or hostile file from asking for gigabytes.
#pragma once

#include <string>

namespace tide {

constexpr long kMaxImageSide = 16384;
constexpr long kMaxImagePixels = 64L * 1024 * 1024;
// The most libjpeg may take for its own work while decoding. Progressive files keep every
// coefficient of the picture at once; past this (room for about 40 million pixels) a header
// claiming a huge one fails instead of taking hundreds of megabytes for a few bytes of file.
constexpr long kMaxJpegWorkingMemory = 128L * 1024 * 1024;

inline bool imageSizeAllowed(long width, long height, std::string& error) {
    if (width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
        width * height <= kMaxImagePixels) {
        return true;
    }
    error = "unsupported image size " + std::to_string(width) + " x " + std::to_string(height);
    return false;
}

}  // namespace tide
