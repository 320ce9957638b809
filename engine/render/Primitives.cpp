/*
 * Publishes the built-in shapes and the default material as assets and builds ready-made objects
 * from them. Registration runs during static initialisation and stores factories under fixed
 * paths; the accessors then load by path, and CreatePrimitive() attaches the shared results to a
 * new object.
 */
#include "engine/render/Primitives.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/AssetDatabase.h"

namespace engine {

namespace {
// These names also form the asset paths, so renaming one breaks content that refers to it.
const char* ShapeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere: return "Sphere";
        case PrimitiveType::Capsule: return "Capsule";
        case PrimitiveType::Cylinder: return "Cylinder";
        case PrimitiveType::Cube: return "Cube";
        case PrimitiveType::Plane: return "Plane";
        case PrimitiveType::Quad: return "Quad";
    }
    return "Mesh";
}

std::string BuiltinMeshPath(PrimitiveType type) { return std::string("builtin/") + ShapeName(type); }
constexpr const char* kDefaultMaterialPath = "builtin/Default-Material";

// Content refers to the built-in meshes and the default material by these paths.
bool RegisterBuiltins() {
    for (PrimitiveType type : {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder,
                               PrimitiveType::Cube, PrimitiveType::Plane, PrimitiveType::Quad})
        AssetDatabase::RegisterBuiltin(BuiltinMeshPath(type), [type] {
            // Held as the base type so that the lambda returns a pointer to Object, as the
            // material factory does.
            std::unique_ptr<Object> mesh = Mesh::CreatePrimitive(type);
            return mesh;
        });
    AssetDatabase::RegisterBuiltin(kDefaultMaterialPath, [] {
        auto m = std::make_unique<Material>("Standard");
        m->SetName("Default-Material");
        return std::unique_ptr<Object>(std::move(m));
    });
    return true;
}
// Exists for its initialiser, which performs the registration without an explicit call.
[[maybe_unused]] const bool builtinsRegistered = RegisterBuiltins();

template <class T>
T* Builtin(const std::string& path) {
    std::string error;
    // Null when loading fails or the asset is of another type; both cases are logged and passed on
    // to the caller as null.
    T* found = dynamic_cast<T*>(AssetDatabase::Load(path, error));
    if (!found) Log::Error("Built-in asset " + path + ": " + error);
    return found;
}
}  // namespace

Mesh* BuiltinMesh(PrimitiveType type) { return Builtin<Mesh>(BuiltinMeshPath(type)); }

Material* DefaultMaterial() { return Builtin<Material>(kDefaultMaterialPath); }

GameObject* CreatePrimitive(PrimitiveType type, Scene* scene) {
    GameObject* go = GameObject::Create(ShapeName(type), scene);
    // Objects of one shape share this mesh; MeshFilter::mesh() gives one its own copy for editing.
    go->AddComponent<MeshFilter>()->SetSharedMesh(BuiltinMesh(type));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(DefaultMaterial());
    return go;
}

}  // namespace engine
