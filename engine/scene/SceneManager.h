#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"

#include "engine/core/Event.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

// Progress of a scene load or unload that completes over later frames.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Whether the load failed (the scene file was bad); the error went to the log.
    bool failed() const { return failed_; }
    Event<AsyncOperation*> completed;

    void SetProgress(float p) { progress_ = p; }
    void Finish(bool ok) {
        progress_ = 1.0f;
        done_ = true;
        failed_ = !ok;
        completed.Invoke(this);
    }

private:
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
};

// Scenes by build index: files in the content folder, loaded whole or beside others.
// A newly loaded scene becomes the active scene, so objects made while it starts belong to it.
class SceneManager {
public:
    static void RegisterScene(int buildIndex, std::string contentPath);
    static void ClearRegistry();
    static int sceneCountInBuildSettings();
    static std::string PathOfBuildIndex(int buildIndex);

    // Loads at the end of the frame. Single unloads every other scene first.
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Reads over the next frames; progress reaches 0.9 while reading and 1 when the scene stands.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads at the end of the frame.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

    // Loads now (the program's first scene, tools and tests). Returns null and fills error on failure.
    static Scene* LoadSceneNow(int buildIndex, LoadSceneMode mode, std::string& error);
    static Scene* LoadSceneFromDocument(const Json& document, const std::string& name, int buildIndex,
                                        LoadSceneMode mode, std::string& error);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static int sceneCount();
    static Scene* GetSceneAt(int index);

    // After the scene's objects were created and enabled, before their Start.
    static Event<Scene*, LoadSceneMode>& sceneLoaded();
    static Event<Scene*>& sceneUnloaded();
};

}  // namespace engine
