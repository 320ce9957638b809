#pragma once
#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeRegistry.h"

namespace Utilities {

// The empty event-arguments value of the (sender, arguments) events.
struct EventArgs {};

// Fields, methods and events of registered types by exact name. Values travel as their field codec's
// JSON form, so a reference field reads as nothing.
struct ReflectionUtils {
    struct FieldRef {
        engine::Ptr<engine::Object> object;
        const engine::FieldInfo* field = nullptr;
    };
    struct MethodRef {
        engine::Ptr<engine::Object> object;
        const engine::MethodInfo* method = nullptr;
    };

    // Own fields first, then those of each base in turn; null when none.
    static const engine::FieldInfo* GetFieldInfo(const engine::Object& obj, std::string_view name);
    static FieldRef GetField(engine::Object& obj, std::string_view name);
    // Nothing for a missing field or value; a value that is not a T throws std::bad_cast.
    template <class T>
    static std::optional<T> GetValue(const engine::Object& obj, std::string_view name) {
        const engine::FieldInfo* field = GetFieldInfo(obj, name);
        if (!field) return std::nullopt;
        engine::SaveContext save;
        const engine::Json json = field->write(&obj, save);
        if (json.is_null()) return std::nullopt;
        T value{};
        engine::LoadContext load;
        std::string error;
        if (!engine::FieldCodec<T>::Read(json, value, load, error)) throw std::bad_cast();
        return value;
    }
    static MethodRef GetMethod(engine::Object& obj, std::string_view methodName);
    // False (with a warning) when the object is gone or there is no method.
    static bool Invoke(const MethodRef& method, const engine::Json& parameters = nullptr);
    // False (with an error) when the value does not fit the field. Afterwards, when asked, calls the
    // method named by the field's value-changed mark.
    static bool SetValue(const FieldRef& field, const engine::Json& value, bool onValueChangedMethodInvoke);

    // Calls each listener of the source's event with (source, eventArgs); the event must take
    // (engine::Object*, the arguments' type).
    static void RaiseEvent(engine::Object& source, std::string_view eventName, std::any eventArgs);
    static void RaiseEvent(engine::Object& source, std::string_view eventName) {
        RaiseEvent(source, eventName, std::any(EventArgs{}));
    }
    // A static event of the type, called with `args`.
    static void RaiseEvent(const std::type_info& sourceType, std::string_view eventName, std::vector<std::any> args);
    static void RaiseEvent(const std::type_info& sourceType, std::string_view eventName) {
        RaiseEvent(sourceType, eventName, {});
    }
};

}  // namespace Utilities
