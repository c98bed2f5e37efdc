#include "GameGlobals.h"

#include "platform/services.h"
#include "platform/settings_store.h"

int LanguageID = 10;
int music = 1;
int effects = 1;
bool isMainScreen = false;
bool isMultiLanguagePopupOpen = false;
bool isLanguageByDevice = false;
int isTap_Share = 0;

bool isIphone5 = false;
bool isIphone = false;
int I5_Width = 0;
int I5_Height = 0;
float scaleX = 1.0f;
float Position_Y = 0.0f;
float GlobalSizeX = 0.0f;
float GlobalSizeY = 0.0f;
tide::Size My_ScreenSize{0.0f, 0.0f};
bool isIphone6 = false;
float BtnScaleY = 1.0f;

tide::ValueMap towerPositions;

float ScalePixels = 100.0f;
float ViewScale = 1.0f;
bool IsScaleWithAnimation = false;
bool isAppBackground = false;

int HairFlag = 0;
int EaringFlag = 0, EyeBallFlag = 0, BlushFlag = 0, EyeLashFlag = 0, EyeShadowFlag = 0, LipFlag = 0,
    FaceStickerFlag = 0;
int HairBandFlag = 0, NecklessFlag = 0;
int TopFlag = 0, TailFlag = 0, HandFlag = 0;
int EyeBrowFlag = 0, EyeLineFlag = 0, DressFlag = 0, ShoesFlag = 0, TshirtFlag = 0, PantFlag = 0, ShocksFlag = 0,
    BracletFlag = 0, BagFlag = 0;

void resetItemChoices() {
    for (int* choice : {&HairFlag,     &EaringFlag,  &EyeBallFlag, &BlushFlag,      &EyeLashFlag, &EyeShadowFlag,
                        &LipFlag,      &FaceStickerFlag, &HairBandFlag, &NecklessFlag, &TopFlag,  &TailFlag,
                        &HandFlag,     &EyeBrowFlag, &EyeLineFlag, &DressFlag,      &ShoesFlag,   &TshirtFlag,
                        &PantFlag,     &ShocksFlag,  &BracletFlag, &BagFlag}) {
        *choice = 0;
    }
}

namespace stored {

void writeBool(const char* key, bool value) {
    tide::settings().setBool(key, value);
    tide::settings().flush();
}

void writeFloat(const char* key, float value) {
    tide::settings().setFloat(key, value);
    tide::settings().flush();
}

}  // namespace stored
