/*
 * Keeps loaded content in one shared State and hands out raw pointers to it. Load tries the cache,
 * then the builtins, then a file, where JSON becomes a registered type filled field by field and
 * other extensions go to a registered loader. LoadPrefab builds a template tree through
 * SceneLoader. Both put their path on the same loading stack while they work, since reading a
 * field can call back into either of them through AssetContext. Loaders and builtins have to be
 * registered before the first Load that needs them.
 */
#include "engine/core/Json.h"
#include "engine/scene/AssetDatabase.h"

#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SettingsAsset.h"

namespace engine {
namespace {

// Lets the fields of a settings asset name other assets and prefabs by path. Such a lookup
// re-enters AssetDatabase while the outer asset is still on the loading stack, which is how a
// cycle gets noticed.
class AssetContext : public LoadContext {
public:
    bool strict() const override { return true; }
    Object* ResolveAsset(const std::string& path, const std::type_info&, std::string& error) override {
        return AssetDatabase::Load(path, error);
    }
    GameObject* ResolvePrefab(const std::string& path, std::string& error) override {
        return AssetDatabase::LoadPrefab(path, error);
    }
};

struct State {
    std::filesystem::path root = ISLE_CONTENT_DIR;
    // Owns the assets. Pointers returned by Load stay valid until Add replaces the path or
    // ClearAll runs.
    std::map<std::string, std::unique_ptr<Object>> assets;
    std::unordered_map<const Object*, std::string> paths;
    // Keyed by extension with its dot, the form path::extension() returns.
    std::map<std::string, AssetDatabase::Loader> loaders;
    std::map<std::string, std::function<std::unique_ptr<Object>()>> builtins;
    std::map<std::string, Json> prefabDocs;
    // Handles that do not own: the world holds the objects, so an entry can go empty and
    // LoadPrefab then builds the template again.
    std::map<std::string, Ptr<GameObject>> templates;
    std::vector<std::string> loading;  // guards against assets that include themselves
};

State& S() {
    // Reset by EngineState::Reset (engine/core/EngineState.cpp): add new statics there.
    static State state;
    return state;
}

std::unique_ptr<Object> LoadSettingsAsset(const std::string& path, const Json& doc, std::string& error) {
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string()) {
        error = path + ": a settings asset needs {\"type\": name, \"fields\": {...}}";
        return nullptr;
    }
    const std::string typeName = doc["type"].get<std::string>();
    const TypeInfo* info = TypeRegistry::FindByName(typeName);
    if (!info || !info->factory) {
        error = path + ": unknown settings type '" + typeName + "'";
        return nullptr;
    }
    std::unique_ptr<Object> asset = info->factory();
    if (dynamic_cast<Component*>(asset.get())) {
        error = path + ": type '" + typeName + "' is a component, not an asset";
        return nullptr;
    }
    // Without 'fields' the asset keeps the values its factory gave it. An unknown field name is an
    // error, so a misspelling does not pass silently.
    if (auto fields = doc.find("fields"); fields != doc.end()) {
        if (!fields->is_object()) {
            error = path + ": 'fields' must be an object";
            return nullptr;
        }
        AssetContext ctx;
        for (auto it = fields->begin(); it != fields->end(); ++it) {
            const FieldInfo* f = info->FindField(it.key());
            if (!f) {
                error = path + ": field '" + it.key() + "': no such field of " + typeName;
                return nullptr;
            }
            std::string fieldError;
            if (!f->read(asset.get(), it.value(), ctx, fieldError)) {
                error = path + ": field '" + it.key() + "': " + fieldError;
                return nullptr;
            }
        }
    }
    return asset;
}

}  // namespace

void AssetDatabase::SetContentRoot(const std::filesystem::path& root) { S().root = root; }
const std::filesystem::path& AssetDatabase::ContentRoot() { return S().root; }

// Checks the text of the path alone and does not ask whether the file exists. The ".." test works
// on whole path parts: "a/../b" is refused, while "a..b/c" passes.
std::optional<std::filesystem::path> AssetDatabase::Resolve(const std::string& path, std::string& error) {
    const std::filesystem::path p(path);
    if (path.empty() || p.is_absolute() || path.find('\0') != std::string::npos) {
        error = "content path '" + path + "' must be relative to the content folder";
        return std::nullopt;
    }
    for (const auto& part : p)
        if (part == "..") {
            error = "content path '" + path + "' may not leave the content folder";
            return std::nullopt;
        }
    return S().root / p;
}

std::optional<std::string> AssetDatabase::ReadText(const std::string& path, std::string& error) {
    auto file = Resolve(path, error);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        error = "cannot read '" + path + "'";
        return std::nullopt;
    }
    // An empty file yields an empty string, not nullopt.
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<Json> AssetDatabase::ReadJson(const std::string& path, std::string& error) {
    auto text = ReadText(path, error);
    if (!text) return std::nullopt;
    std::string why;
    auto doc = ParseJson(*text, why);
    if (!doc) error = path + ": malformed JSON: " + why;
    return doc;
}

