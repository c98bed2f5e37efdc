// The one palette of the game's art: a soft underwater picture book. Every group draws with
// these colours so the menus, the four levels and the mermaid belong together.
#pragma once

#include <algorithm>
#include <cstdint>

namespace assets {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;

  static constexpr Color hex(std::uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0,
            alpha};
  }
  constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
  // Linear blend towards `other`: 0 keeps this colour, 1 gives `other`.
  constexpr Color mix(Color other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
            a + (other.a - a) * t};
  }
  constexpr Color lighter(double t) const { return mix({1, 1, 1, a}, t); }
  constexpr Color darker(double t) const { return mix({0, 0, 0, a}, t); }
};

namespace palette {

// The sea, from the deep to the foam.
inline constexpr Color deepSea = Color::hex(0x1d4f86);
inline constexpr Color sea = Color::hex(0x2f8fc4);
inline constexpr Color shallowSea = Color::hex(0x6fd0e6);
inline constexpr Color lagoon = Color::hex(0xa8ecf2);
inline constexpr Color foam = Color::hex(0xeafcff);

// The sea floor and its garden.
inline constexpr Color sand = Color::hex(0xf8dfae);
inline constexpr Color sandShade = Color::hex(0xe6bf86);
inline constexpr Color seaweed = Color::hex(0x5ccb8e);
inline constexpr Color seaweedDeep = Color::hex(0x2e9470);
inline constexpr Color coral = Color::hex(0xff7b72);
inline constexpr Color coralPink = Color::hex(0xff9fb4);
inline constexpr Color shellPink = Color::hex(0xffcfdc);
inline constexpr Color pearl = Color::hex(0xfff6ee);

// Accents for buttons, items and sparkles.
inline constexpr Color sunshine = Color::hex(0xffd45c);
inline constexpr Color gold = Color::hex(0xf5b83d);
inline constexpr Color lavender = Color::hex(0xb79cf0);
inline constexpr Color violet = Color::hex(0x8a63d2);
inline constexpr Color mint = Color::hex(0x9df2cf);
inline constexpr Color berry = Color::hex(0xe2457a);
inline constexpr Color white = Color::hex(0xffffff);

// Metal: tweezers, blades, ferrules.
inline constexpr Color steel = Color::hex(0xd9d6e8);

// The ink every shape is outlined with: a deep plum, softer than black.
inline constexpr Color ink = Color::hex(0x47305f);

// Wood and paper of the panels.
inline constexpr Color panelCream = Color::hex(0xfff3dc);
inline constexpr Color panelEdge = Color::hex(0xf0b98a);

}  // namespace palette

}  // namespace assets
