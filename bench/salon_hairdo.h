// Her default hairdo put back between the salon benchmarks' sweeps, so that a cutting tool
// always finds hair to cut: every strand shown at full width, no bubbles or drops.
#pragma once

#include "HairSalon.h"
#include "scene/sprite.h"

namespace bench {

inline void restoreDefaultHairdo(HairSalon& salon) {
    for (const HairSalon::HairLayer& layer : {salon.frontLayer(), salon.backLayer()}) {
        for (tide::Sprite* strand : layer.strands) {
            strand->stopAllActions();
            strand->setVisible(true);
            strand->setScaleX(1.0f);
        }
    }
    salon.removeAllBubblesAndDrops();
    salon.SetDefaultHait();
}

}  // namespace bench
