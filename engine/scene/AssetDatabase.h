#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>
#include <cstdint>

#include "engine/core/Json.h"

namespace engine {

class Object;
class GameObject;

// Content by path, relative to the content folder ("settings/game.json", "prefabs/pump.json").
// Assets load once per run and stay until ClearAll (tests) or the end of the run.
class AssetDatabase {
public:
    using Loader = std::function<std::unique_ptr<Object>(const std::filesystem::path& file, std::string& error)>;

    static void SetContentRoot(const std::filesystem::path& root);
    static const std::filesystem::path& ContentRoot();

    // Resolves a content path to a file under the root; rejects absolute paths and "..".
    static std::optional<std::filesystem::path> Resolve(const std::string& path, std::string& error);
    static std::optional<std::string> ReadText(const std::string& path, std::string& error);
    static std::optional<Json> ReadJson(const std::string& path, std::string& error);

    // Loads (or returns the cached) asset at path. JSON files are data assets of any registered
    // non-scene type (settings assets, materials): {"type": "TypeName", "fields": {...}}; other
    // extensions go to registered loaders.
    static Object* Load(const std::string& path, std::string& error);
    template <class T>
    static T* Load(const std::string& path) {
        std::string error;
        return dynamic_cast<T*>(Load(path, error));
    }
    // The path an asset was loaded from, or empty.
    static std::string PathOf(const Object* asset);
    static void RegisterLoader(const std::string& extension, Loader loader);
    // For loaders: the bytes of a file of at most maxBytes; nullopt with the reason otherwise.
    static std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file,
                                                                  std::size_t maxBytes, const char* what,
                                                                  std::string& error);
    // Assets made in code on first use under a fixed path ("builtin/Cube").
    static bool RegisterBuiltin(const std::string& path, std::function<std::unique_ptr<Object>()> make);
    // Adds an asset made in code under a path (tests, generated content).
    static Object* Add(const std::string& path, std::unique_ptr<Object> asset);

    // Prefab templates: inactive object trees outside every scene, made from prefab files.
    static GameObject* LoadPrefab(const std::string& path, std::string& error);
    static std::optional<Json> PrefabDocument(const std::string& path, std::string& error);

    static void ClearAll();
};

}  // namespace engine
