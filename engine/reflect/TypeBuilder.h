#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// Fluent description of one registered type.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>, "Base must be a base class");
        info_.baseType = std::type_index(typeid(B));
        return *this;
    }
    TypeBuilder& Order(int executionOrder) {
        info_.executionOrder = executionOrder;
        info_.executionOrderSet = true;
        return *this;
    }
    template <class V>
    TypeBuilder& Field(const char* name, V T::*member) {
        FieldInfo f;
        f.name = name;
        f.read = [member](void* obj, const Json& value, LoadContext& ctx, std::string& error) {
            return FieldCodec<V>::Read(value, static_cast<T*>(obj)->*member, ctx, error);
        };
        f.write = [member](const void* obj, SaveContext& ctx) -> Json {
            return FieldCodec<V>::Write(static_cast<const T*>(obj)->*member, ctx);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // A designer value reached through accessors instead of a member.
    template <class V, class Get, class Set>
    TypeBuilder& Property(const char* name, Get get, Set set) {
        FieldInfo f;
        f.name = name;
        f.read = [set](void* obj, const Json& value, LoadContext& ctx, std::string& error) {
            V v{};
            if (!FieldCodec<V>::Read(value, v, ctx, error)) return false;
            set(*static_cast<T*>(obj), v);
            return true;
        };
        f.write = [get](const void* obj, SaveContext& ctx) -> Json {
            return FieldCodec<V>::Write(get(*static_cast<const T*>(obj)), ctx);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    template <class C>
    TypeBuilder& Method(const char* name, void (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        MethodInfo m;
        m.name = name;
        m.call = [fn](Object& target, const Json&) {
            if (auto* t = dynamic_cast<T*>(&target)) (t->*fn)();
        };
        info_.methods.push_back(std::move(m));
        return *this;
    }
    template <class C, class A>
    TypeBuilder& Method(const char* name, void (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        using Arg = std::remove_cvref_t<A>;
        MethodInfo m;
        m.name = name;
        m.takesArgument = true;
        m.call = [fn](Object& target, const Json& argument) {
            auto* t = dynamic_cast<T*>(&target);
            if (!t) return;
            Arg value{};
            LoadContext lenient;
            std::string error;
            if (!argument.is_null()) FieldCodec<Arg>::Read(argument, value, lenient, error);
            (t->*fn)(value);
        };
        info_.methods.push_back(std::move(m));
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T>
bool TypeRegistry::Declare(const char* name, void (*describe)(TypeBuilder<T>&)) {
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = std::type_index(typeid(T));
    if constexpr (std::is_base_of_v<Object, T>) {
        info->kind = TypeInfo::Kind::Object;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info->factory = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
    }
    Add(std::move(info), [describe](TypeInfo& ti) {
        TypeBuilder<T> b(ti);
        describe(b);
    });
    return true;
}

}  // namespace engine
