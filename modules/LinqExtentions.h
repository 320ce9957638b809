/*
 * Sequence helpers in two families. The lazy ones wrap their source through Lazy, which hands
 * every walk a new pull closure holding its own position, so nothing is read until the result is
 * walked and a second walk starts over. The eager ones read the source at once and return a value,
 * a vector or a span. Shuffling rests on OrderByKeys, and the repeated random run combines such
 * shuffles with Except to keep one pass from starting with the item that ended the last.
 */
#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <random>
#include <ranges>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "modules/LazySequence.h"

namespace Utilities {

// Picks the pairwise form of ForEach: action(previous, current[, index]), starting with (last, first).
struct PairwiseTag {};
inline constexpr PairwiseTag Pairwise{};

// Sequence operations over any range. Lazy results keep the source: an lvalue source must outlive them.
struct LinqExtentions {
    template <class R>
    using Item = std::ranges::range_value_t<R>;

    template <std::ranges::input_range R, class Action>
    static void ForEach(R&& source, Action action) {
        // The one-argument form wins when the action accepts it; otherwise the action also
        // receives a zero-based index. An action callable both ways therefore never sees the
        // index.
        if constexpr (std::is_invocable_v<Action&, std::ranges::range_reference_t<R>>) {
            for (auto&& item : source) action(item);
        } else {
            int index = 0;
            for (auto&& item : source) action(item, index++);
        }
    }

    // The count is read again at each step, so the action may change the list.
    template <std::ranges::random_access_range R, class Action>
    static void ForEach(R& source, PairwiseTag, Action action) {
        for (size_t i = 0; i < std::ranges::size(source); ++i) {
            // The first item is paired with the last, closing the loop: {A, B, C} gives (C, A),
            // (A, B), (B, C), and a single item is paired with itself.
            const size_t previous = i == 0 ? std::ranges::size(source) - 1 : i - 1;
            // Both items are copied, so they stay valid if the action adds to or removes from the
            // list. Changes the action makes to its arguments do not reach the list.
            Item<R> a = source[previous];
            Item<R> b = source[i];
            if constexpr (std::is_invocable_v<Action&, Item<R>&, Item<R>&, int>)
                action(a, b, static_cast<int>(i));
            else
                action(a, b);
        }
    }

    // Summed in floats and divided by the count; an empty source is rejected.
    template <std::ranges::input_range R>
        requires std::is_same_v<Item<R>, engine::Vector2>
    static engine::Vector2 Average(const R& source) {
        return Average(source, [](const engine::Vector2& v) { return v; });
    }
    template <std::ranges::input_range R, class Selector>
    static auto Average(const R& source, const Selector& selector) {
        using V = std::remove_cvref_t<std::invoke_result_t<const Selector&, const Item<R>&>>;
        static_assert(std::is_same_v<V, engine::Vector2> || std::is_same_v<V, engine::Vector3>);
        // An empty std::function or null function pointer is rejected before the source is read.
        if (IsMissing(selector)) throw std::invalid_argument("selector");
        V sum = V::zero();
        // Counted during the walk because an input range need not know its size and may allow only
        // one pass.
        size_t count = 0;
        for (const auto& item : source) {
            sum += selector(item);
            ++count;
        }
        if (count == 0) throw std::invalid_argument("");
        return sum / static_cast<float>(count);
    }
    // Unlike Average, an empty source is accepted and gives the zero vector.
    template <std::ranges::input_range R, class Selector>
    static engine::Vector3 Sum(const R& source, const Selector& selector) {
        if (IsMissing(selector)) throw std::invalid_argument("source");
        engine::Vector3 sum = engine::Vector3::zero();
        for (const auto& item : source) sum += selector(item);
        return sum;
    }

