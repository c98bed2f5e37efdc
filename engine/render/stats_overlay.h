// The frame-rate overlay the director draws over the running scene while its statistics are
// on: the frames drawn a second of real time and the last frame's draw calls, in a small pixel
// font of its own at the bottom left of the design area, on a dark box.
#pragma once

#include <chrono>
#include <string>

#include "render/renderer.h"

namespace tide {

class StatsOverlay {
public:
    StatsOverlay() = default;
    ~StatsOverlay();
    StatsOverlay(const StatsOverlay&) = delete;
    StatsOverlay& operator=(const StatsOverlay&) = delete;

    // Counts a frame and draws the figures on the current target.
    void draw(Renderer& renderer);
    // Forgets the figures and gives the font's texture back to the renderer that made it.
    void reset();

    // The text shown now, such as "60.0 fps 12 draws".
    const std::string& text() const { return text_; }

private:
    using Clock = std::chrono::steady_clock;

    TextureId fontTexture(Renderer& renderer);

    Renderer* fontRenderer_ = nullptr;  // the renderer the texture belongs to
    TextureId font_ = 0;
    Clock::time_point countedSince_{};
    int frames_ = 0;
    std::string text_;
};

}  // namespace tide
