#include "HairSalonParts.h"

namespace hair_salon {

namespace {

constexpr std::array<ToolPlace, 12> kTools{{
    {"HV_Panel_ShampooBottle.png", {123.0f, 150.0f}, 1, 0.0f},
    {"HV_Panel_Towel.png", {380.0f, 100.0f}, 1, 0.0f},
    {"HV_Panel_Shower.png", {600.0f, 243.0f}, 1, 10.0f},
    {"HV_Panel_Hairoil.png", {370.0f, 155.0f}, 2, 0.0f},
    {"HV_Panel_Comb.png", {580.0f, 140.0f}, 2, 0.0f},
    {"HV_Panel_Dryer.png", {180.0f, 160.0f}, 2, 0.0f},
    {"HV_Panel_Scissor.png", {200.0f, 135.0f}, 3, 20.0f},
    {"HV_Panel_Trimmer.png", {390.0f, 125.0f}, 3, 20.0f},
    {"HV_Panel_Straightner.png", {400.0f, 150.0f}, 4, 0.0f},
    {"HV_Panel_Curlytool.png", {175.0f, 140.0f}, 4, 0.0f},
    {"HV_Panel_SoftCurly.png", {590.0f, 135.0f}, 4, 0.0f},
    {"HV_ToolRazor.png", {600.0f, 123.0f}, 3, 10.0f},
}};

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

const char* strandImage(int style, int frame) { return kStrandImages[style - 1][frame - 1]; }

const ToolPlace& toolPlace(int tool) { return kTools[static_cast<std::size_t>(tool - 1)]; }

tide::Vec2 bottleHome(int bottle) { return {140.0f + 100.0f * static_cast<float>(bottle - 1), 150.0f}; }

tide::Color3B bottleColor(int bottle) { return kBottleColors[static_cast<std::size_t>(bottle - 1)]; }

}  // namespace hair_salon