    template <std::ranges::viewable_range R>
    static LazySequence<Item<R>> ExceptFirst(R&& source) {
        return Lazy(std::forward<R>(source), [](auto& view) {
            return [it = std::ranges::begin(view), end = std::ranges::end(view), first = true]() mutable
                   -> std::optional<Item<R>> {
                // The skip waits for the first pull, and the end test keeps an empty source from
                // being stepped past its end. {1, 2, 3} gives 2, 3.
                if (first && it != end) ++it;
                first = false;
                if (it == end) return std::nullopt;
                return TakeNext(it);
            };
        });
    }
    // Reads one item ahead.
    template <std::ranges::viewable_range R>
    static LazySequence<Item<R>> ExceptLast(R&& source) {
        return Lazy(std::forward<R>(source), [](auto& view) {
            // `held` is the item read but not yet given out; it is released only once another item
            // is known to follow. For {1, 2, 3}, 1 is held and given when 2 is seen, 2 is given
            // when 3 is seen, and 3 stays held at the end. A single item gives nothing.
            return [it = std::ranges::begin(view), end = std::ranges::end(view),
                    held = std::optional<Item<R>>{}, started = false]() mutable -> std::optional<Item<R>> {
                if (!started) {
                    started = true;
                    if (it == end) return std::nullopt;
                    held = *it++;
                }
                if (it == end) return std::nullopt;
                std::optional<Item<R>> out = std::move(held);
                held = *it++;
                return out;
            };
        });
    }
    template <std::ranges::viewable_range R>
    static LazySequence<Item<R>> ExceptIndexes(R&& source, std::vector<int> indexes) {
        return Lazy(std::forward<R>(source), [indexes = std::move(indexes)](auto& view) {
            // The pull refers to the index list stored in the factory closure, which Lazy keeps
            // alive for as long as the pull exists. Indexes are zero-based: {a, b, c, d} without
            // {1, 3} gives a, c. Repeated indexes or ones outside the source change nothing.
            return [it = std::ranges::begin(view), end = std::ranges::end(view), index = 0,
                    &indexes]() mutable -> std::optional<Item<R>> {
                for (; it != end; ++it, ++index)
                    if (std::ranges::find(indexes, index) == indexes.end()) {
                        // Returning here skips the loop's own increment, so the index is advanced
                        // by hand to stay level with the iterator that TakeNext moves.
                        ++index;
                        return TakeNext(it);
                    }
                return std::nullopt;
            };
        });
    }
    template <std::ranges::viewable_range R>
    static LazySequence<Item<R>> Add(R&& source, Item<R> value) {
        return Lazy(std::forward<R>(source), [value = std::move(value)](auto& view) {
            return [it = std::ranges::begin(view), end = std::ranges::end(view), done = false,
                    &value]() mutable -> std::optional<Item<R>> {
                if (it != end) return TakeNext(it);
                // `done` makes the value appear once, after the source runs out; further pulls
                // then report the end. An empty source gives just the value.
                if (done) return std::nullopt;
                done = true;
                return value;
            };
        });
    }
    template <std::ranges::viewable_range R>
    static LazySequence<Item<R>> AddFirst(R&& source, Item<R> t) {
        return Lazy(std::forward<R>(source), [t = std::move(t)](auto& view) {
            return [it = std::ranges::begin(view), end = std::ranges::end(view), first = true,
                    &t]() mutable -> std::optional<Item<R>> {
                // The value is given before the source is looked at, so it appears for an empty
                // source too.
                if (first) {
                    first = false;
                    return t;
                }
                if (it == end) return std::nullopt;
                return TakeNext(it);
            };
        });
    }

    // Set difference: each kept item once, in the order of its first occurrence in source.
    // `excepts` holds either items or sequences of items.
    template <std::ranges::input_range R, std::ranges::input_range S>
    static std::vector<Item<R>> Except(const R& source, const S& excepts) {
        std::vector<Item<R>> removed;
        // Items convertible to the source's type are taken as the items to remove; anything else
        // is walked as a sequence of them.
        if constexpr (std::is_convertible_v<Item<S>, Item<R>>) {
            for (const auto& item : excepts) removed.push_back(item);
        } else {
            for (const auto& sequence : excepts)
                for (const auto& item : sequence) removed.push_back(item);
        }
        std::vector<Item<R>> out;
        // Linear searches need only equality, not hashing or ordering, but the cost grows with the
        // product of the sizes. {1, 2, 2, 3} without {3} gives 1, 2.
        for (const auto& item : source)
            if (!Contains(removed, item) && !Contains(out, item)) out.push_back(item);
        return out;
    }
    template <std::ranges::input_range R>
    static std::vector<Item<R>> Except(const R& source, std::initializer_list<Item<R>> items) {
        return Except(source, std::vector<Item<R>>(items));
    }

    // The span views the caller's storage without copying: writes through it reach the array,
    // which must outlive it.
    template <class T, size_t N>
    static std::span<T> ToEnumerable(T (&source)[N]) {
        return std::span<T>(source);
    }
    // Anything that makes the vector reallocate, such as growth, leaves the span dangling.
    template <class T>
    static std::span<T> ToEnumerable(std::vector<T>& source) {
        return std::span<T>(source);
    }

    template <std::ranges::input_range R>
    static std::vector<Item<R>> ToList(R&& source) {
        std::vector<Item<R>> out;
        for (auto&& item : source) out.push_back(item);
        return out;
    }
    template <std::ranges::input_range R>
    static std::vector<Item<R>>& ToList(R&& source, std::vector<Item<R>>& listSource) {
        // Cleared before the source is read, so the source must not be a view of this same list.
        // The returned reference is the caller's own list.
        listSource.clear();
        for (auto&& item : source) listSource.push_back(item);
        return listSource;
    }

