/*
 * Gives the shared globals their storage and start values, and writes single settings through to
 * the store.
 */
#include "GameGlobals.h"

#include "platform/services.h"
#include "platform/settings_store.h"

int LanguageID = 10;
int music = 1;
int effects = 1;
bool isMainScreen = false;
bool isMultiLanguagePopupOpen = false;
bool isLanguageByDevice = false;

tide::ValueMap towerPositions;

float ScalePixels = 100.0f;
float ViewScale = 1.0f;
bool IsScaleWithAnimation = false;
bool isAppBackground = false;

Look look;

// A fresh Look has 0 in every field, so a category added to the struct is reset here too.
void resetItemChoices() { look = Look{}; }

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
