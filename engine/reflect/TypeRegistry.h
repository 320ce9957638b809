#pragma once
#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

class Object;
class LoadContext;
class SaveContext;
class CopyContext;


// One designer field: read from and written to JSON through its codec.
struct FieldInfo {
    std::string name;
    // Reads `value` into the field of `object`; returns false (and fills `error`) when the value cannot be used.
    std::function<bool(void* object, const Json& value, LoadContext& ctx, std::string& error)> read;
    std::function<Json(const void* object, SaveContext& ctx)> write;
    // Copies the field from an original to its copy (Instantiate), references remapped.
    std::function<void(const void* from, void* to, CopyContext& ctx)> copy;
    // Method to call after the field is set from tools; empty: none.
    std::string onValueChanged;
};

// One method callable by name, with at most one argument (given as JSON).
struct MethodInfo {
    std::string name;
    bool takesArgument = false;
    std::function<void(Object& target, const Json& argument)> call;
};

// One event reachable by name (an engine::Event member, or a static one of the type).
struct EventInfo {
    std::string name;
    bool isStatic = false;
    size_t arity = 0;
    // `object` is ignored for static events.
    std::function<size_t(void* object)> listenerCount;
    // Calls every listener; false (and nobody called) when the arguments do not fit the event.
    std::function<bool(void* object, const std::vector<std::any>& args)> raise;
};

struct TypeInfo {
    enum class Kind { Record, Object };
    std::string name;
    std::type_index type{typeid(void)};
    std::type_index baseType{typeid(void)};
    const TypeInfo* base = nullptr;
    Kind kind = Kind::Record;
    int executionOrder = 0;
    bool executionOrderSet = false;
    // Objects only: makes a fresh instance (components and settings assets).
    std::function<std::unique_ptr<Object>()> factory;
    // Records only: casts a type-erased record to this type's storage.
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<EventInfo> events;
    mutable std::vector<const FieldInfo*> allFields;
    mutable bool allFieldsReady = false;

    // Own fields after the base's, in declaration order (worked out once).
    const std::vector<const FieldInfo*>& AllFields() const;
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    const EventInfo* FindEvent(std::string_view name, bool isStatic) const;
    bool IsA(const TypeInfo* other) const;
};

template <class T>
class TypeBuilder;

// Every component, settings asset and saved record type declares itself once.
class TypeRegistry {
public:
    template <class T>
    static bool Declare(const char* name, void (*describe)(TypeBuilder<T>&));

    static const TypeInfo* Find(const std::type_info& type);
    static const TypeInfo* FindByName(std::string_view name);
    template <class T>
    static const TypeInfo* Of() {
        return Find(typeid(T));
    }
    // Registered name, or a cleaned-up compiler name for unregistered types.
    static std::string NameOf(const std::type_info& type);
    // Inherited through registered bases; 0 when none is set.
    static int ExecutionOrderOf(const std::type_info& type);
    static const MethodInfo* FindMethod(const std::type_info& type, std::string_view name);
    static std::vector<const TypeInfo*> All();

    // Implementation detail of Declare.
    static TypeInfo& Add(std::unique_ptr<TypeInfo> info, std::function<void(TypeInfo&)> describe);
};

}  // namespace engine

#include "engine/reflect/TypeBuilder.h"

// Declares a type in the registry, inside the type's own namespace:
//   ISLE_TYPE(Pump) { type.Base<engine::Behaviour>().Order(10).Field("capacity", &Pump::capacity); }
#define ISLE_TYPE(T)                                                                           \
    static void IsleDescribe_##T(::engine::TypeBuilder<T>& type);                              \
    [[maybe_unused]] static const bool isleDeclared_##T =                                      \
        ::engine::TypeRegistry::Declare<T>(#T, &IsleDescribe_##T);                             \
    static void IsleDescribe_##T([[maybe_unused]] ::engine::TypeBuilder<T>& type)
