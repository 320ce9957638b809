#pragma once
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class GameObject;
class Scene;

// A new object named after the shape with a MeshFilter (the shared built-in mesh) and a MeshRenderer
// (the shared default material). No collider is added.
GameObject* CreatePrimitive(PrimitiveType type, Scene* scene = nullptr);
// The shared built-in mesh of a shape and the default material (kept by the asset database as
// "builtin/<Shape>" and "builtin/Default-Material").
Mesh* BuiltinMesh(PrimitiveType type);
Material* DefaultMaterial();

}  // namespace engine
