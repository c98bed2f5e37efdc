#include "backends/png_image.h"

#include <png.h>

#include <cstdint>

#include "backends/image_limits.h"

namespace tide {

namespace {

// Deflate codes at most 1032 bytes in one (a 258-byte match in two bits), and the rows of a
// picture take at least width x height x bits per pixel: no complete file is shorter than that
// over 1032. The header is read from the first chunk, which libpng has checked is IHDR.
std::uint64_t leastPngBytes(const std::string& bytes, png_uint_32 width, png_uint_32 height) {
    const auto bitDepth = static_cast<unsigned char>(bytes[24]);
    const auto colourType = static_cast<unsigned char>(bytes[25]);
    const unsigned channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    const std::uint64_t pictureBits = std::uint64_t{width} * height * channels * bitDepth;
    return pictureBits / 8 / 1032;
}

// libpng sets aside the whole length a chunk's header claims, up to 2 GB, before it reads the
// chunk: a file whose chunks run past its end is refused first.
bool chunksFitFile(const std::string& bytes, std::string& error) {
    constexpr std::size_t kSignature = 8, kHeader = 8, kCrc = 4;
    for (std::size_t at = kSignature; at <= bytes.size() && bytes.size() - at >= kHeader + kCrc;) {
        const auto byte = [&](std::size_t i) { return std::uint32_t{static_cast<unsigned char>(bytes[at + i])}; };
        const std::uint32_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        if (length > bytes.size() - at - kHeader - kCrc) {
            error = "a PNG chunk claims " + std::to_string(length) + " bytes, past the end of the file";
            return false;
        }
        if (bytes.compare(at + 4, 4, "IEND") == 0) break;
        at += kHeader + length + kCrc;
    }
    return true;
}

}  // namespace

// libpng's simplified interface does the conversions (palette, grey, 16 bits, tRNS) and
// reports errors through the image struct, with no longjmp through our frames.
bool decodePng(const std::string& bytes, Image& out, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!chunksFitFile(bytes, error)) return false;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        error = png.message;
        return false;
    }
    if (!imageSizeAllowed(png.width, png.height, error) ||
        !imageDataFitsFile(bytes.size(), leastPngBytes(bytes, png.width, png.height), png.width, png.height,
                           error)) {
        png_image_free(&png);
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        error = png.message;
        return false;
    }
    out.width = static_cast<int>(png.width);
    out.height = static_cast<int>(png.height);
    out.rgba = std::move(pixels);
    return true;
}

bool encodePng(const Image& image, std::string& out, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(png, size, 0, image.rgba.data(), 0, nullptr)) {
        error = png.message;
        return false;
    }
    out.resize(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
        error = png.message;
        out.clear();
        return false;
    }
    out.resize(size);
    return true;
}

}  // namespace tide
