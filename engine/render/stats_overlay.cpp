/*
 * Shows the frame rate and the draw calls of the last completed frame as a line of text at the
 * bottom left of the current target. Each draw() counts as one frame, so the rate is right only
 * with one call a frame. The text is rewritten about twice a second and kept in between, while its
 * quads are built anew on each call. The font texture is made on first use and belongs to the
 * renderer that made it.
 */
#include "render/stats_overlay.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace tide {

namespace {

// A 5 x 7 pixel font of the characters the overlay writes, one row a byte, the high bit of
// the five on the left.
struct Glyph {
    char c;
    uint8_t rows[7];
};

// A glyph's place here is also its cell in the font texture, so the order is free, but a character
// of the text without an entry shows as a gap.
constexpr Glyph kGlyphs[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}}, {'f', {0x06, 0x09, 0x08, 0x1C, 0x08, 0x08, 0x08}},
    {'p', {0x00, 0x00, 0x1E, 0x11, 0x1E, 0x10, 0x10}}, {'s', {0x00, 0x00, 0x0F, 0x10, 0x0E, 0x01, 0x1E}},
    {'d', {0x01, 0x01, 0x0D, 0x13, 0x11, 0x11, 0x0F}}, {'r', {0x00, 0x00, 0x16, 0x19, 0x10, 0x10, 0x10}},
    {'a', {0x00, 0x00, 0x0E, 0x01, 0x0F, 0x11, 0x0F}}, {'w', {0x00, 0x00, 0x11, 0x11, 0x15, 0x15, 0x0A}},
};
constexpr int kGlyphCount = static_cast<int>(sizeof kGlyphs / sizeof kGlyphs[0]);
constexpr int kColumns = 5, kRows = 7;
// Each font pixel is this many texels, so the text stays sharp when the frame is drawn at
// about the design size; a glyph's cell has one pixel of clear space on every side.
constexpr int kTexels = 4;
// 28 x 36 texels a cell.
constexpr int kCellWidth = (kColumns + 2) * kTexels, kCellHeight = (kRows + 2) * kTexels;
constexpr float kPixel = 4.0f;  // design units a font pixel
constexpr float kMargin = 8.0f;
constexpr double kCountSeconds = 0.5;

int glyphIndex(char c) {
    for (int i = 0; i < kGlyphCount; ++i) {
        if (kGlyphs[i].c == c) return i;
    }
    return -1;  // drawn as a space
}

// y grows upwards while v grows downwards from the image's top row, so the bottom corners take v1
// and the top ones v0.
Quad quadOf(float x, float y, float width, float height, float u0, float v0, float u1, float v1, Color4B color) {
    Quad quad;
    quad.bl = {x, y, u0, v1, color};
    quad.br = {x + width, y, u1, v1, color};
    quad.tl = {x, y + height, u0, v0, color};
    quad.tr = {x + width, y + height, u1, v0, color};
    return quad;
}

}  // namespace

StatsOverlay::~StatsOverlay() { reset(); }

void StatsOverlay::reset() {
    // The texture is given back only to a renderer still in use: services may have moved on.
    if (font_ != 0 && fontRenderer_ == &renderer()) fontRenderer_->deleteTexture(font_);
    font_ = 0;
    fontRenderer_ = nullptr;
    frames_ = 0;
    countedSince_ = {};
    // Empty text makes the next draw() write a line at once instead of waiting for the interval to
    // pass.
    text_.clear();
}

TextureId StatsOverlay::fontTexture(Renderer& r) {
    // A different renderer gets a texture of its own, and a creation that failed is tried again on
    // the next draw.
    if (font_ != 0 && fontRenderer_ == &r) return font_;
    int width = kCellWidth * kGlyphCount, height = kCellHeight;
    std::vector<uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 0);
    for (int g = 0; g < kGlyphCount; ++g) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // 0x10 is the leftmost column: a row of 0x11 sets columns 0 and 4.
                if (!(kGlyphs[g].rows[row] & (0x10 >> column))) continue;
                for (int ty = 0; ty < kTexels; ++ty) {
                    for (int tx = 0; tx < kTexels; ++tx) {
                        // The added 1 skips the clear border: column 0 of glyph 2 starts at texel
                        // 2 * 28 + 4 = 60.
                        int x = g * kCellWidth + (column + 1) * kTexels + tx;
                        int y = (row + 1) * kTexels + ty;
                        uint8_t* texel = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                        // White texels let the vertex colour alone decide the colour of the text.
                        texel[0] = texel[1] = texel[2] = texel[3] = 255;
                    }
                }
            }
        }
    }
    font_ = r.createTexture(width, height, rgba.data());
    fontRenderer_ = &r;
    return font_;
}

void StatsOverlay::draw(Renderer& r) {
    Clock::time_point now = Clock::now();
    if (countedSince_ == Clock::time_point{}) countedSince_ = now;
    ++frames_;
    double seconds = std::chrono::duration<double>(now - countedSince_).count();
    // The first call has no time to divide by, so it shows 0.0 and leaves the count running.
    // Later, 30 frames in 0.5 seconds give 60.0.
    if (seconds >= kCountSeconds || text_.empty()) {
        char line[64];
        std::snprintf(line, sizeof line, "%.1f fps %zu draws", seconds > 0.0 ? frames_ / seconds : 0.0,
                      r.lastFrameStats().drawCalls);
        text_ = line;
        if (seconds >= kCountSeconds) {
            frames_ = 0;
            countedSince_ = now;
        }
    }

    TextureId font = fontTexture(r);
    if (font == 0) return;
    // Glyphs are 28 units wide but advance by 24, so neighbours share a border column and one
    // clear font pixel, not two, separates them.
    float cellWidth = (kColumns + 1) * kPixel, glyphWidth = (kColumns + 2) * kPixel;
    float glyphHeight = (kRows + 2) * kPixel;
    std::vector<Quad> glyphs;
    float x = kMargin;
    for (char c : text_) {
        int index = glyphIndex(c);
        if (index >= 0) {
            float u0 = static_cast<float>(index) / kGlyphCount, u1 = static_cast<float>(index + 1) / kGlyphCount;
            glyphs.push_back(quadOf(x, kMargin, glyphWidth, glyphHeight, u0, 0.0f, u1, 1.0f, {255, 255, 120, 255}));
        }
        x += cellWidth;
    }
    // After the loop x lies one advance past the last glyph, so taking cellWidth off and adding
    // glyphWidth finds the text's right end; the box reaches 4 units beyond the glyph cells on
    // each side.
    Quad box = quadOf(kMargin / 2, kMargin / 2, x - cellWidth + glyphWidth, glyphHeight + kMargin, 0, 0, 1, 1,
                      {0, 0, 0, 170});
    // The box goes first because the text is blended over it; texture 0 draws as white, so the box
    // is plain translucent black.
    r.drawQuads(0, BlendFunc::ALPHA, ColorMask::ALL, &box, 1);
    r.drawQuads(font, BlendFunc::ALPHA, ColorMask::ALL, glyphs.data(), glyphs.size());
}

}  // namespace tide
