#pragma once
#include <functional>
#include <string>
#include <typeinfo>

#include "engine/core/Json.h"

namespace engine {

class Object;
class GameObject;

// What a field codec may ask of whoever is loading: references resolved after every object exists,
// settings assets and templates by path. Records (saved data) load without references.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // Strict loads (scenes, prefabs) fail on a bad value; lenient ones (saved records) keep the default.
    virtual bool strict() const { return false; }
    // `assign` receives the resolved object (never null) and returns false when its type does not fit.
    virtual bool DeferReference(const Json& value, std::function<bool(Object*)> assign, std::string& error) {
        (void)value;
        (void)assign;
        error = "references are not allowed here";
        return false;
    }
    virtual Object* ResolveAsset(const std::string& path, const std::type_info& type, std::string& error) {
        (void)path;
        (void)type;
        error = "assets are not allowed here";
        return nullptr;
    }
    virtual GameObject* ResolvePrefab(const std::string& path, std::string& error) {
        (void)path;
        error = "templates are not allowed here";
        return nullptr;
    }
};

// The writing side: how a reference to an object is written.
class SaveContext {
public:
    virtual ~SaveContext() = default;
    virtual Json WriteReference(const Object* object) {
        (void)object;
        return nullptr;
    }
};

}  // namespace engine
