#include "LevelScenes.h"

#include "LevelPlaceholder.h"

tide::Scene* levelScene(int level) {
    switch (level) {
        case kHairSalonLevel:
        case kSpaLevel:
        case kMakeupLevel:
        case kDressupLevel: return LevelPlaceholder::scene(level);
        default: return nullptr;
    }
}
