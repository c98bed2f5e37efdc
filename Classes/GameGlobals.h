// The state the screens share, and the keys of the few settings that outlive a launch.
//
// Globals start with the values below when the library is loaded and are touched only on the
// engine's main thread. Only the language choice persists (in "IsLocalAppLanguage" and
// "MyMultiLanguageID"); the music and voice switches and everything else start afresh.
#pragma once

#include "base/math.h"
#include "base/value.h"

// --- player switches and navigation ------------------------------------------------------
extern int LanguageID;                 // current language, 0..54 into the code table; 10 until start-up
extern int music;                      // background-music switch: 1 on, 0 off
extern int effects;                    // sound-effect (voice) switch: 1 on, 0 off
extern bool isMainScreen;              // the main menu is, or is about to be, the current screen
extern bool isMultiLanguagePopupOpen;  // the language popup is over a menu; the menus' own buttons wait
extern bool isLanguageByDevice;        // the player has picked a language in the popup

// --- language table ----------------------------------------------------------------------
// "MultiLanguage.plist", loaded once at start-up and kept for the whole run.
extern tide::ValueMap towerPositions;

// --- host bridge state -------------------------------------------------------------------
extern float ScalePixels;          // the view scale the host last asked for, in percent
extern float ViewScale;            // the vertical view scale last applied, which every new scene takes
extern bool IsScaleWithAnimation;  // set once the host has asked for a view scale
extern bool isAppBackground;       // cleared when sharing or a full-screen advertisement is over

// --- the look: the item chosen in each category, 0 none, n > 0 item n --------------------
// The makeup and dress-up levels write the player's choices and read them back when they are
// made, so a look chosen in one of them is worn in the other.
struct Look {
    int HairFlag = 0;  // written by both levels
    // written by the makeup level
    int EaringFlag = 0, EyeBallFlag = 0, BlushFlag = 0, EyeLashFlag = 0, EyeShadowFlag = 0, LipFlag = 0,
        FaceStickerFlag = 0;
    // written by the dress-up level
    int HairBandFlag = 0, NecklessFlag = 0, TopFlag = 0, TailFlag = 0, HandFlag = 0;
    // categories of a wardrobe no level shows: only ever none
    int EyeBrowFlag = 0, EyeLineFlag = 0, DressFlag = 0, ShoesFlag = 0, TshirtFlag = 0, PantFlag = 0,
        ShocksFlag = 0, BracletFlag = 0, BagFlag = 0;
};
extern Look look;

// Sets all 22 item choices to none (the main menu, the spa and the hair salon do on creation).
void resetItemChoices();

// --- stored settings ---------------------------------------------------------------------
namespace stored {
inline constexpr const char* kIsLocalAppLanguage = "IsLocalAppLanguage";  // bool: the player chose a language
inline constexpr const char* kMyMultiLanguageID = "MyMultiLanguageID";    // int: the index chosen
inline constexpr const char* kAdScaleRatio = "AdScaleRatio";              // float
inline constexpr const char* kScaleRatio = "Scale_Ratio";                 // float: the applied view scale
inline constexpr const char* kAdGravityBottom = "Ad_Gravity_Bottom";      // bool: banner at the bottom
inline constexpr const char* kIsSmallAdLoaded = "isSmallAdLoaded";        // bool
inline constexpr const char* kIsObbLoaded = "isObbLoaded";                // bool: the expansion file is mounted
inline constexpr const char* kIsAdColonyAdAvailable = "isAdColonyAdAvailable";  // bool

// Stores a value and flushes the store at once, as every write of these keys does.
void writeBool(const char* key, bool value);
void writeFloat(const char* key, float value);
}  // namespace stored
