#include "engine/render/Primitives.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/AssetDatabase.h"

namespace engine {

namespace {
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

template <class T, class Make>
T* Builtin(const std::string& path, Make make) {
    std::string error;
    if (auto* found = dynamic_cast<T*>(AssetDatabase::Load(path, error))) return found;
    return dynamic_cast<T*>(AssetDatabase::Add(path, make()));
}
}  // namespace

Mesh* BuiltinMesh(PrimitiveType type) {
    return Builtin<Mesh>(std::string("builtin/") + ShapeName(type), [type] { return Mesh::CreatePrimitive(type); });
}

Material* DefaultMaterial() {
    return Builtin<Material>("builtin/Default-Material", [] {
        auto m = std::make_unique<Material>("Standard");
        m->SetName("Default-Material");
        return m;
    });
}

GameObject* CreatePrimitive(PrimitiveType type, Scene* scene) {
    GameObject* go = GameObject::Create(ShapeName(type), scene);
    go->AddComponent<MeshFilter>()->SetSharedMesh(BuiltinMesh(type));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(DefaultMaterial());
    return go;
}

}  // namespace engine
