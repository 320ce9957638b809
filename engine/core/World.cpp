/*
 * Brings components to life, drives them each frame and tears them down. Added and activated
 * behaviours pass through DeliverEnable, which queues Start and lists them for their phases; Tick
 * then runs starts, phases, routines, delayed calls and systems, and ends with the queued
 * destroys. Destruction sends callbacks while the objects still exist, then marks components gone,
 * cuts handles and parks objects until the outermost teardown closes. Flags on the components keep
 * callbacks paired, and Ptr handles let loops skip objects that died in a callback.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Invoker.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {
namespace {
World* gCurrent = nullptr;
}

World::World() : routines_(std::make_unique<RoutineScheduler>()), invoker_(std::make_unique<Invoker>()) {
    if (gCurrent) Log::Warning("World: a second world replaces the current one");
    gCurrent = this;
    Time::Reset();
    WallClock::Reset();
    dontDestroyScene_ = CreateScene("DontDestroyOnLoad", -1);
    dontDestroyScene_->SetLoaded(true);
    activeScene_ = CreateScene("Untitled", -1);
    activeScene_->SetLoaded(true);
}

World::~World() {
    // Tear down scene by scene so destroy callbacks still find the world.
    while (!scenes_.empty()) UnloadSceneNow(scenes_.back().get());
    // The slots hold raw pointers to the systems, so they are cleared first. Systems go after the
    // scenes because teardown still calls their removal hooks.
    systemBySlot_.clear();
    systems_.clear();
    if (gCurrent == this) gCurrent = nullptr;
}

World* World::Current() { return gCurrent; }

size_t World::NextSystemSlot() {
    static size_t next = 0;
    return next++;
}

void World::ReportCallbackError(const char* where, const Object* object, const char* what) {
    ++callbackErrors_;
    std::string line = std::string("Exception in ") + where;
    if (object) line += " on '" + object->name() + "'";
    line += ": ";
    line += what;
    Log::Error(line);
}

int World::OrderOf(const Component* component) const {
    return TypeRegistry::ExecutionOrderOf(typeid(*component));
}

// ---------------------------------------------------------------- scenes

Scene* World::CreateScene(std::string name, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex, nextSceneHandle_++));
    return scenes_.back().get();
}

Scene* World::ActiveScene() const { return activeScene_; }

void World::SetActiveScene(Scene* scene) {
    if (scene && scene != dontDestroyScene_) activeScene_ = scene;
}

Scene* World::DontDestroyScene() { return dontDestroyScene_; }

Scene* World::TemplateScene() {
    if (!templateScene_) {
        templateScene_ = CreateScene("Templates", -1);
        templateScene_->SetHidden(true);
    }
    return templateScene_;
}

void World::UnloadSceneNow(Scene* scene) {
    if (!scene) return;
    scene->SetUnloading(true);
    // Roots first, each with its hierarchy; objects may create others while dying, so loop.
    BeginTeardown();
    for (int guard = 0; guard < 8; ++guard) {
        auto roots = scene->GetRootGameObjects();
        if (roots.empty()) break;
        for (GameObject* root : roots) DestroyHierarchy(root);
        scene->Compact();
    }
    EndTeardown();
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == scene; });
    if (it == scenes_.end()) return;
    const bool wasActive = scene == activeScene_;
    const bool wasDontDestroy = scene == dontDestroyScene_;
    std::unique_ptr<Scene> doomed = std::move(*it);
    scenes_.erase(it);
    if (wasDontDestroy) dontDestroyScene_ = nullptr;
    if (scene == templateScene_) templateScene_ = nullptr;
    if (wasActive) {
        activeScene_ = nullptr;
        // There is no break, so the last match wins: with Untitled, A and B loaded and A unloaded
        // while active, B becomes active. Without a match activeScene_ stays null and
        // CreateGameObject falls back to the don't-destroy scene.
        for (auto& s : scenes_)
            if (s.get() != dontDestroyScene_ && !s->isHidden() && s->isLoaded()) activeScene_ = s.get();
    }
}

void World::QueueEndOfFrame(std::function<void()> work) { endOfFrameWork_.push_back(std::move(work)); }

void World::MoveToScene(GameObject* root, Scene* scene) {
    if (!root || !scene || root->scene() == scene) return;
    std::vector<GameObject*> all;
    root->ForEachInHierarchy([&](GameObject* go) { all.push_back(go); });
    for (GameObject* go : all) {
        Scene* from = go->scene();
        if (!from) continue;
        auto owned = from->Release(go);
        go->SetScene(scene);
        if (owned) scene->Adopt(std::move(owned));
    }
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateGameObject(std::string name, Scene* scene) {
    if (!scene) scene = activeScene_ ? activeScene_ : dontDestroyScene_;
    std::unique_ptr<GameObject> owned(new GameObject());  // private constructor; the scene owns it
    GameObject* go = owned.get();
    go->SetScene(scene);
    go->SetActiveInHierarchyRaw(true);
    scene->Adopt(std::move(owned));
    go->SetName(std::move(name));
    return go;
}

// Indexes the component before its Awake, so finds made there already see it. With
// deliverLifecycle false, or on an inactive object, no lifecycle callback runs now; a later
// Activate picks the component up because its awoken and enable flags are still unset.
void World::OnComponentAdded(GameObject* object, Component* component, bool deliverLifecycle) {
    IndexComponent(component);
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->OnComponentAdded(*component);
    if (!deliverLifecycle || !object->activeInHierarchy()) return;
    if (!component->IsAwoken()) {
        component->SetAwoken();
        Guard("Awake", component, [&] { component->Awake(); });
    }
    if (auto* b = TypeMatch::Cast<Behaviour>(component); b && b->enabled() && !b->IsGone()) DeliverEnable(b);
}

// Runs Awake then OnEnable one component at a time, so the first is enabled before the second
// awakes. Pairs of order and position are sorted stably: orders 0, -5, 0 at positions 0, 1, 2 run
// as positions 1, 0, 2.
void World::Activate(const std::vector<GameObject*>& objects) {
    ++creatingDepth_;
    std::vector<Component*> comps;
    for (GameObject* go : objects) {
        if (!go->activeInHierarchy()) continue;
        for (const auto& c : go->components()) comps.push_back(c.get());
    }
    std::vector<std::pair<int, size_t>> order;
    order.reserve(comps.size());
    for (size_t i = 0; i < comps.size(); ++i) order.emplace_back(OrderOf(comps[i]), i);
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Ptr<Component>> handles;
    handles.reserve(order.size());
    for (auto& [o, i] : order) handles.emplace_back(comps[i]);
    // Awake and enable for each component in order; a component destroyed meanwhile is skipped.
    for (auto& h : handles) {
        Component* c = h.get();
        if (!c || c->IsGone() || !c->gameObject()->activeInHierarchy()) continue;
        if (!c->IsAwoken()) {
            c->SetAwoken();
            Guard("Awake", c, [&] { c->Awake(); });
        }
        // Awake may have disabled the behaviour, switched its object off or enabled it through a
        // nested call, so the state is tested again.
        if (auto* b = TypeMatch::Cast<Behaviour>(c); b && b->enabled() && !b->IsGone() && !b->IsEnableDelivered() &&
                                                   b->gameObject()->activeInHierarchy())
            DeliverEnable(b);
    }
    --creatingDepth_;
}

void World::DeliverEnable(Behaviour* b) {
    // Set before the callback, so disabling from inside OnEnable finds the flag, sends OnDisable
    // and clears it.
    b->SetEnableDelivered(true);
    Guard("OnEnable", b, [&] { b->OnEnable(); });
    if (!b->IsEnableDelivered()) return;  // disabled from inside OnEnable
    // A started behaviour isn't queued again when re-enabled. One disabled and re-enabled before
    // its turn is still queued, so it isn't added twice.
    if (!b->IsStarted() && !b->IsStartQueued()) {
        b->SetStartQueued(true);
        startQueue_.emplace_back(b);
    }
    ListBehaviour(b);
}

void World::DeliverDisable(Behaviour* b) {
    // Pairs OnDisable with an earlier OnEnable; repeated calls do nothing. The phase entries stay
    // listed, and RunPhase skips them while the flag is off.
    if (!b->IsEnableDelivered()) return;
    b->SetEnableDelivered(false);
    Guard("OnDisable", b, [&] { b->OnDisable(); });
}

// Lists a behaviour for each phase whose callback isn't reported missing. The listed bit outlives
// a disable, so re-enabling makes no second entry. New entries wait in `pending` because this can
// be called while RunPhase walks `entries`.
void World::ListBehaviour(Behaviour* b) {
    const int order = OrderOf(b);
    for (PhaseList* list : {&update_, &lateUpdate_, &fixedUpdate_}) {
        if ((b->ListedBits() & list->bit) || (b->MissingCallbacks() & list->bit)) continue;
        b->ListedBits() |= list->bit;
        list->pending.push_back({b, order, b->GetInstanceID()});
    }
}

void World::OnSetEnabled(Behaviour* b, bool value) {
    if (b->IsGone() || !b->gameObject() || !b->gameObject()->activeInHierarchy()) return;
    if (value) {
        if (!b->IsAwoken()) {
            b->SetAwoken();
            Guard("Awake", b, [&] { b->Awake(); });
        }
        if (!b->IsEnableDelivered() && b->enabled()) DeliverEnable(b);
    } else {
        DeliverDisable(b);
    }
}

// Only writes flags and collects the objects whose effective state flipped, parents before
// children; OnSetActive runs callbacks once the whole subtree is settled. Switching on a root with
// child A on and child B off collects the root and A, while B and its children stay inactive.
void World::SetHierarchyActive(GameObject* object, bool parentActive, std::vector<GameObject*>& changed) {
    const bool now = parentActive && object->activeSelf();
    if (now != object->activeInHierarchy()) {
        object->SetActiveInHierarchyRaw(now);
        changed.push_back(object);
    }
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i) SetHierarchyActive(t->GetChild(i)->gameObject(), now, changed);
}

void World::OnSetActive(GameObject* object, bool value) {
    if (object->activeSelf() == value) return;
    object->SetActiveSelfRaw(value);
    Transform* parent = object->transform()->parent();
    const bool parentActive = parent ? parent->gameObject()->activeInHierarchy() : true;
    std::vector<GameObject*> changed;
    SetHierarchyActive(object, parentActive, changed);
    if (changed.empty()) return;
    if (value) {
        for (GameObject* go : changed)
            for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->OnActivating(*go);
        Activate(changed);
    } else {
        for (GameObject* go : changed) {
            for (const auto& c : go->components())
                if (auto* b = TypeMatch::Cast<Behaviour>(c.get())) {
                    DeliverDisable(b);
                    // Deactivation ends the behaviour's routines but leaves its delayed calls;
                    // OnSetEnabled ends neither.
                    routines_->StopAllFor(b);
                }
        }
    }
    for (GameObject* go : changed)
        for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->OnActiveChanged(*go, go->activeInHierarchy());
}

// A delayed request leaves the object unmarked, so a later immediate one still takes effect; a
// delay of 2 asked for at time 10 falls due at 12. An immediate request marks the object, which
// drops repeats, and leaves the destroying to ProcessDestroys.
void World::RequestDestroy(Object* object, float delay) {
    if (!object || object->IsDestroyRequested()) return;
    if (delay > 0) {
        timedDestroys_.push_back({Ptr<Object>(object), Time::timeAsDouble() + delay});
        return;
    }
    object->Life()->destroyRequested = true;
    destroyQueue_.emplace_back(object);
}

// Destroys without waiting for the end of the frame. Objects that are neither GameObject nor
// Component are left alone. A Transform is refused because the hierarchy code uses
// object->transform() without a null test.
void World::DestroyNow(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyHierarchy(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroying a Transform is not allowed; destroy its GameObject instead");
            return;
        }
        DestroyComponent(c);
    }
}

// Cuts a component off from routines, delayed calls and systems once its callbacks are done. The
// gone mark makes this run once and hides the component from finds. The index only gets a flag
// here, so a large teardown sweeps it once.
void World::ForgetComponent(Component* c) {
    if (c->IsGone()) return;
    c->SetGone();
    if (auto* b = TypeMatch::Cast<Behaviour>(c)) {
        routines_->StopAllFor(b);
        invoker_->CancelAllFor(b);
    }
    // The type index drops gone components before any of them is freed.
    indexHoldsGone_ = true;
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->OnComponentRemoved(*c);
}

void World::DropGoneFromIndex() {
    if (!indexHoldsGone_) return;
    indexHoldsGone_ = false;
    for (auto& [type, list] : index_) std::erase_if(list.items, [](const Component* c) { return c->IsGone(); });
}

void World::EndTeardown() {
    if (--teardownDepth_ > 0) return;
    if (phaseListsHoldGone_) {
        phaseListsHoldGone_ = false;
        for (PhaseList* list : {&update_, &lateUpdate_, &fixedUpdate_}) {
            // Entries hold raw pointers, so IsGone has to be read before the graveyard is emptied.
            // A null entry is one that RunPhase has blanked and will erase itself.
            auto gone = [](const ListEntry& e) { return e.behaviour && e.behaviour->IsGone(); };
            std::erase_if(list->entries, gone);
            std::erase_if(list->pending, gone);
        }
    }
    DropGoneFromIndex();
    // In the order they were laid to rest (each hierarchy deepest first); a destructor may start
    // another teardown.
    auto dead = std::move(graveyard_);
    graveyard_.clear();
    for (auto& go : dead) go.reset();
}

// Takes one component off its object. Callbacks and system hooks come first, while handles still
// resolve; then the component is marked gone, leaves the index and phase lists, and is freed at
// once without passing through the graveyard. That is why both are cleaned here and not left to
// EndTeardown.
void World::DestroyComponent(Component* c) {
    if (c->IsGone()) return;
    GameObject* go = c->gameObject();
    if (auto* b = TypeMatch::Cast<Behaviour>(c)) DeliverDisable(b);
    if (c->IsAwoken()) Guard("OnDestroy", c, [&] { c->OnDestroy(); });
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->OnObjectDestroyed(*c);
    ForgetComponent(c);
    DropGoneFromIndex();
    c->InvalidateHandle();
    // Phase lists may still hold it: drop those entries now.
    for (PhaseList* list : {&update_, &lateUpdate_, &fixedUpdate_}) {
        auto pred = [&](const ListEntry& e) { return e.behaviour == c; };
        list->entries.erase(std::remove_if(list->entries.begin(), list->entries.end(), pred), list->entries.end());
        list->pending.erase(std::remove_if(list->pending.begin(), list->pending.end(), pred), list->pending.end());
    }
    auto owned = go->RemoveComponent(c);
    owned.reset();
}

void World::DestroyHierarchy(GameObject* root) {
    if (!root || root->Life()->object == nullptr) return;
    BeginTeardown();
    std::vector<GameObject*> all;
    root->ForEachInHierarchy([&](GameObject* go) { all.push_back(go); });
    for (GameObject* go : all) go->Life()->destroyRequested = true;
    // Disable callbacks first (children after parents), then destroy callbacks.
    for (GameObject* go : all) {
        if (!go->activeInHierarchy()) continue;
        for (const auto& c : go->components())
            if (auto* b = TypeMatch::Cast<Behaviour>(c.get())) DeliverDisable(b);
    }
    // A separate pass, so the OnDisable calls of the whole hierarchy come before the first
    // OnDestroy. Components that never awoke get no OnDestroy.
    for (GameObject* go : all)
        for (const auto& c : go->components())
            if (c->IsAwoken() && !c->IsGone()) Guard("OnDestroy", c.get(), [&] { c->OnDestroy(); });
    for (GameObject* go : all) {
        // Index loops: a hook may add a system.
        for (size_t si = 0; si < systems_.size(); ++si) {
            systems_[si]->OnObjectDestroyed(*go);
            for (const auto& c : go->components()) systems_[si]->OnObjectDestroyed(*c);
        }
    }
    bool hadBehaviours = false;
    for (GameObject* go : all)
        for (const auto& c : go->components()) {
            hadBehaviours |= TypeMatch::Cast<Behaviour>(c.get()) != nullptr;
            // Done after the callbacks and destroy hooks above, so those can still find the
            // components of the dying hierarchy.
            ForgetComponent(c.get());
        }
    phaseListsHoldGone_ |= hadBehaviours;
    for (GameObject* go : all) go->InvalidateAll();
    root->transform()->UnlinkFromParent();
    // Unlinked deepest first; freed when the teardown ends, children before their parents.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        GameObject* go = *it;
        go->transform()->DetachChildrenRaw();
        Scene* s = go->scene();
        // Ownership passes from the scene to the graveyard, which keeps the raw pointers in `all`
        // valid until the outermost teardown ends.
        if (auto owned = s ? s->Release(go) : nullptr) graveyard_.push_back(std::move(owned));
    }
    EndTeardown();
}

void World::ProcessDestroys() {
    if (!timedDestroys_.empty()) {
        const double now = Time::timeAsDouble();
        // Moves due requests to the queue. With a due time of 12, a call at 11.9 keeps the entry
        // and a call at 12 queues it; entries whose object has died are dropped.
        for (auto& t : timedDestroys_) {
            if (Object* o = t.object.get(); o && t.due <= now && !o->IsDestroyRequested()) {
                o->Life()->destroyRequested = true;
                destroyQueue_.emplace_back(o);
            }
        }
        std::erase_if(timedDestroys_, [&](const TimedDestroy& t) { return !t.object || t.due <= now; });
    }
    // Destroy callbacks may ask for more destroys; run until quiet.
    for (int guard = 0; guard < 16 && !destroyQueue_.empty(); ++guard) {
        // New requests land in the emptied queue and form the next batch; whatever is left after
        // 16 batches waits for the next call.
        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        BeginTeardown();
        for (auto& h : batch)
            if (Object* o = h.get()) DestroyNow(o);
        EndTeardown();
    }
    for (auto& s : scenes_) s->Compact();
}

// ---------------------------------------------------------------- index

void World::IndexComponent(Component* component) {
    for (auto& [type, list] : index_)
        if (list.match(component)) list.items.push_back(component);
}

// Builds the list at a type's first query by scanning the scenes, hidden ones and inactive objects
// included, since Findable filters later. Afterwards IndexComponent appends and DropGoneFromIndex
// removes, so finds go in scan order, then in order of addition. The returned reference is live:
// adding or destroying components changes it, so run no callbacks while iterating.
const std::vector<Component*>& World::IndexFor(const std::type_info& type, bool (*match)(Component*)) {
    auto it = index_.find(std::type_index(type));
    if (it == index_.end()) {
        TypeIndexList list;
        list.match = match;
        for (auto& s : scenes_)
            for (auto& go : s->objects())
                if (go)
                    for (auto& c : go->components())
                        if (!c->IsGone() && list.match(c.get())) list.items.push_back(c.get());
        it = index_.emplace(std::type_index(type), std::move(list)).first;
    }
    return it->second.items;
}

std::vector<GameObject*> World::AllGameObjects(bool includeInactive) const {
    std::vector<GameObject*> out;
    for (auto& s : scenes_) {
        if (s->isHidden()) continue;
        for (auto& go : s->objects())
            if (go && (includeInactive || go->activeInHierarchy())) out.push_back(go.get());
    }
    return out;
}

// ---------------------------------------------------------------- application callbacks

void World::SendToAll(const char* where, const std::function<void(Behaviour*)>& f) {
    // Targets and their order are fixed before the first call. A behaviour destroyed by an earlier
    // callback is skipped through its handle, while one merely disabled meanwhile still gets the
    // call.
    std::vector<std::pair<int, Ptr<Behaviour>>> targets;
    for (auto& s : scenes_)
        for (auto& go : s->objects())
            if (go && go->activeInHierarchy())
                for (auto& c : go->components())
                    if (auto* b = TypeMatch::Cast<Behaviour>(c.get()); b && b->IsEnableDelivered())
                        targets.emplace_back(OrderOf(b), Ptr<Behaviour>(b));
    std::stable_sort(targets.begin(), targets.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [order, h] : targets)
        if (Behaviour* b = h.get()) Guard(where, b, [&] { f(b); });
}

void World::SendApplicationPause(bool paused) {
    SendToAll("OnApplicationPause", [&](Behaviour* b) { b->OnApplicationPause(paused); });
}
void World::SendApplicationFocus(bool focused) {
    SendToAll("OnApplicationFocus", [&](Behaviour* b) { b->OnApplicationFocus(focused); });
}
void World::SendApplicationQuit() {
    SendToAll("OnApplicationQuit", [](Behaviour* b) { b->OnApplicationQuit(); });
}

// ---------------------------------------------------------------- frame

void World::RunStarts() {
    // Starts may enable further behaviours; those start in this pass too.
    for (int guard = 0; guard < 8 && !startQueue_.empty(); ++guard) {
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        std::vector<std::pair<int, Behaviour*>> live;
        for (auto& h : queue)
            if (Behaviour* b = h.get()) {
                // Cleared even when the start is skipped, so a behaviour disabled before its turn
                // is queued afresh when enabled again.
                b->SetStartQueued(false);
                if (!b->IsStarted() && b->IsEnableDelivered()) live.emplace_back(OrderOf(b), b);
            }
        std::stable_sort(live.begin(), live.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<Ptr<Behaviour>> handles;
        for (auto& [o, b] : live) handles.emplace_back(b);
        for (auto& h : handles) {
            Behaviour* b = h.get();
            if (!b || b->IsStarted() || !b->IsEnableDelivered()) continue;
            b->SetStarted();
            Guard("Start", b, [&] { b->Start(); });
        }
    }
}

// Keeps `entries` sorted by order, then instance id, without sorting the whole list again. Entries
// (0, 5), (100, 2) and pending (0, 3), (-10, 9) become (-10, 9), (0, 3), (0, 5), (100, 2).
// std::merge needs both inputs sorted, so new entries must come through here.
void World::MergePending(PhaseList& list) {
    if (list.pending.empty()) return;
    auto less = [](const ListEntry& a, const ListEntry& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    };
    std::sort(list.pending.begin(), list.pending.end(), less);
    std::vector<ListEntry> merged;
    merged.reserve(list.entries.size() + list.pending.size());
    std::merge(list.entries.begin(), list.entries.end(), list.pending.begin(), list.pending.end(),
               std::back_inserter(merged), less);
    list.entries = std::move(merged);
    list.pending.clear();
}

// Calls one callback on the listed behaviours that are enabled and started; the others keep their
// entries. A behaviour listed during the pass gets its first call the next time this phase runs.
void World::RunPhase(PhaseList& list, const char* where, void (Behaviour::*method)()) {
    MergePending(list);
    bool dropped = false;
    // Index loop: entries may only grow through `pending`, never during the pass.
    const size_t n = list.entries.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list.entries[i].behaviour;
        if (!b || b->IsGone() || !b->IsEnableDelivered() || !b->IsStarted()) continue;
        try {
            (b->*method)();
        } catch (const std::exception& e) {
            ReportCallbackError(where, b, e.what());
        } catch (...) {
            ReportCallbackError(where, b, "unknown exception");
        }
        // The entry is compared again because the callback may have altered the list. A behaviour
        // that now reports this callback missing is blanked, not erased, which keeps later indices
        // in place until the pass ends.
        if (list.entries.size() > i && list.entries[i].behaviour == b && (b->MissingCallbacks() & list.bit)) {
            list.entries[i].behaviour = nullptr;
            dropped = true;
        }
    }
    if (dropped) std::erase_if(list.entries, [](const ListEntry& e) { return e.behaviour == nullptr; });
}

void World::Tick(float realDeltaTime) {
    auto& t = Time::Mutable();
    // The negated test also catches NaN; negative, NaN and infinite spans all count as zero.
    if (!(realDeltaTime >= 0) || !std::isfinite(realDeltaTime)) realDeltaTime = 0;
    t.frameCount += 1;
    t.realtime += realDeltaTime;
    // Only game time is bounded after a long frame; unscaled time keeps pace with real-seconds waits.
    t.unscaledDeltaTime = realDeltaTime;
    t.unscaledTime += realDeltaTime;
    // The cap comes before the scale: 2 real seconds with a maximum of 0.5 and a scale of 2 give
    // 1.0 second of game time.
    t.deltaTime = std::min(realDeltaTime, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;

    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->BeginFrame();
    RunStarts();

    // Fixed steps catch up with scaled time, bounded by the maximum frame time.
    fixedAccumulator_ += t.deltaTime;
    int steps = 0;
    // Enough steps for one capped frame at a scale of 1, and at least one: a maximum of 0.5 with
    // steps of 0.25 allows 2.
    const int maxSteps = std::max(1, static_cast<int>(std::ceil(t.maximumDeltaTime / t.fixedDeltaTime)));
    while (fixedAccumulator_ + 1e-9 >= t.fixedDeltaTime && steps < maxSteps) {
        fixedAccumulator_ -= t.fixedDeltaTime;
        ++steps;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        RunPhase(fixedUpdate_, "FixedUpdate", &Behaviour::FixedUpdate);
        for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->PhysicsStep(t.fixedDeltaTime);
        // A wait for the physics step resumes once the step has simulated and sent its contacts.
        routines_->ResumeFixed();
        t.inFixedStep = false;
    }
    // Drops backlog beyond one step. With 1.0 gathered and two steps of 0.25 taken, 0.5 is left
    // and cut to 0.25, so slow frames don't pile up ever more steps.
    if (steps == maxSteps) fixedAccumulator_ = std::min(fixedAccumulator_, static_cast<double>(t.fixedDeltaTime));

    // Picks up behaviours enabled during the fixed steps, as RunPhase skips those not started.
    // Ones enabled in Update or later start next frame, so they miss this frame's LateUpdate.
    RunStarts();
    RunPhase(update_, "Update", &Behaviour::Update);
    routines_->ResumeDue();
    invoker_->RunDue();
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->AfterDelayedCalls();
    RunPhase(lateUpdate_, "LateUpdate", &Behaviour::LateUpdate);
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->Render();
    routines_->ResumeEndOfFrame();
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->EndOfFrame();
    ProcessDestroys();

    // Taken out before running, so work that queues more work leaves it for the next frame.
    auto work = std::move(endOfFrameWork_);
    endOfFrameWork_.clear();
    for (auto& w : work) Guard("scene work", nullptr, w);
    // The loop leaves `work` filled, so this tells whether any ran; scene work may have requested
    // destroys of its own.
    if (!work.empty()) ProcessDestroys();
}

}  // namespace engine
