// Particle lists for the tests, written as the maps the property-list reader gives.
#pragma once

#include "base/value.h"

namespace tide {

// `map` with the given keys replaced or added.
inline ValueMap with(ValueMap map, const ValueMap& changes) {
    for (const auto& [key, value] : changes) map[key] = value;
    return map;
}

}  // namespace tide
