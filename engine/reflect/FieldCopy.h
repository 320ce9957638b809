#pragma once
#include <array>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Ptr.h"

namespace engine {

struct TypeInfo;
const TypeInfo* FindTypeInfo(const std::type_info& type);

// What a copy of an object tree needs from the copier: the copy's counterpart of an object of the
// copied tree, the object itself for one outside it (assets, templates, other objects), or null for a
// part of the tree that was not copied.
class CopyContext {
public:
    virtual ~CopyContext() = default;
    virtual Object* Map(Object* original) const = 0;
};

// Copies the registered fields of a record (false without any registered type).
bool CopyRecordFields(const TypeInfo& info, const void* from, void* to, CopyContext& ctx);

// Copies one designer field value from an original to its copy, references remapped. Registered
// records go field by field (what is not a designer field keeps the copy's own default); other values
// are assigned.
template <class V, class Enable = void>
struct FieldCopier {
    static void Copy(const V& from, V& to, CopyContext& ctx) {
        if constexpr (std::is_class_v<V>) {
            static const TypeInfo* const info = FindTypeInfo(typeid(V));
            if (info && CopyRecordFields(*info, &from, &to, ctx)) return;
        }
        if constexpr (std::is_copy_assignable_v<V>) to = from;
    }
};

template <class T>
struct FieldCopier<Ptr<T>> {
    static void Copy(const Ptr<T>& from, Ptr<T>& to, CopyContext& ctx) {
        T* target = from.get();
        if (!target) {
            to = nullptr;
            return;
        }
        Object* original = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            original = target;
        } else {
            original = dynamic_cast<Object*>(target);
        }
        to = dynamic_cast<T*>(ctx.Map(original));
    }
};

template <class E>
struct FieldCopier<std::vector<E>> {
    static void Copy(const std::vector<E>& from, std::vector<E>& to, CopyContext& ctx) {
        if constexpr (std::is_same_v<E, bool>) {
            to = from;
        } else {
            to.assign(from.size(), E{});
            for (size_t i = 0; i < from.size(); ++i) FieldCopier<E>::Copy(from[i], to[i], ctx);
        }
    }
};

template <class E, size_t N>
struct FieldCopier<std::array<E, N>> {
    static void Copy(const std::array<E, N>& from, std::array<E, N>& to, CopyContext& ctx) {
        for (size_t i = 0; i < N; ++i) FieldCopier<E>::Copy(from[i], to[i], ctx);
    }
};

template <class E>
struct FieldCopier<std::optional<E>> {
    static void Copy(const std::optional<E>& from, std::optional<E>& to, CopyContext& ctx) {
        if (!from) {
            to.reset();
            return;
        }
        E value{};
        FieldCopier<E>::Copy(*from, value, ctx);
        to = std::move(value);
    }
};

}  // namespace engine
