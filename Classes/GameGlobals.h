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
extern int isTap_Share;                // 1 from the settings panel's share until the back key is live again

// --- screen metrics and device class -----------------------------------------------------
extern bool isIphone5;     // the tall-screen layout; always 1 after start-up
extern bool isIphone;      // stays 0
extern int I5_Width;       // horizontal offset of the settings panel
extern int I5_Height;      // vertical offset of the language popup
extern float scaleX;       // horizontal scale factor of some menu buttons; always 1
extern float Position_Y;   // vertical offset of the main menu's title and bottom row; always 0
extern float GlobalSizeX;  // the physical frame, recorded at start-up
extern float GlobalSizeY;
extern tide::Size My_ScreenSize;
extern bool isIphone6;
extern float BtnScaleY;

// --- language table ----------------------------------------------------------------------
// "MultiLanguage.plist", loaded once at start-up and kept for the whole run.
extern tide::ValueMap towerPositions;

// --- host bridge state -------------------------------------------------------------------
extern float ScalePixels;          // the view scale the host last asked for, in percent
extern float ViewScale;            // the vertical view scale last applied, which every new scene takes
extern bool IsScaleWithAnimation;  // set once the host has asked for a view scale
extern bool isAppBackground;       // cleared when sharing or a full-screen advertisement is over

// --- item choices carried between levels: 0 none, n > 0 the item chosen ------------------
extern int HairFlag;
extern int EaringFlag, EyeBallFlag, BlushFlag, EyeLashFlag, EyeShadowFlag, LipFlag, FaceStickerFlag;
extern int HairBandFlag, NecklessFlag;
extern int TopFlag, TailFlag, HandFlag;
extern int EyeBrowFlag, EyeLineFlag, DressFlag, ShoesFlag, TshirtFlag, PantFlag, ShocksFlag, BracletFlag, BagFlag;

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
