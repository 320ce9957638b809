#pragma once
#include <map>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ptr.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "modules/StringUtils.h"
#include "toolkit/CoroutineUtils.h"

namespace Utilities {

// Scene objects parked instead of destroyed and handed out again instead of cloned. Clones of a
// template asset are filed under the template; others under the type named at the push. The state
// is static and lasts for the run; T is a component type on the pooled objects, or GameObject.
class ObjectPool {
public:
    template <class T>
    static T* PullOrCreate(T* templateObject) {
        engine::GameObject* object = ObjectOf(templateObject);
        if (!object) {
            LogMessage("Object you try to instantiate is null.", engine::LogLevel::Error);
            return nullptr;
        }
        engine::GameObject* root = RootOf(object);
        const int key = root->GetInstanceID();
        const bool fromTemplateAsset = IsTemplateAsset(root);
        T* result = ComponentOf<T>(PullFromTemplatePool(key));
        if (result) {
            if (fromTemplateAsset) AddToPulledDict(RootOf(ObjectOf(result)), key);
            --currentObjectsCount;
            if (IsLoggingEnabled) LogMessage("Object Pulled. Object Name = " + ObjectOf(result)->name());
            return result;
        }
        result = ComponentOf<T>(PullFromTypePool(typeid(T), nullptr));
        std::string message;
        if (!result) {
            result = dynamic_cast<T*>(engine::InstantiateObject(templateObject, {}));
            message = "Object Created. Object Name = ";
        } else {
            --currentObjectsCount;
            message = "Object Pulled. Object Name = ";
        }
        if (!result) return nullptr;
        if (IsLoggingEnabled) LogMessage(message + ObjectOf(result)->name());
        if (fromTemplateAsset) AddToPulledDict(RootOf(ObjectOf(result)), key);
        return result;
    }
    // Empty for amount <= 0 or a missing template (the latter reported).
    template <class T>
    static std::vector<T*> PullOrCreate(T* templateObject, int amount) {
        std::vector<T*> out;
        if (amount <= 0) return out;
        if (!ObjectOf(templateObject)) {
            LogMessage("Object you try to instantiate is null.", engine::LogLevel::Error);
            return out;
        }
        for (int i = 0; i < amount; ++i) out.push_back(PullOrCreate(templateObject));
        return out;
    }
    // From the pool by type, renamed; else a new object of that name with a new T.
    template <class T>
    static T* PullOrCreate(const std::string& name) {
        static_assert(std::is_base_of_v<engine::Component, T>, "a new object needs a component type");
        if (T* pooled = ComponentOf<T>(PullFromTypePool(typeid(T), &name))) return pooled;
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
    // Named after the type in words: ParticlesContainer gives "Particles Container".
    template <class T>
    static T* PullOrCreate() {
        return PullOrCreate<T>(NameOfType(typeid(T)));
    }
    template <class T>
    static std::vector<T*> PullOrCreate(int amount) {
        std::vector<T*> out;
        if (amount <= 0) {
            LogMessage("Objects create amount <= 0");
            return out;
        }
        for (int i = 0; i < amount; ++i) out.push_back(PullOrCreate<T>());
        return out;
    }

    template <class T>
    static void Push(T* item) {
        PushInternal(ObjectOf(item), typeid(T), true);
    }
    template <class T>
    static void Push(std::span<T* const> items) {
        for (T* item : items) Push(item);
    }
    template <class T>
    static void Push(const std::vector<T*>& items) {
        Push(std::span<T* const>(items));
    }
    // Without the repeated-push test of the pool by template.
    template <class T>
    static void PushUnsafe(T* item) {
        PushInternal(ObjectOf(item), typeid(T), false);
    }
    // Files the object under `key` with no test at all.
    template <class T>
    static void PushUnsafe(T* item, int key) {
        PushUnderKey(ObjectOf(item), key);
    }
    // On the shared runner; an object destroyed meanwhile is reported as missing.
    template <class T>
    static void PushOnNextFrame(T* item) {
        CoroutineUtils::StartCoroutine(PushAfterFrame(engine::Ptr<T>(item)));
    }
    template <class T>
    static void PushDelayed(T* item, float time) {
        engine::Ptr<T> kept(item);
        CoroutineUtils::StartCoroutine(CoroutineUtils::Delay(time, [kept] { Push(kept.get()); }));
    }
    // Everything pooled under the argument's own object (not its root).
    template <class T>
    static void RemoveAllObjects(T* templateObject) {
        if (engine::GameObject* object = ObjectOf(templateObject)) RemoveAllObjects(object->GetInstanceID());
    }
    static void RemoveAllObjects(int key);

    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline std::map<std::type_index, std::vector<engine::Ptr<engine::GameObject>>> pushedObjectsType;
    static inline std::map<int, std::map<int, engine::Ptr<engine::GameObject>>> pushedObjects;
    static inline std::map<int, std::vector<std::pair<int, engine::Ptr<engine::GameObject>>>> pushedObjectsStack;
    static inline std::map<int, std::set<int>> pulledObjects;
    static constexpr int maxObjectsCount = 2500;
    static constexpr int removeOldestWhenFullAmount = 500;
    static inline int currentObjectsCount = 0;
    static inline bool showPulledObjectsInHierarchy = false;
    static inline bool IsLoggingEnabled = false;

private:
    template <class T>
    static engine::GameObject* ObjectOf(T* item) {
        if (!item) return nullptr;
        if constexpr (std::is_base_of_v<engine::GameObject, T>)
            return item;
        else
            return item->gameObject();
    }
    template <class T>
    static T* ComponentOf(engine::GameObject* object) {
        if (!object) return nullptr;
        if constexpr (std::is_base_of_v<engine::GameObject, T>)
            return dynamic_cast<T*>(object);
        else
            return object->GetComponent<T>();
    }
    template <class T>
    static engine::Routine PushAfterFrame(engine::Ptr<T> item) {
        co_await engine::NextFrame{};
        Push(item.get());
    }

    static engine::GameObject* RootOf(engine::GameObject* object);
    static bool IsTemplateAsset(const engine::GameObject* object);
    static std::string NameOfType(const std::type_info& type);
    // Top of the key's stack (destroyed entries dropped), activated and shown; null when none.
    static engine::GameObject* PullFromTemplatePool(int key);
    // Top of the type's stack, activated and shown; renamed and counted out when a name is given.
    static engine::GameObject* PullFromTypePool(std::type_index type, const std::string* name);
    static void PushInternal(engine::GameObject* object, std::type_index type, bool testRepeat);
    static void PushUnderKey(engine::GameObject* object, int key);
    static void Park(engine::GameObject* object);
    static void AddToPulledDict(engine::GameObject* object, int key);
    static void AddPushedObjectToDict(int key, engine::GameObject* object, int id, bool withoutTest);
    static void CheckIfPoolIsFull();
    static void LogMessage(const std::string& msg, engine::LogLevel logType = engine::LogLevel::Info);
};

}  // namespace Utilities
