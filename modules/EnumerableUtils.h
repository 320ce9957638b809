/*
 * Small helpers for ranges: a search by object identity, a reversed copy and a one-item array.
 */
#pragma once
#include <algorithm>
#include <array>
#include <memory>
#include <ranges>
#include <vector>

namespace Utilities {

struct EnumerableUtils {
    // Position of the first item that is the same object as `value` (for pointers: the same pointee), or -1.
    template <std::ranges::input_range R, class T>
    static int IndexOf(const R& ieEnumerator, const T& value) {
        int index = 0;
        for (const auto& item : ieEnumerator) {
            if (SameObject(item, value)) return index;
            ++index;
        }
        return -1;
    }
    // Copies the items and leaves the source as it was. The range's begin and end must have the
    // same type for the vector constructor.
    template <std::ranges::input_range R>
    static std::vector<std::ranges::range_value_t<R>> Reversed(const R& enumerable) {
        std::vector<std::ranges::range_value_t<R>> out(std::ranges::begin(enumerable), std::ranges::end(enumerable));
        std::ranges::reverse(out);
        return out;
    }
    template <class T>
    static std::array<T, 1> ToEnumerable(T obj) {
        // Moved in, so a move-only object works too; the array owns it.
        return {std::move(obj)};
    }

private:
    template <class A, class B>
    static bool SameObject(const A& item, const B& value) {
        // Pointers and handles compare by what they point to, so the two kinds can be mixed and a
        // null value matches the first null item. Other items compare by their own address: in a
        // vector {5, 5}, passing its second element finds 1, while a separate 5 finds -1.
        if constexpr (std::is_pointer_v<A> || requires { item.get(); })
            return ToAddress(item) == ToAddress(value);
        else
            return &item == &value;
    }
    template <class P>
    static const void* ToAddress(const P& p) {
        if constexpr (std::is_pointer_v<P>)
            return p;
        else if constexpr (requires { p.get(); })
            return p.get();
        else
            return &p;
    }
};

}  // namespace Utilities
