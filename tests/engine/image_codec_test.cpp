/*
 * Puts generated pictures and literal file bytes through PngJpegCodec, checking what comes back
 * and what is turned away. Small helpers make the inputs: one computes a picture, one encodes it,
 * and the others damage or spell out files that a plain encode would not give. The tests then
 * decode those bytes and compare size, pixels or error text, and the last one checks refusals on
 * the encoding side. Each test builds its own codec and buffers, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "backends/png_jpeg_codec.h"

namespace tide {
namespace {

// Red rises with x, green with y and blue with both, so a swapped channel or a flipped row changes
// the bytes. Alpha jumps by 31 per column and 17 per row, modulo 256. Blue wraps once x + y
// reaches 128: the 40 x 30 picture peaks at (39 + 29) * 2 = 136 and stays smooth, while a 256 x
// 256 one has sharp edges.
Image pattern(int width, int height) {
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.rgba.insert(image.rgba.end(), {uint8_t(x * 255 / width), uint8_t(y * 255 / height),
                                                 uint8_t((x + y) * 2), uint8_t((x * 31 + y * 17) % 256)});
        }
    }
    return image;
}

// The bytes of a literal written out in \x escapes, zero bytes included.
template <std::size_t N>
std::string fileBytes(const char (&literal)[N]) {
    // N counts the literal's closing zero, hence N - 1. Passing the length matters: built from the
    // pointer alone, the string would end at the first zero byte inside the file.
    return std::string(literal, N - 1);
}

std::string encoded(const Image& image, ImageFormat format) {
    std::string file;
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value. After a failure the caller still gets whatever is in the string.
    EXPECT_TRUE(PngJpegCodec().encode(image, format, file, 95));
    return file;
}

// A baseline JPEG whose frame header is made to claim `width` x `height` pixels, cut four bytes
// into its picture data.
std::string jpegHeadersClaiming(int width, int height) {
    std::string file = encoded(pattern(16, 16), ImageFormat::JPEG);
    // Finds the baseline frame marker, and below it the start-of-scan marker. If either is absent
    // the empty result makes the calling case fail, since its expected reason is about a file too
    // short for its size.
    const std::size_t frame = file.find("\xff\xc0");
    const std::size_t scan = file.find("\xff\xda");
    if (frame == std::string::npos || scan == std::string::npos) return {};
    // After the marker come two length bytes and one precision byte, so height starts at offset 5
    // and width at 7, high byte first. 8192 x 3072 is written as 0c 00 for the height, then 20 00
    // for the width. Both values must fit in 16 bits.
    file[frame + 5] = char(height >> 8);
    file[frame + 6] = char(height & 0xff);
    file[frame + 7] = char(width >> 8);
    file[frame + 8] = char(width & 0xff);
    // The scan header's length, high byte first, counts its own two bytes but not the marker,
    // which is why the cut below adds 2. The casts keep a byte of 0x80 or more from turning
    // negative where char is signed.
    const std::size_t scanHeader = (uint8_t(file[scan + 2]) << 8) | uint8_t(file[scan + 3]);
    return file.substr(0, scan + 2 + scanHeader + 4);
}

// A baseline JPEG whose frame header says its data is arithmetic-coded.
std::string arithmeticCoded(std::string jpeg) {
    const std::size_t frame = jpeg.find("\xff\xc0");
    // Only the marker's second byte changes; the picture data stays as it was. Without a frame
    // marker the JPEG is returned untouched and would decode, so the case expecting a refusal
    // would fail.
    if (frame != std::string::npos) jpeg[frame + 1] = '\xc9';
    return jpeg;
}

// Exact equality also shows that colour isn't multiplied by alpha on the way. Pixel (1, 0) is (6,
// 0, 2, 31), and premultiplying would bring its red down to 1 at most, which can't be turned back
// into 6 reliably.
TEST(PngJpegCodec, PngKeepsEveryByteIncludingAlpha) {
    PngJpegCodec codec;
    const Image original = pattern(37, 23);
    std::string file;
    ASSERT_TRUE(codec.encode(original, ImageFormat::PNG, file));
    Image decoded;
    std::string error;
    ASSERT_TRUE(codec.decode(file, decoded, error)) << error;
    EXPECT_EQ(decoded.width, 37);
    EXPECT_EQ(decoded.height, 23);
    EXPECT_EQ(decoded.rgba, original.rgba);
}

// The source alpha varies, so 255 throughout the result shows that it was dropped rather than
// carried along.
TEST(PngJpegCodec, JpegDropsAlphaAndKeepsColourClose) {
    PngJpegCodec codec;
    const Image original = pattern(40, 30);
    std::string file;
    ASSERT_TRUE(codec.encode(original, ImageFormat::JPEG, file, 95));
    Image decoded;
    std::string error;
    ASSERT_TRUE(codec.decode(file, decoded, error)) << error;
    // The size checks are fatal because the loop below uses the decoded buffer's length to index
    // the original.
    ASSERT_EQ(decoded.width, 40);
    ASSERT_EQ(decoded.height, 30);
    int worst = 0;
    for (std::size_t i = 0; i < decoded.rgba.size(); i += 4) {
        EXPECT_EQ(decoded.rgba[i + 3], 255) << "alpha at byte " << i;
        for (std::size_t c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(decoded.rgba[i + c] - original.rgba[i + c]));
    }
    // The largest error of a single colour channel over the whole picture. The bytes are promoted
    // to int before subtracting, so a difference such as 3 - 5 gives 2 and doesn't wrap.
    EXPECT_LE(worst, 12);
}

// Grey is spread over three channels, so 0x40 at alpha 0x80 becomes 40 40 40 80 and is not halved.
// The palette case expects a fully transparent pixel to keep its red, and an opaque blue beside
// it.
TEST(PngJpegCodec, OtherPngKindsDecodeToStraightRgba) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<uint8_t> rgba;
    };
    const Case cases[] = {
        {"grey with alpha",
         fileBytes("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00"
                   "\x00\x01\x08\x04\x00\x00\x00\x5e\x2b\xb7\x01\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63"
                   "\x70\x68\xf8\xff\x1f\x00\x05\x82\x02\xbf\xe3\xae\x7e\x51\x00\x00\x00\x00\x49\x45\x4e\x44"
                   "\xae\x42\x60\x82"),
         {0x40, 0x40, 0x40, 0x80, 0xff, 0xff, 0xff, 0xff}},
        {"palette with a transparent entry",
         fileBytes("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00"
                   "\x00\x01\x08\x03\x00\x00\x00\xc3\xfc\x8f\xb8\x00\x00\x00\x06\x50\x4c\x54\x45\xff\x00\x00"
                   "\x00\x00\xff\x6c\xa1\xfd\x8e\x00\x00\x00\x01\x74\x52\x4e\x53\x00\x40\xe6\xd8\x66\x00\x00"
                   "\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x60\x04\x00\x00\x04\x00\x02\xbf\x7a\x3f\x4a\x00"
                   "\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"),
         {0xff, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xff}},
    };
    PngJpegCodec codec;
    for (const Case& c : cases) {
        Image decoded;
        std::string error;
        ASSERT_TRUE(codec.decode(c.file, decoded, error)) << c.name << ": " << error;
        EXPECT_EQ(decoded.width, 2) << c.name;
        EXPECT_EQ(decoded.height, 1) << c.name;
        EXPECT_EQ(decoded.rgba, c.rgba) << c.name;
    }
}

TEST(PngJpegCodec, BadFilesAreRefusedWithAReason) {
    PngJpegCodec codec;
    std::string png;
    // Fatal, because the table below slices this string: with fewer than 40 bytes, png.size() - 40
    // would wrap round to a huge count.
    ASSERT_TRUE(codec.encode(pattern(16, 16), ImageFormat::PNG, png));
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;  // a piece of the error, where it is ours
    };
    // The cuts fall at chosen places. Eight bytes are exactly the PNG signature; 40 bytes also
    // cover the 25-byte header chunk, so the damage starts after a valid size has been read, and
    // the filler keeps the file's length unchanged.
    const Case cases[] = {
        {"empty", "", "empty"},
        {"text", "hello, not a picture", "neither PNG nor JPEG"},
        {"PNG signature alone", png.substr(0, 8), ""},
        {"truncated PNG", png.substr(0, png.size() / 2), ""},
        {"PNG with a damaged body", png.substr(0, 40) + std::string(png.size() - 40, '\x55'), ""},
        {"PNG claiming 100000 x 100000",
         fileBytes(
             "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x01\x86\xa0\x00\x01"
             "\x86\xa0\x08\x06\x00\x00\x00\xa8\x52\x0b\xc8\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60"
             "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"),
         "image size"},
        // A header claiming 8192 x 8192 and a few bytes of data: too short to hold the picture,
        // it is refused before its quarter of a gigabyte is set aside.
        {"PNG claiming 8192 x 8192 with 64 bytes of data",
         fileBytes("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x20\x00\x00\x00\x20"
                   "\x00\x08\x06\x00\x00\x00\x72\xaa\xca\x59\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\x60\xa0"
                   "\x0c\x00\x00\x00\x40\x00\x01\xb7\x34\x7c\xef\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"),
         "too short for 8192 x 8192"},
        {"PNG whose text chunk claims 2 GB",
         fileBytes("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
                   "\x00\x01\x08\x06\x00\x00\x00\x1f\x15\xc4\x89\x7f\xff\x00\x00\x7a\x54\x58\x74\x61\x00\x00"
                   "\x78\x9c"),
         "past the end of the file"},
        {"JPEG claiming 8192 x 3072 with four bytes of data", jpegHeadersClaiming(8192, 3072),
         "too short for 8192 x 3072"},
        {"arithmetic-coded JPEG", arithmeticCoded(encoded(pattern(16, 16), ImageFormat::JPEG)), "arithmetic"},
        {"JPEG signature and noise", fileBytes("\xff\xd8\xff") + std::string(200, '\x13'), ""},
        // The headers of a progressive JPEG claiming 16384 x 4096 and no picture data: decoding
        // it would hold hundreds of megabytes of coefficients.
        {"progressive JPEG claiming 16384 x 4096",
         fileBytes(
             "\xff\xd8\xff\xdb\x00\x43\x00\x0d\x09\x0a\x0b\x0a\x08\x0d\x0b\x0a\x0b\x0e\x0e\x0d\x0f\x13\x20"
             "\x15\x13\x12\x12\x13\x27\x1c\x1e\x17\x20\x2e\x29\x31\x30\x2e\x29\x2d\x2c\x33\x3a\x4a\x3e\x33"
             "\x36\x46\x37\x2c\x2d\x40\x57\x41\x46\x4c\x4e\x52\x53\x52\x32\x3e\x5a\x61\x5a\x50\x60\x4a\x51"
             "\x52\x4f\xff\xdb\x00\x43\x01\x0e\x0e\x0e\x13\x11\x13\x26\x15\x15\x26\x4f\x35\x2d\x35\x4f\x4f"
             "\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f"
             "\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f"
             "\x4f\x4f\xff\xc2\x00\x11\x08\x10\x00\x40\x00\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xff\xc4"
             "\x00\x17\x00\x00\x03\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x03\x04"
             "\xff\xc4\x00\x16\x01\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00"
             "\x02\xff\xda\x00\x0c\x03\x01\x00\x02\x10\x03\x10\x00\x00\x01"),
         ""},
    };
    for (const Case& c : cases) {
        Image decoded;
        decoded.width = 5;  // whatever was there goes
        std::string error;
        EXPECT_FALSE(codec.decode(c.bytes, decoded, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        // Searching for an empty piece succeeds at position 0, so a case without a reason relies
        // on the check above that some error was given.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        // A refusal must also clear the caller's image, so that stale or half-decoded pixels can't
        // be taken for a result.
        EXPECT_EQ(decoded.width, 0) << c.name;
        EXPECT_TRUE(decoded.rgba.empty()) << c.name;
    }
}

// The files that come closest to the least their size can be coded in: a single colour, which
// deflate packs near its limit, and a JPEG cut short but holding most of its picture, which
// decodes with the rest filled in.
TEST(PngJpegCodec, FilesAsShortAsTheirPicturesAllowDecode) {
    // The counterpart of the "too short" refusals: it guards against a length check so strict that
    // it rejects real files. This picture is 4,194,304 bytes of a single value before packing.
    const Image clear{1024, 1024, std::vector<uint8_t>(1024 * 1024 * 4, 0)};
    const std::string detailed = encoded(pattern(256, 256), ImageFormat::JPEG);
    struct Case {
        const char* name;
        std::string bytes;
        int side;
    };
    // The cut multiplies before dividing, as 3 / 5 alone is 0 in whole numbers. Only the size is
    // compared below, since the rows missing from the cut JPEG can't match the pattern.
    const Case cases[] = {
        {"PNG of one colour", encoded(clear, ImageFormat::PNG), 1024},
        {"JPEG of one colour", encoded(clear, ImageFormat::JPEG), 1024},
        {"JPEG cut at three fifths", detailed.substr(0, detailed.size() * 3 / 5), 256},
    };
    PngJpegCodec codec;
    for (const Case& c : cases) {
        Image decoded;
        std::string error;
        EXPECT_TRUE(codec.decode(c.bytes, decoded, error)) << c.name << ", " << c.bytes.size() << " bytes: " << error;
        EXPECT_EQ(decoded.width, c.side) << c.name;
        EXPECT_EQ(decoded.height, c.side) << c.name;
    }
}

// An 8 x 8 picture needs 8 * 8 * 4 = 256 bytes and this one is left with 10, so an encoder
// trusting the size would read past the end.
TEST(PngJpegCodec, EncodingRefusesPixelsThatDoNotFitTheSize) {
    PngJpegCodec codec;
    Image shortOfPixels = pattern(8, 8);
    shortOfPixels.rgba.resize(10);
    Image noSize;
    for (ImageFormat format : {ImageFormat::PNG, ImageFormat::JPEG}) {
        // Starts non-empty so that the check after the refusal proves the output was cleared, not
        // merely left alone.
        std::string out = "old";
        EXPECT_FALSE(codec.encode(shortOfPixels, format, out));
        EXPECT_TRUE(out.empty());
        EXPECT_FALSE(codec.encode(noSize, format, out));
    }
}

}  // namespace
}  // namespace tide
