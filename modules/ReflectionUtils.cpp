/*
 * Looks up fields, methods and events in the type registry by name and acts on them. GetField and
 * GetMethod return an object paired with a possibly null descriptor, and SetValue and Invoke test
 * both halves before use. The two RaiseEvent forms differ in whether they look for an instance or
 * a static event, then share Raise.
 */
#include "modules/ReflectionUtils.h"

#include "engine/core/Log.h"

namespace Utilities {
namespace {

const std::string kMismatch = "Number of parameters specified does not match the expected number. Event Name: ";

void Raise(const engine::EventInfo* event, void* object, std::string_view eventName, const std::vector<std::any>& args,
           const std::string& missing) {
    // An unknown event and one without listeners give the same warning, so that message does not
    // prove the name is wrong.
    if (!event || event->listenerCount(object) == 0) {
        engine::Log::Warning(missing);
        return;
    }
    if (!event->raise(object, args)) engine::Log::Error(kMismatch + std::string(eventName));
}

}  // namespace

const engine::FieldInfo* ReflectionUtils::GetFieldInfo(const engine::Object& obj, std::string_view name) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find(typeid(obj));
    return type ? type->FindField(name) : nullptr;
}

ReflectionUtils::FieldRef ReflectionUtils::GetField(engine::Object& obj, std::string_view name) {
    // The Ptr lets a reference be kept: if the object is destroyed later, SetValue sees null and
    // does not touch it.
    return {engine::Ptr<engine::Object>(&obj), GetFieldInfo(obj, name)};
}

ReflectionUtils::MethodRef ReflectionUtils::GetMethod(engine::Object& obj, std::string_view methodName) {
    return {engine::Ptr<engine::Object>(&obj), engine::TypeRegistry::FindMethod(typeid(obj), methodName)};
}

bool ReflectionUtils::Invoke(const MethodRef& method, const engine::Json& parameters) {
    engine::Object* target = method.object.get();
    if (!target || !method.method) {
        engine::Log::Warning("ReflectionUtils: no method to invoke");
        return false;
    }
    method.method->call(*target, parameters);
    // True means the method was called; whatever the call itself returned is not looked at.
    return true;
}

bool ReflectionUtils::SetValue(const FieldRef& field, const engine::Json& value, bool onValueChangedMethodInvoke) {
    engine::Object* target = field.object.get();
    if (!target || !field.field) {
        engine::Log::Warning("ReflectionUtils: no field to set");
        return false;
    }
    engine::LoadContext context;
    std::string error;
    // A failed read returns before the value-changed method, so that method runs only after a
    // successful set.
    if (!field.field->read(target, value, context, error)) {
        engine::Log::Error("ReflectionUtils: cannot set " + field.field->name + ": " + error);
        return false;
    }
    // The outcome of this call is ignored: if the named method does not exist, Invoke warns and
    // SetValue still returns true.
    if (onValueChangedMethodInvoke && !field.field->onValueChanged.empty())
        Invoke(GetMethod(*target, field.field->onValueChanged));
    return true;
}

void ReflectionUtils::RaiseEvent(engine::Object& source, std::string_view eventName, std::any eventArgs) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find(typeid(source));
    const engine::EventInfo* event = type ? type->FindEvent(eventName, false) : nullptr;
    // The sender is stored as engine::Object*, and std::any matches types exactly, so it cannot be
    // taken out as a pointer to a derived class.
    Raise(event, &source, eventName, {std::any(&source), std::move(eventArgs)},
          "Could not find event in " + source.name() + " of name " + std::string(eventName));
}

void ReflectionUtils::RaiseEvent(const std::type_info& sourceType, std::string_view eventName,
                                 std::vector<std::any> args) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find(sourceType);
    const engine::EventInfo* event = type ? type->FindEvent(eventName, true) : nullptr;
    // A static event has no owner, hence the null object, and no sender is put in front of the
    // arguments: the caller's list is passed as it is.
    Raise(event, nullptr, eventName, args,
          "Could not find event in " + engine::TypeRegistry::NameOf(sourceType) + " of name " + std::string(eventName));
}

}  // namespace Utilities
