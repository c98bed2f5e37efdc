/*
 * Chooses a PNG or JPEG coder and puts the same rules around both. Decoding goes by the leading
 * bytes, encoding by the requested format once the pixel buffer has been checked against its
 * dimensions. A failure on either path leaves the output empty; decoding hands the reason to the
 * caller, while encoding logs it.
 */
#include "backends/png_jpeg_codec.h"

#include <algorithm>
#include <cstring>

#include "backends/image_limits.h"
#include "backends/jpeg_image.h"
#include "backends/png_image.h"
#include "base/log.h"

namespace tide {

namespace {

bool startsWith(const std::string& bytes, const char* signature, std::size_t length) {
    // The length test comes first, so memcmp never reads past the end of a short input.
    return bytes.size() >= length && std::memcmp(bytes.data(), signature, length) == 0;
}

bool isPng(const std::string& bytes) { return startsWith(bytes, "\x89PNG\r\n\x1a\n", 8); }
bool isJpeg(const std::string& bytes) { return startsWith(bytes, "\xff\xd8\xff", 3); }

bool pixelsFitSize(const Image& image, std::string& error) {
    if (!imageSizeAllowed(image.width, image.height, error)) return false;
    // Multiplied as size_t, at four bytes a pixel: a 2 x 3 image must hold exactly 24 bytes.
    const std::size_t expected =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.rgba.size() == expected) return true;
    error = std::to_string(image.rgba.size()) + " bytes of pixels for " + std::to_string(image.width) +
            " x " + std::to_string(image.height);
    return false;
}

}  // namespace

bool PngJpegCodec::decode(const std::string& bytes, Image& out, std::string& error) {
    out = {};
    bool decoded = false;
    if (isPng(bytes)) {
        decoded = decodePng(bytes, out, error);
    } else if (isJpeg(bytes)) {
        decoded = decodeJpeg(bytes, out, error);
    } else {
        error = bytes.empty() ? "empty file" : "neither PNG nor JPEG";
    }
    // Drops anything written before a failure, so false comes with an empty image.
    if (!decoded) out = {};
    return decoded;
}

bool PngJpegCodec::encode(const Image& image, ImageFormat format, std::string& out, int jpegQuality) {
    out.clear();
    std::string error;
    // The size check short-circuits, so neither encoder sees a mismatched buffer.
    bool encoded =
        pixelsFitSize(image, error) &&
        (format == ImageFormat::PNG ? encodePng(image, out, error)
                                    : encodeJpeg(image, std::clamp(jpegQuality, 0, 100), out, error));
    if (!encoded) {
        TIDE_LOG_ERROR("cannot encode %s: %s", format == ImageFormat::PNG ? "PNG" : "JPEG", error.c_str());
        out.clear();
    }
    return encoded;
}

}  // namespace tide
