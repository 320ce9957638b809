/*
 * Maps build indices to content paths and turns scene documents into live scenes in the current
 * World, or takes scenes out again. Immediate loads run from index to path to parsed JSON to
 * LoadSceneFromDocument, which does the building. The deferred calls queue that same work for the
 * end of a frame and look the World up again when they run. The registry and the two events are
 * function-local statics shared by the whole program, while the scenes themselves are held by the
 * World.
 */
#include "engine/core/Json.h"
#include "engine/scene/SceneManager.h"

#include "engine/core/Application.h"

#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

std::map<int, std::string>& Registry() {
    // Reset by EngineState::Reset (engine/core/EngineState.cpp): add new statics there.
    static std::map<int, std::string> registry;
    return registry;
}

// Returns a separate list of non-owning pointers in the world's order, so a caller can unload
// scenes while looping over it.
std::vector<Scene*> UserScenes(World* w) {
    std::vector<Scene*> out;
    for (auto& s : w->scenes())
        if (s.get() != w->DontDestroyScene() && !s->isHidden()) out.push_back(s.get());
    return out;
}

// Single loads and queued unloads both go through here, so both raise sceneUnloaded. The rollback
// of a failed load calls the world directly and raises nothing.
void UnloadNow(World* w, Scene* scene) {
    if (!scene) return;
    w->UnloadSceneNow(scene);
    SceneManager::sceneUnloaded().Invoke(scene);
}

}  // namespace

// Registering an index again replaces its path.
void SceneManager::RegisterScene(int buildIndex, std::string contentPath) { Registry()[buildIndex] = std::move(contentPath); }
void SceneManager::ClearRegistry() { Registry().clear(); }
// Counts entries, not the highest index: registering 0 and 5 gives 2.
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Registry().size()); }

std::string SceneManager::PathOfBuildIndex(int buildIndex) {
    auto it = Registry().find(buildIndex);
    return it == Registry().end() ? std::string() : it->second;
}

Scene* SceneManager::LoadSceneFromDocument(const Json& document, const std::string& name, int buildIndex,
                                           LoadSceneMode mode, std::string& error) {
    World* w = World::Current();
    if (!w) {
        error = "no world";
        return nullptr;
    }
    if (mode == LoadSceneMode::Single)
        for (Scene* s : UserScenes(w)) UnloadNow(w, s);
    Scene* scene = w->CreateScene(name, buildIndex);
    Scene* previous = w->ActiveScene();
    w->SetActiveScene(scene);
    // Activation is held back so that the scene is already marked loaded when Awake and OnEnable
    // run; SetActiveScene refuses a scene that is not.
    auto result = SceneLoader::Load(document, name, scene, nullptr, false);
    if (!result.ok) {
        error = result.error;
        w->UnloadSceneNow(scene);
        // Only an additive load has an earlier scene to return to, since Single read `previous`
        // after unloading the user scenes.
        if (previous && mode == LoadSceneMode::Additive) w->SetActiveScene(previous);
        return nullptr;
    }
    scene->SetLoaded(true);
    w->Activate(result.objects);
    sceneLoaded().Invoke(scene, mode);
    return scene;
}

Scene* SceneManager::LoadSceneNow(int buildIndex, LoadSceneMode mode, std::string& error) {
    const std::string path = PathOfBuildIndex(buildIndex);
    if (path.empty()) {
        error = "Scene with build index " + std::to_string(buildIndex) + " is not registered";
        return nullptr;
    }
    auto doc = AssetDatabase::ReadJson(path, error);
    if (!doc) return nullptr;
    // The scene is named after the file without folder or extension: "levels/intro.json" gives
    // "intro".
    Scene* scene = LoadSceneFromDocument(*doc, std::filesystem::path(path).stem().string(), buildIndex, mode, error);
    if (scene)
        scene->SetPath(path);
    else
        error = path + ": " + error;  // the loader names the scene; the player needs the file
    return scene;
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    World* w = World::Current();
    if (!w) return;
    w->QueueEndOfFrame([buildIndex, mode] {
        std::string error;
        if (!LoadSceneNow(buildIndex, mode, error)) Application::ReportContentError("LoadScene: " + error);
    });
}

// The queued steps share ownership of the operation, so the caller may drop it. Without a world it
// comes back already finished, so check isDone before waiting on `completed`.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    World* w = World::Current();
    if (!w) {
        op->Finish(false);
        return op;
    }
    // First frame end: read the file; the next: build the scene.
    w->QueueEndOfFrame([op, buildIndex, mode] {
        op->SetProgress(0.9f);
        World* world = World::Current();
        if (!world) return;
        world->QueueEndOfFrame([op, buildIndex, mode] {
            std::string error;
            Scene* scene = LoadSceneNow(buildIndex, mode, error);
            if (!scene) Application::ReportContentError("LoadSceneAsync: " + error);
            op->Finish(scene != nullptr);
        });
    });
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    auto op = std::make_shared<AsyncOperation>();
    World* w = World::Current();
    if (!w || !scene) {
        op->Finish(false);
        return op;
    }
    // Keeps the handle rather than the pointer, because the scene may be gone by the end of the
    // frame. In that case no scene matches and the operation finishes as failed.
    const int handle = scene->handle();
    w->QueueEndOfFrame([op, handle] {
        World* world = World::Current();
        Scene* target = nullptr;
        for (auto& s : world->scenes())
            if (s->handle() == handle) target = s.get();
        if (target) UnloadNow(world, target);
        op->Finish(target != nullptr);
    });
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex));
}

Scene* SceneManager::GetActiveScene() {
    World* w = World::Current();
    return w ? w->ActiveScene() : nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    World* w = World::Current();
    if (!w || !scene || !scene->isLoaded()) return false;
    w->SetActiveScene(scene);
    return w->ActiveScene() == scene;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    World* w = World::Current();
    if (!w) return nullptr;
    for (Scene* s : UserScenes(w))
        if (s->buildIndex() == buildIndex && buildIndex >= 0) return s;
    return nullptr;
}

int SceneManager::sceneCount() {
    World* w = World::Current();
    return w ? static_cast<int>(UserScenes(w).size()) : 0;
}

// Indexes the same filtered list that sceneCount measures, so positions can shift after an unload.
Scene* SceneManager::GetSceneAt(int index) {
    World* w = World::Current();
    if (!w) return nullptr;
    auto scenes = UserScenes(w);
    return index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[static_cast<size_t>(index)] : nullptr;
}

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() {
    // Reset by EngineState::Reset (engine/core/EngineState.cpp): add new statics there.
    static Event<Scene*, LoadSceneMode> event;
    return event;
}

// Invoked once the world has unloaded the scene; in a Single load that is before the new scene is
// created.
Event<Scene*>& SceneManager::sceneUnloaded() {
    static Event<Scene*> event;
    return event;
}

}  // namespace engine
