/*
 * Picks random items and simplifies point lists. Ranges with random access are picked from by
 * index, while others are shuffled whole and their first item taken. Either way the engine's
 * generator or a caller's own can supply the randomness.
 */
#pragma once
#include <random>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "modules/LinqExtentions.h"

namespace Utilities {

// Random picks from lists; every pick needs at least one item (std::out_of_range otherwise).
struct ListUtils {
    // Without indexing, every item is read and copied to make one pick.
    template <std::ranges::input_range R>
        requires(!std::ranges::random_access_range<R>)
    static auto Random(const R& enumerable) {
        return First(LinqExtentions::Randomized(enumerable));
    }
    template <std::ranges::input_range R>
        requires(!std::ranges::random_access_range<R>)
    static auto Random(const R& enumerable, std::mt19937& random) {
        return First(LinqExtentions::Randomized(enumerable, random));
    }
    template <std::ranges::random_access_range R>
    static auto Random(const R& list) {
        const int count = static_cast<int>(std::ranges::size(list));
        if (count == 0) throw std::out_of_range("random pick from an empty list");
        return list[engine::Random::Range(0, count)];
    }
    template <std::ranges::random_access_range R>
    static auto Random(const R& list, std::mt19937& random) {
        const int count = static_cast<int>(std::ranges::size(list));
        if (count == 0) throw std::out_of_range("random pick from an empty list");
        // Both bounds are inclusive here, hence count - 1: three items give 0 to 2. The empty
        // check must come first, as it would otherwise ask for 0 to -1.
        return list[std::uniform_int_distribution<int>(0, count - 1)(random)];
    }

    // Drops points that lie within `simplifyValue` of the line through their neighbours
    // (Ramer-Douglas-Peucker); the ends always stay. Written back into `source`.
    static std::vector<engine::Vector3>& Simplify(std::vector<engine::Vector3>& source, float simplifyValue);
    // Const vectors and other ranges come here and are left unchanged; a modifiable vector picks
    // the in-place overload.
    template <std::ranges::input_range R>
    static std::vector<engine::Vector3> Simplify(const R& source, float simplifyValue) {
        std::vector<engine::Vector3> list = LinqExtentions::ToList(source);
        // `list` is a modifiable vector, so this calls the in-place overload and does not recurse.
        Simplify(list, simplifyValue);
        return list;
    }

private:
    template <class T>
    static T First(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("random pick from an empty sequence");
        return list.front();
    }
};

}  // namespace Utilities
