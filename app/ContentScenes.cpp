/*
 * Checks the shape of the scene list, then hands its paths to SceneManager in array order, so
 * moving an entry in the file changes its build index.
 */
#include "app/ContentScenes.h"

#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"

bool RegisterContentScenes(std::string& error) {
    auto doc = engine::AssetDatabase::ReadJson("scenes/build.json", error);
    if (!doc) return false;
    if (!doc->is_object() || !doc->contains("scenes") || !(*doc)["scenes"].is_array()) {
        error = "scenes/build.json: expected {\"scenes\": [paths]}";
        return false;
    }
    int index = 0;
    for (const auto& path : (*doc)["scenes"]) {
        if (!path.is_string()) {
            error = "scenes/build.json: scene " + std::to_string(index) + " is not a path";
            return false;
        }
        // Paths registered before a malformed entry stay registered when false is returned; main
        // exits in that case.
        engine::SceneManager::RegisterScene(index++, path.get<std::string>());
    }
    if (index == 0) {
        error = "scenes/build.json lists no scene";
        return false;
    }
    return true;
}
