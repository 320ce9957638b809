#pragma once
#include <utility>
#include <vector>

namespace engine {

// Stable in-place sort of a short list by a key, with no buffer (the few cameras or canvases of a
// frame).
template <class T, class Key>
void StableSortSmall(std::vector<T>& items, Key key) {
    for (size_t i = 1; i < items.size(); ++i)
        for (size_t j = i; j > 0 && key(items[j]) < key(items[j - 1]); --j) std::swap(items[j], items[j - 1]);
}

}  // namespace engine
