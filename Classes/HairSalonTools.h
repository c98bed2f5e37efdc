// The hair salon's tools, one row each, in the order of their numbers (the icons' 1 to 12, then
// the colour):
//
//   TOOL(name, icon, home x, home y, page, shadow offset, opens page,
//        prepare, step, voice, hush after voice, loop sound, in hand)
//
//  - name          the tool, HairTool::name; HairSalon's switch is<name>On() answers whether it
//                  is the active one
//  - icon          its picture on the shelf, and where it stands there (a design point) on its
//                  page, 1 to 5; the colour has no icon, its six bottles stand on its page
//  - shadow offset how far to the side of the icon its shadow lies (to the left when negative),
//                  on the shelf at kToolShadowY
//  - opens page    the tool is the active one when its page comes up
//  - prepare       what a stroke does before the step, or nullptr
//  - step          what the tool does to her hair each time the finger moves (HairSalon's
//                  member)
//  - voice         the line she says the first time the tool is used in a visit, or nullptr,
//                  and whether her other lines then keep quiet for 10 s
//  - loop sound    heard while the tool works, from the first move of a stroke to its end
//  - in hand       the tool's image in the hand while it works, its working end at
//                  kInHandAnchor; nullptr for the tools that have a sprite of their own
//
// The list is plain text for the preprocessor, so that the asset generator, which draws the
// icons on their shelf and the review pictures of the salon, reads the very rows the salon
// plays: it drops the columns of what the tools do and never sees the salon's code.
// HairSalonParts.h makes the salon's table of them.
#pragma once

// clang-format off
#define SHELLORA_HAIR_TOOLS(TOOL)                                                                                     \
    TOOL(Shampoo, "HV_Panel_ShampooBottle.png", 123, 150, 1, 0, true,                                                 \
         &HairSalon::prepareShampoo, &HairSalon::Shampoo_Method, "NICE SHAMPOO.mp3", true,                           \
         "HV_shampoo rub.mp3", nullptr)                                                                               \
    TOOL(Towel, "HV_Panel_Towel.png", 380, 100, 1, 0, false,                                                          \
         nullptr, &HairSalon::Towel_Method, "WIPE IT PROPERLY .mp3", true, "HV_towel.mp3", nullptr)                   \
    TOOL(Shower, "HV_Panel_Shower.png", 600, 243, 1, -10, false,                                                      \
         &HairSalon::prepareShower, &HairSalon::Shower_Method, "COOL SHOWER .mp3", true, "HV_shower.mp3", nullptr)   \
    TOOL(HairOil, "HV_Panel_Hairoil.png", 370, 155, 2, 0, false,                                                      \
         nullptr, &HairSalon::HairOilMethod, "WOW MY HAIR LOOKS SO BEAUTIFUL .mp3", true,                             \
         "HV_hair restoration.mp3", "HV_Hairoil_In_Hand.png")                                                         \
    TOOL(Comb, "HV_Panel_Comb.png", 580, 140, 2, 0, false,                                                            \
         nullptr, &HairSalon::CombMethod, "COMB IT PROPERLY .mp3", true, "HV_comb.mp3", "HV_Comb_In_Hand.png")       \
    TOOL(Dryer, "HV_Panel_Dryer.png", 180, 160, 2, 0, true,                                                           \
         &HairSalon::prepareDryer, &HairSalon::BlowerMethod, "WOW HAIR DRYER .mp3", true,                             \
         "HV_blower.mp3", "HV_Dryer_In_Hand.png")                                                                     \
    TOOL(Scissor, "HV_Panel_Scissor.png", 200, 135, 3, -20, true,                                                     \
         nullptr, &HairSalon::SccisorMethod, "THIS HAIR CUT LOOKS SO BEAUTIFUL .mp3", true,                           \
         "HV_scissor cut.mp3", "HV_Scissor_In_Hand.png")                                                              \
    TOOL(Trimmer, "HV_Panel_Trimmer.png", 390, 125, 3, -20, false,                                                    \
         nullptr, &HairSalon::TrimmerMethod, "TRIM IT CAREFULLY .mp3", true,                                          \
         "HV_hair trimmer.mp3", "HV_Trimmer_In_Hand.png")                                                             \
    TOOL(Straightener, "HV_Panel_Straightner.png", 400, 150, 4, 0, false,                                             \
         nullptr, &HairSalon::StraightMethod, "STRAIGHT HAIR LOOKS SO COOL .mp3", true,                               \
         "HV_hair straightener.mp3", "HV_Straightner_In_Hand.png")                                                    \
    TOOL(Curler, "HV_Panel_Curlytool.png", 175, 140, 4, 0, true,                                                      \
         nullptr, &HairSalon::CurlMethod, "I LOVE CURLS .mp3", true,                                                  \
         "HV_hair design machine sound.mp3", "HV_Curlytool_In_Hand.png")                                              \
    TOOL(SoftCurler, "HV_Panel_SoftCurly.png", 590, 135, 4, 0, false,                                                 \
         nullptr, &HairSalon::SoftCurlMethod, nullptr, false,                                                         \
         "HV_hair design machine sound.mp3", "HV_SoftCurly_In_Hand.png")                                              \
    TOOL(Razor, "HV_ToolRazor.png", 600, 123, 3, -10, false,                                                          \
         nullptr, &HairSalon::RazorMethod, "USE IT CAREFULLY .mp3", false, "HV_razer.mp3", "HV_Razor_In_Hand.png")   \
    TOOL(Color, nullptr, 0, 0, 5, 0, true,                                                                            \
         nullptr, &HairSalon::ColorMethod, "NICE COLOR .mp3", false, "HV_spray.mp3", "HV_Color_Bottle_In_Hand.png")
// clang-format on

// The tools by name and number: Shampoo is tool 1, Razor 12, Color 13.
#define SHELLORA_HAIR_TOOL_NAME(name, ...) name,
enum class HairTool { None, SHELLORA_HAIR_TOOLS(SHELLORA_HAIR_TOOL_NAME) };
#undef SHELLORA_HAIR_TOOL_NAME

constexpr int toolNumber(HairTool tool) { return static_cast<int>(tool); }

// The shelf the shadows lie on, and the point of a tool's image in the hand that is its working
// end (the comb's teeth, the dryer's nozzle, the blades' meeting ...).
inline constexpr float kToolShadowY = 50.0f;
inline constexpr float kInHandAnchorX = 0.25f;
inline constexpr float kInHandAnchorY = 0.25f;
