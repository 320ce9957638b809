#pragma once
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "toolkit/FindOrCreate.h"

namespace Utilities::Patterns {

// The type's name with its namespaces.
std::string FullTypeName(const std::type_info& type);

// The quitting flags the singletons below have raised, so the process reset can lower them all (each
// singleton type has its own).
void RememberQuitting(bool& flag);
// Lowers every remembered flag (ProcessState::Reset).
void ResetQuitting();

// A component singleton that makes its instance when none is found and keeps a made one across scene
// loads. Once any T is destroyed, Instance() gives null for the rest of the run.
template <class T>
class SelfCreatingSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (applicationIsQuitting) return nullptr;
        const std::lock_guard<std::recursive_mutex> lock(LockObject);
        bool created = false;
        T* found = FindOrCreate(instance, "(singleton) " + FullTypeName(typeid(T)), &created);
        if (created) engine::Object::DontDestroyOnLoad(found->gameObject());
        return found;
    }
    static void Initialize() { instance = Instance(); }

    void OnDestroy() override {
        applicationIsQuitting = true;
        RememberQuitting(applicationIsQuitting);
    }

    static inline engine::Ptr<T> instance;
    // Re-entrant: a T whose Awake calls Initialize() asks again while the first call creates it.
    static inline std::recursive_mutex LockObject;
    // Reset by ProcessState::Reset (shell/ProcessState.cpp) through ResetQuitting.
    static inline bool applicationIsQuitting = false;
};

}  // namespace Utilities::Patterns
