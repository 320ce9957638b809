/*
 * Turns a chain of calls such as Base, Field and Event into the type-erased entries of one
 * TypeInfo. Typed member, accessor and function pointers are captured in lambdas that take void*
 * or Object& and cast back to T, so the registry can use them without knowing T.
 * TypeRegistry::Declare fills in name, type and factory at once, but the describe function that
 * drives the builder is stored and runs when the registry is next searched.
 */
#pragma once
#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Event.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/FieldCopy.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// Fluent description of one registered type.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Stores the type index alone, since the base may not be declared yet; Finish turns it into
    // the base pointer.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>, "Base must be a base class");
        info_.baseType = std::type_index(typeid(B));
        return *this;
    }
    TypeBuilder& Order(int executionOrder) {
        info_.executionOrder = executionOrder;
        // The flag tells an explicit 0 from no order at all: Order(0) on a derived type stops it
        // inheriting a base's 10.
        info_.executionOrderSet = true;
        return *this;
    }
    template <class V>
    TypeBuilder& Field(const char* name, V T::*member) {
        if (Declared(name)) return *this;
        FieldInfo f;
        f.name = name;
        // The cast back from void* is unchecked, so obj must be the address of a T. Reading goes
        // straight into the member, whose current value is what the codec starts from.
        f.read = [member](void* obj, const Json& value, LoadContext& ctx, std::string& error) {
            return FieldCodec<V>::Read(value, static_cast<T*>(obj)->*member, ctx, error);
        };
        f.write = [member](const void* obj, SaveContext& ctx) -> Json {
            return FieldCodec<V>::Write(static_cast<const T*>(obj)->*member, ctx);
        };
        f.copy = [member](const void* from, void* to, CopyContext& ctx) {
            FieldCopier<V>::Copy(static_cast<const T*>(from)->*member, static_cast<T*>(to)->*member, ctx);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // A designer value reached through accessors instead of a member.
    template <class V, class Get, class Set>
    TypeBuilder& Property(const char* name, Get get, Set set) {
        if (Declared(name)) return *this;
        FieldInfo f;
        f.name = name;
        f.read = [set](void* obj, const Json& value, LoadContext& ctx, std::string& error) {
            // Reads into a temporary so the setter runs only after a successful read. It starts
            // from V{} and not the current value: {"x": 5} for a Vector2Int property also puts y
            // back to its default, while a plain Field keeps the old y.
            V v{};
            if (!FieldCodec<V>::Read(value, v, ctx, error)) return false;
            set(*static_cast<T*>(obj), v);
            return true;
        };
        f.write = [get](const void* obj, SaveContext& ctx) -> Json {
            return FieldCodec<V>::Write(get(*static_cast<const T*>(obj)), ctx);
        };
        // Getter and setter work on whole values, so references are remapped in a temporary before
        // the copy's setter sees it.
        f.copy = [get, set](const void* from, void* to, CopyContext& ctx) {
            V v{};
            FieldCopier<V>::Copy(get(*static_cast<const T*>(from)), v, ctx);
            set(*static_cast<T*>(to), v);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // Marks the field declared last: tools call `method` after they set it.
    TypeBuilder& OnValueChanged(const char* method) {
        if (!info_.fields.empty()) info_.fields.back().onValueChanged = method;
        return *this;
    }
    template <class... A>
    TypeBuilder& Event(const char* name, engine::Event<A...> T::*member) {
        return AddEvent<A...>(name, false, [member](void* obj) -> engine::Event<A...>& {
            return static_cast<T*>(obj)->*member;
        });
    }
    template <class... A>
    TypeBuilder& StaticEvent(const char* name, engine::Event<A...>* storage) {
        // Only the pointer is kept, so the event must live as long as the registry entry is used.
        return AddEvent<A...>(name, true, [storage](void*) -> engine::Event<A...>& { return *storage; });
    }
    // C may be a base of T, because the address of an inherited method has the base's pointer
    // type. A target that is not a T is skipped silently.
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
            // A null argument calls the method with Arg{}. The result of Read is not checked, so
            // the call is made whatever it returns.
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
    // A second field of the same name is refused with one log line.
    bool Declared(const char* name) const {
        // Looks at this type's own fields only. A base may have a field of the same name, and
        // FindField then meets the derived one first.
        for (const auto& f : info_.fields)
            if (f.name == name) {
                LogDuplicateField(info_, name);
                return true;
            }
        return false;
    }

    // Member and static events differ only in `get`, which yields the event to count or raise.
    template <class... A, class Get>
    TypeBuilder& AddEvent(const char* name, bool isStatic, Get get) {
        EventInfo e;
        e.name = name;
        e.isStatic = isStatic;
        e.arity = sizeof...(A);
        e.listenerCount = [get](void* obj) { return get(obj).Count(); };
        e.raise = [get](void* obj, const std::vector<std::any>& args) {
            return Raise<A...>(get(obj), args, std::index_sequence_for<A...>{});
        };
        info_.events.push_back(std::move(e));
        return *this;
    }
    template <class... A, size_t... I>
    static bool Raise(engine::Event<A...>& event, const std::vector<std::any>& args, std::index_sequence<I...>) {
        if (args.size() != sizeof...(A)) return false;
        // The size check above keeps args[I] in range. The pointer form of any_cast gives null
        // instead of throwing and needs the exact type: an int does not fit a float parameter,
        // while a const std::string& parameter takes a std::string. With no parameters the fold is
        // true, so an empty list raises the event.
        if (!(std::any_cast<std::remove_cvref_t<A>>(&args[I]) && ...)) return false;
        event.Invoke(*std::any_cast<std::remove_cvref_t<A>>(&args[I])...);
        return true;
    }

    TypeInfo& info_;
};

template <class T>
bool TypeRegistry::Declare(const char* name, void (*describe)(TypeBuilder<T>&)) {
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = std::type_index(typeid(T));
    if constexpr (std::is_base_of_v<Object, T>) {
        info->kind = TypeInfo::Kind::Object;
        // Abstract types and those without a default constructor keep an empty factory, so test it
        // before calling.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info->factory = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
    }
    Add(std::move(info), [describe](TypeInfo& ti) {
        TypeBuilder<T> b(ti);
        describe(b);
    });
    // The constant result gives ISLE_TYPE a static bool to initialise, which is what makes the
    // declaration run at startup.
    return true;
}

}  // namespace engine
