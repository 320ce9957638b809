#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

// Component type tests without a dynamic_cast per call. Every component type gets a small id on first
// use; whether a type is a T (and where its T part sits) is learnt once per pair of types with
// dynamic_cast and then read from a table.
class TypeMatch {
public:
    // The component as a T, or null.
    template <class T>
    static T* Cast(Component* c);
    template <class T>
    static const T* Cast(const Component* c) {
        return Cast<T>(const_cast<Component*>(c));
    }

    // The id of a concrete component type (ids are never reused).
    static int IdOf(const std::type_info& type);
    // Forgets what was learnt (the process reset); ids and slots stay valid.
    static void Reset();

private:
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MAX;
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;

    static int NextSlot();
    template <class T>
    static int SlotOf() {
        static const int slot = NextSlot();
        return slot;
    }
    static std::vector<std::vector<std::ptrdiff_t>>& Table() {
        static std::vector<std::vector<std::ptrdiff_t>> table;
        return table;
    }
    static std::ptrdiff_t& Grow(int id, int slot);
};

}  // namespace engine
