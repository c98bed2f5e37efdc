#include "LevelScenes.h"

#include "DressupView.h"
#include "HairSalon.h"
#include "MakeupView.h"
#include "Phase5.h"

tide::Scene* levelScene(int level) {
    switch (level) {
        case kHairSalonLevel: return HairSalon::scene();
        case kSpaLevel: return Phase5::scene();
        case kMakeupLevel: return MakeupView::scene();
        case kDressupLevel: return DressupView::scene();
        default: return nullptr;
    }
}
