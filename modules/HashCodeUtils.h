#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Utilities {

// h = first; h = (h * 397) ^ next, in wrapping 32-bit arithmetic. An empty input has no first
// value and is rejected (std::invalid_argument), as is a missing element of an object list.
struct HashCodeUtils {
    static int GenerateHashCode(std::span<const int> values);
    static int GenerateHashCode(const std::vector<int>& values) { return GenerateHashCode(std::span<const int>(values)); }

    template <class T>
    static int GenerateHashCode(std::span<const T> objects) {
        std::vector<int> codes;
        codes.reserve(objects.size());
        for (const T& o : objects) {
            if constexpr (std::is_pointer_v<T>) {
                if (!o) throw std::invalid_argument("objects");
                codes.push_back(static_cast<int>(static_cast<uint32_t>(std::hash<std::remove_cv_t<std::remove_pointer_t<T>>>{}(*o))));
            } else {
                codes.push_back(static_cast<int>(static_cast<uint32_t>(std::hash<T>{}(o))));
            }
        }
        return GenerateHashCode(std::span<const int>(codes));
    }
};

}  // namespace Utilities