    // Ordered by a random key drawn once per item; equal keys keep their order.
    template <std::ranges::input_range R>
    static std::vector<Item<R>> Randomized(const R& source) {
        return OrderByKeys(source, [] { return static_cast<double>(engine::Random::value()); });
    }
    // Draws from the caller's generator and advances it, so the same starting state and source
    // repeat the same order.
    template <std::ranges::input_range R>
    static std::vector<Item<R>> Randomized(const R& source, std::mt19937& random) {
        return OrderByKeys(source, [&random] { return std::uniform_real_distribution<double>(0.0, 1.0)(random); });
    }
    // A run of `amount` picks from successive shuffles; a later shuffle leaves out the previous
    // pass's last pick and may give it back once at a random point. Worked out on each walk.
    template <std::ranges::viewable_range R>
    static LazySequence<Item<R>> Randomized(R&& source, int amount) {
        return Lazy(std::forward<R>(source), [amount](auto& view) {
            // The whole run is worked out when a walk begins, so two walks can give different
            // runs. An amount of zero or less, or an empty source, gives nothing.
            auto run = std::make_shared<std::vector<Item<R>>>(RandomRun(view, amount));
            return [run, next = size_t{0}]() mutable -> std::optional<Item<R>> {
                if (next >= run->size()) return std::nullopt;
                return (*run)[next++];
            };
        });
    }

private:
    template <class It>
    static auto TakeNext(It& it) {
        // Copied before stepping, since advancing an input iterator may invalidate what it
        // referred to.
        auto item = *it;
        ++it;
        return item;
    }
    // The fallback for callables such as lambdas, which have no null state; the overloads below
    // handle the two kinds that do.
    template <class F>
    static bool IsMissing(const F&) {
        return false;
    }
    template <class S>
    static bool IsMissing(const std::function<S>& f) {
        return !f;
    }
    template <class Rt, class... A>
    static bool IsMissing(Rt (*f)(A...)) {
        return f == nullptr;
    }

    template <class T>
    static bool Contains(const std::vector<T>& list, const T& item) {
        return std::ranges::find(list, item) != list.end();
    }

    // Keeps the source (owned when given as a temporary) and starts a new pull on every walk.
    template <class R, class MakePull>
    static LazySequence<Item<R>> Lazy(R&& source, MakePull makePull) {
        // The view sits on the heap so that iterators into it stay valid while the closures are
        // copied and moved. An lvalue source is only referred to, while a temporary is moved in.
        auto view = std::make_shared<decltype(std::views::all(std::forward<R>(source)))>(
            std::views::all(std::forward<R>(source)));
        auto make = std::make_shared<MakePull>(std::move(makePull));
        return LazySequence<Item<R>>([view, make]() -> typename LazySequence<Item<R>>::Pull {
            // The pull also holds the view and the factory, so a walk in progress survives the
            // LazySequence that began it.
            return [view, make, pull = (*make)(*view)]() mutable { return pull(); };
        });
    }

    template <class R, class Key>
    static std::vector<Item<R>> OrderByKeys(const R& source, Key key) {
        std::vector<std::pair<double, Item<R>>> keyed;
        // Keys are drawn before sorting, so comparisons see fixed values; drawing inside the
        // comparison would give the sort an inconsistent order.
        for (const auto& item : source) keyed.emplace_back(key(), item);
        std::ranges::stable_sort(keyed, {}, &std::pair<double, Item<R>>::first);
        std::vector<Item<R>> out;
        out.reserve(keyed.size());
        for (auto& [k, item] : keyed) out.push_back(std::move(item));
        return out;
    }

    template <class V>
    static auto RandomRun(V& view, int amount) {
        using T = std::ranges::range_value_t<V>;
        // The source is read once into a list, and every pass shuffles that copy.
        const std::vector<T> list = ToList(view);
        std::vector<T> out;
        const int n = static_cast<int>(list.size());
        if (n == 0) return out;
        // With one item, leaving out the previous pick would empty every later pass, so the item
        // is simply repeated.
        if (n == 1) {
            for (int k = 0; k < amount; ++k) out.push_back(list[0]);
            return out;
        }
        int i = 0;
        std::optional<T> previous, current;
        int reinsertAt = -1;
        while (i < amount) {
            // The first pass shuffles everything. Later ones drop items equal to the previous
            // pass's last pick, so that pick cannot open the new pass.
            const std::vector<T> pass =
                previous ? Except(Randomized(list), std::vector<T>{*previous}) : Randomized(list);
            // Every item equal to the previous pick: nothing can be given any more.
            if (pass.empty()) break;
            for (const T& item : pass) {
                if (i >= amount) break;
                out.push_back(item);
                current = item;
                ++i;
                if (previous && i == reinsertAt) out.push_back(*previous);
            }
            previous = current;
            // Picks a count within the next n picks: with i = 3 and n = 3 it is 4, 5 or 6. The
            // next pass, short of at least one item, reaches at most 5, so 6 means the item is not
            // given back.
            reinsertAt = engine::Random::Range(i + 1, i + n + 1);
        }
        return out;
    }
};

}  // namespace Utilities
