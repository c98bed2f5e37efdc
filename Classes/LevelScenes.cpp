#include "LevelScenes.h"

#include "DressupView.h"
#include "HairSalon.h"
#include "LevelPlaceholder.h"
#include "MakeupView.h"

tide::Scene* levelScene(int level) {
    switch (level) {
        case kHairSalonLevel: return HairSalon::scene();
        case kSpaLevel: return LevelPlaceholder::scene(level);
        case kMakeupLevel: return MakeupView::scene();
        case kDressupLevel: return DressupView::scene();
        default: return nullptr;
    }
}
