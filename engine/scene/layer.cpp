/*
 * Hands each new layer to fillWindow during construction, before init() runs.
 */
#include "scene/layer.h"

#include "scene/director.h"

namespace tide {

Layer::Layer() { fillWindow(*this); }

}  // namespace tide
