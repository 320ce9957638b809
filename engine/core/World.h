#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeMatch.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class RoutineScheduler;
class Invoker;

// Owns the loaded scenes and runs the frame. One world at a time is current.
//
// One frame, in order: systems' BeginFrame (input); pending Starts; fixed steps (each: FixedUpdate,
// fixed-step waits, physics step); Update; routines and delayed calls due; AfterDelayedCalls (tweens);
// LateUpdate; Render (visibility, camera callbacks); end-of-frame waits; EndOfFrame; deferred destroys;
// pending scene loads and unloads.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    // Runs one frame of `realDeltaTime` seconds (clamped to maximumDeltaTime for game time).
    void Tick(float realDeltaTime);

    // Scenes.
    Scene* CreateScene(std::string name, int buildIndex = -1);
    Scene* ActiveScene() const;
    void SetActiveScene(Scene* scene);
    Scene* DontDestroyScene();
    // Holds prefab templates: inactive, never searched.
    Scene* TemplateScene();
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    // Destroys every object of the scene now (with callbacks) and removes it.
    void UnloadSceneNow(Scene* scene);
    // Work to run after the frame's destroys (scene loads and unloads).
    void QueueEndOfFrame(std::function<void()> work);
    void MoveToScene(GameObject* root, Scene* scene);

    // Objects.
    GameObject* CreateGameObject(std::string name, Scene* scene);
    void RequestDestroy(Object* object, float delay);
    void DestroyNow(Object* object);
    // Runs Awake and OnEnable for the given objects' components, in execution order.
    // Used by scene loading: objects are built first, then brought to life together.
    void Activate(const std::vector<GameObject*>& objects);
    // Lifecycle from GameObject::SetActive and Behaviour::SetEnabled.
    void OnSetActive(GameObject* object, bool value);
    void OnSetEnabled(Behaviour* behaviour, bool value);
    void OnComponentAdded(GameObject* object, Component* component, bool deliverLifecycle);
    bool IsCreating() const { return creatingDepth_ > 0; }

    // Finds: first live component of type T on an active object among the loaded scenes.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) {
        for (Component* c : IndexFor<T>())
            if (Findable(c, includeInactive)) return TypeMatch::Cast<T>(c);
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        FindObjectsOfType(out, includeInactive);
        return out;
    }
    // The same into a list the caller keeps (cleared first), so a frame's finds need no fresh buffer.
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) {
        out.clear();
        for (Component* c : IndexFor<T>())
            if (Findable(c, includeInactive)) out.push_back(TypeMatch::Cast<T>(c));
    }
    std::vector<GameObject*> AllGameObjects(bool includeInactive) const;

    // Application callbacks, sent to every active and enabled behaviour in execution order.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // Systems are driven in the order added; the world owns them.
    template <class T, class... Args>
    T* AddSystem(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        systems_.push_back(std::move(owned));
        return raw;
    }
    // Found once by type, then by the type's slot.
    template <class T>
    T* GetSystem() const {
        static const size_t slot = NextSystemSlot();
        if (slot < systemBySlot_.size() && systemBySlot_[slot]) return static_cast<T*>(systemBySlot_[slot]);
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) {
                if (systemBySlot_.size() <= slot) systemBySlot_.resize(slot + 1, nullptr);
                systemBySlot_[slot] = static_cast<void*>(t);
                return t;
            }
        return nullptr;
    }

    RoutineScheduler& routines() { return *routines_; }
    Invoker& invoker() { return *invoker_; }

    // Exceptions from callbacks are logged and the frame goes on; tests may count them.
    int callbackErrors() const { return callbackErrors_; }
    void ReportCallbackError(const char* where, const Object* object, const char* what);

    // Runs a callback with the world's error guard.
    template <class F>
    void Guard(const char* where, const Object* object, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ReportCallbackError(where, object, e.what());
        } catch (...) {
            ReportCallbackError(where, object, "unknown exception");
        }
    }

private:
    struct ListEntry {
        Behaviour* behaviour;
        int order;
        int seq;
    };
    struct PhaseList {
        uint32_t bit;
        std::vector<ListEntry> entries;
        std::vector<ListEntry> pending;
    };
    struct TimedDestroy {
        Ptr<Object> object;
        double due;
    };
    struct TypeIndexList {
        bool (*match)(Component*) = nullptr;
        std::vector<Component*> items;
    };

    void RunStarts();
    void RunPhase(PhaseList& list, const char* where, void (Behaviour::*method)());
    void MergePending(PhaseList& list);
    void ListBehaviour(Behaviour* b);
    void DeliverEnable(Behaviour* b);
    void DeliverDisable(Behaviour* b);
    void SetHierarchyActive(GameObject* object, bool parentActive, std::vector<GameObject*>& changed);
    void ProcessDestroys();
    void DestroyHierarchy(GameObject* object);
    void DestroyComponent(Component* component);
    void ForgetComponent(Component* component);
    // Destroys run inside a teardown: gone components leave the lists and their objects are freed
    // once, when the outermost teardown ends.
    void BeginTeardown() { ++teardownDepth_; }
    void EndTeardown();
    void DropGoneFromIndex();
    void IndexComponent(Component* component);
    template <class T>
    const std::vector<Component*>& IndexFor() {
        return IndexFor(typeid(T), [](Component* c) { return TypeMatch::Cast<T>(c) != nullptr; });
    }
    const std::vector<Component*>& IndexFor(const std::type_info& type, bool (*match)(Component*));
    static bool Findable(const Component* c, bool includeInactive) {
        return c && !c->IsGone() &&
               (c->gameObject()->activeInHierarchy() || (includeInactive && !c->gameObject()->scene()->isHidden()));
    }
    static size_t NextSystemSlot();
    void SendToAll(const char* where, const std::function<void(Behaviour*)>& f);
    int OrderOf(const Component* component) const;

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* dontDestroyScene_ = nullptr;
    Scene* templateScene_ = nullptr;
    int nextSceneHandle_ = 1;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    mutable std::vector<void*> systemBySlot_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<Invoker> invoker_;

    PhaseList update_{kCbUpdate, {}, {}};
    PhaseList lateUpdate_{kCbLateUpdate, {}, {}};
    PhaseList fixedUpdate_{kCbFixedUpdate, {}, {}};
    std::vector<Ptr<Behaviour>> startQueue_;
    std::vector<Ptr<Object>> destroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<std::function<void()>> endOfFrameWork_;
    std::unordered_map<std::type_index, TypeIndexList> index_;
    // Objects destroyed in the current teardown, freed when it ends (deepest first).
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    int teardownDepth_ = 0;
    bool phaseListsHoldGone_ = false;
    bool indexHoldsGone_ = false;
    int creatingDepth_ = 0;
    int callbackErrors_ = 0;
    double fixedAccumulator_ = 0;
};

// Free helpers in the engine's usual spelling.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current()->FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current()->FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
