/*
 * Expands the tool list into a static table that is handed out as a span, so its rows outlive
 * every caller, and finds a tool's row by searching tools_. The small lookups below turn numbers
 * counted from 1 into images, places and colours.
 */
#include "HairSalonParts.h"

#include "HairSalon.h"

std::span<const HairSalon::Tool> HairSalon::shippedTools() {
#define SHELLORA_SALON_TOOL(name, icon, x, y, page, shadow, opens, prepare, step, voice, hush, loop, inHand) \
    Tool{HairTool::name, icon, {x, y}, page, shadow, opens, prepare, step, voice, hush, loop, inHand},
    static constexpr Tool kTools[] = {SHELLORA_HAIR_TOOLS(SHELLORA_SALON_TOOL)};
#undef SHELLORA_SALON_TOOL
    return kTools;
}

const HairSalon::Tool* HairSalon::toolRow(HairTool tool) const {
    for (const Tool& row : tools_) {
        if (row.tool == tool) return &row;
    }
    return nullptr;
}

namespace hair_salon {

namespace {

constexpr std::array<tide::Color3B, 6> kBottleColors{{
    {135, 206, 250},
    {184, 134, 111},
    {138, 243, 26},
    {218, 112, 214},
    {26, 159, 202},
    {6, 68, 185},
}};

constexpr const char* kStrandImages[3][2] = {
    {"HV_Straight_Hair_1.png", "HV_Straight_Hair_2.png"},
    {"HV_Curl_Hair_1.png", "HV_Curl_Hair_2.png"},
    {"HV_Soft_Curl_Hair_1.png", "HV_Soft_Curl_Hair_2.png"},
};

}  // namespace

// Neither number is checked: style must be 1 to 3 and frame 1 or 2. Style 2, frame 1 reads [1][0],
// HV_Curl_Hair_1.png.
const char* strandImage(int style, int frame) { return kStrandImages[style - 1][frame - 1]; }

tide::Vec2 bottleHome(int bottle) { return {140.0f + 100.0f * static_cast<float>(bottle - 1), 150.0f}; }

tide::Color3B bottleColor(int bottle) { return kBottleColors[static_cast<std::size_t>(bottle - 1)]; }

}  // namespace hair_salon
