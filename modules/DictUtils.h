#pragma once
#include <iterator>
#include <stdexcept>

#include "engine/math/Random.h"

namespace Utilities {

struct DictUtils {
    // An entry at a random position in the map's own order; an empty map is rejected (std::out_of_range).
    template <class Map>
    static const typename Map::value_type& Random(const Map& dict) {
        const int index = engine::Random::Range(0, static_cast<int>(dict.size()));
        int position = 0;
        for (const auto& entry : dict)
            if (position++ == index) return entry;
        if (dict.empty()) throw std::out_of_range("random entry of an empty map");
        return *dict.begin();
    }
};

}  // namespace Utilities