Object* AssetDatabase::Load(const std::string& path, std::string& error) {
    auto& s = S();
    if (auto it = s.assets.find(path); it != s.assets.end()) return it->second.get();
    // Builtins come before files, so a builtin hides a content file of the same path. It goes
    // straight to Add; the naming and OnLoaded steps below are for loaded files.
    if (auto b = s.builtins.find(path); b != s.builtins.end()) {
        auto made = b->second();
        if (!made) {
            error = path + ": could not be made";
            return nullptr;
        }
        return Add(path, std::move(made));
    }
    for (const auto& l : s.loading)
        if (l == path) {
            error = path + ": the asset refers to itself";
            return nullptr;
        }
    auto file = Resolve(path, error);
    if (!file) return nullptr;
    const std::string ext = file->extension().string();
    std::unique_ptr<Object> asset;
    // On the stack before reading, because reading may load further assets. If a.json names b.json
    // and b.json names a.json, the stack holds both when a.json is asked for again, and that inner
    // Load fails instead of recursing.
    s.loading.push_back(path);
    if (ext == ".json") {
        if (auto doc = ReadJson(path, error)) asset = LoadSettingsAsset(path, *doc, error);
    } else if (auto loader = s.loaders.find(ext); loader != s.loaders.end()) {
        asset = loader->second(*file, error);
        if (!asset && error.empty()) error = path + ": could not be loaded";
    } else {
        error = path + ": no loader for '" + ext + "' files";
    }
    s.loading.pop_back();
    if (!asset) return nullptr;
    // OnLoaded runs with the asset path set, but before the name is set and before Add, so Load
    // and PathOf do not know the asset yet.
    if (auto* settings = dynamic_cast<SettingsAsset*>(asset.get())) {
        settings->SetAssetPath(path);
        settings->OnLoaded();
    }
    asset->SetName(std::filesystem::path(path).stem().string());
    return Add(path, std::move(asset));
}

std::string AssetDatabase::PathOf(const Object* asset) {
    auto& s = S();
    if (auto it = s.paths.find(asset); it != s.paths.end()) return it->second;
    // Templates are found by a scan, and just by their root; a child object of a template gives an
    // empty path.
    for (const auto& [path, root] : s.templates)
        if (root && root.get() == asset) return path;
    return {};
}

void AssetDatabase::RegisterLoader(const std::string& extension, Loader loader) {
    S().loaders[extension] = std::move(loader);
}

std::optional<std::vector<std::uint8_t>> AssetDatabase::ReadFileBytes(const std::filesystem::path& file,
                                                                      std::size_t maxBytes, const char* what,
                                                                      std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    // The size is known before the buffer is allocated, so a file over maxBytes is refused without
    // allocating for it.
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(in.tellg());
    if (size > maxBytes) {
        error = file.string() + ": file too large for " + what;
        return std::nullopt;
    }
    in.seekg(0);
    std::vector<std::uint8_t> bytes(size);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    return bytes;
}

bool AssetDatabase::RegisterBuiltin(const std::string& path, std::function<std::unique_ptr<Object>()> make) {
    S().builtins[path] = std::move(make);
    return true;
}

Object* AssetDatabase::Add(const std::string& path, std::unique_ptr<Object> asset) {
    auto& s = S();
    Object* raw = asset.get();
    // The old asset dies in the assignment below. Its reverse entry goes first, or a later object
    // at the same address would be given this path by PathOf.
    if (auto old = s.assets.find(path); old != s.assets.end()) s.paths.erase(old->second.get());
    s.paths[raw] = path;
    s.assets[path] = std::move(asset);
    return raw;
}

// Hands out a copy of the cached document. A failed read is not cached and is tried again on the
// next call.
std::optional<Json> AssetDatabase::PrefabDocument(const std::string& path, std::string& error) {
    auto& s = S();
    if (auto it = s.prefabDocs.find(path); it != s.prefabDocs.end()) return it->second;
    auto doc = ReadJson(path, error);
    if (!doc) return std::nullopt;
    s.prefabDocs[path] = *doc;
    return doc;
}

GameObject* AssetDatabase::LoadPrefab(const std::string& path, std::string& error) {
    auto& s = S();
    if (auto it = s.templates.find(path); it != s.templates.end() && it->second) return it->second.get();
    World* world = World::Current();
    if (!world) {
        error = "no world to hold templates";
        return nullptr;
    }
    for (const auto& l : s.loading)
        if (l == path) {
            error = path + ": the template refers to itself";
            return nullptr;
        }
    auto doc = PrefabDocument(path, error);
    if (!doc) return nullptr;
    // Guards against a field inside the template that refers to the template's own path. Nested
    // "prefab" entries do not come through here; SceneLoader expands them with PrefabDocument and
    // limits their depth.
    s.loading.push_back(path);
    auto result = SceneLoader::Load(*doc, path, world->TemplateScene(), nullptr, false);
    s.loading.pop_back();
    if (!result.ok) {
        error = result.error;
        return nullptr;
    }
    // The trees are already in the world, so a refused document has to take its roots out again.
    if (result.roots.size() != 1) {
        error = path + ": a template must have exactly one root object";
        for (GameObject* r : result.roots) world->DestroyNow(r);
        return nullptr;
    }
    GameObject* root = result.roots.front();
    for (GameObject* go : result.objects) go->MarkTemplate(true);
    s.templates[path] = root;
    return root;
}

// Drops what was loaded but keeps the content root, loaders and builtins. Template objects are not
// destroyed here, just forgotten. Asset pointers from earlier Load calls dangle afterwards.
void AssetDatabase::ClearAll() {
    auto& s = S();
    s.assets.clear();
    s.paths.clear();
    s.prefabDocs.clear();
    s.templates.clear();
}

}  // namespace engine
