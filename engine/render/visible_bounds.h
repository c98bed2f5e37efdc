// The part of an image that can show anything: the smallest rectangle outside which every
// pixel is fully transparent, one pixel wider on each side where the image goes on, so that
// linear filtering at its edge samples nothing but clear pixels beyond it. Sprites draw only
// this part when their blend function leaves the target alone under a clear pixel, which
// spares the device the clear margins that most pictures have.
#pragma once

#include "base/math.h"
#include "render/image_codec.h"

namespace tide {

// In pixels, the origin at the image's top-left corner (rows top first); empty for an image
// with no pixel that is not fully transparent.
Rect visibleBounds(const Image& image);

}  // namespace tide
