// The largest image the decoders accept. A file's header can claim any size; checking it
// before allocating keeps a corrupt or hostile file from asking for gigabytes.
#pragma once

#include <cstddef>
#include <cstdint>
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

// The whole picture is allocated before its data is read, so a file too short to hold the data
// its header's size needs is refused first: otherwise a few hundred bytes, a truncated or
// hostile file, could take a quarter of a gigabyte. `leastBytes` is the fewest bytes in which
// any complete file of that size can be coded.
inline bool imageDataFitsFile(std::size_t fileBytes, std::uint64_t leastBytes, long width, long height,
                              std::string& error) {
    if (fileBytes >= leastBytes) return true;
    error = "a file of " + std::to_string(fileBytes) + " bytes is too short for " + std::to_string(width) +
            " x " + std::to_string(height) + " pixels";
    return false;
}

}  // namespace tide
