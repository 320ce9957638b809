/*
 * Bulk insertion into a hash set and building one from a range; repeated items collapse to one,
 * and AddRange keeps what the set already held.
 */
#pragma once
#include <ranges>
#include <unordered_set>

namespace Utilities {

struct HashSetUtils {
    template <class T, std::ranges::input_range R>
    static void AddRange(std::unordered_set<T>& hashSet, const R& addRange) {
        for (const auto& item : addRange) hashSet.insert(item);
    }
    template <std::ranges::input_range R>
    static std::unordered_set<std::ranges::range_value_t<R>> ToHashSet(const R& source) {
        return {std::ranges::begin(source), std::ranges::end(source)};
    }
};

}  // namespace Utilities
