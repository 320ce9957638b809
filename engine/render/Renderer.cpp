/*
 * Manages a renderer's materials and supplies the matrix and box helpers its subclasses use for
 * bounds. The sharedMaterials slots are what is drawn with; asking for an own copy replaces a
 * slot's entry with a clone that the renderer owns.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Renderer::Awake() {
    // Called for its side effect: it creates the render system if the world has none yet.
    RenderSystem::Get();
}

void Renderer::SetSharedMaterial(Ptr<Material> material) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(material);
    else
        sharedMaterials[0] = material;
}

Material* Renderer::OwnCopy(std::size_t index) {
    if (sharedMaterials.size() <= index) sharedMaterials.resize(index + 1);
    Material* shared = sharedMaterials[index].get();
    // A slot already holding one of our copies is returned as is, so repeated calls don't clone
    // again. An empty slot matches nothing and gets a default material.
    for (const auto& own : ownMaterials_)
        if (own.get() == shared) return shared;
    auto copy = shared ? shared->Clone() : std::make_unique<Material>();
    copy->SetName((shared ? shared->name() : std::string("Default")) + " (Instance)");
    Material* raw = copy.get();
    // ownMaterials_ holds the ownership; the slot below only refers to the copy.
    ownMaterials_.push_back(std::move(copy));
    sharedMaterials[index] = raw;
    return raw;
}

Material* Renderer::material() {
    return OwnCopy(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (std::size_t i = 0; i < sharedMaterials.size(); ++i) out.push_back(OwnCopy(i));
    return out;
}

const Matrix4x4& Renderer::localToWorldMatrix() const {
    return transform()->localToWorldMatrix();
}

Bounds TransformBounds(const Matrix4x4& m, const Bounds& local) {
    const Vector3 c = m.MultiplyPoint3x4(local.center);
    const Vector3 e = local.extents;
    // Extents of the rotated box: sum of absolute column contributions.
    Vector3 ext;
    // Absolute values stop negative terms from shrinking the box. A quarter turn about z takes
    // extents (2, 1, 0) to (1, 2, 0).
    for (int row = 0; row < 3; ++row)
        ext[row] = Mathf::Abs(m(row, 0)) * e.x + Mathf::Abs(m(row, 1)) * e.y + Mathf::Abs(m(row, 2)) * e.z;
    Bounds b;
    b.center = c;
    b.extents = ext;
    return b;
}

ISLE_TYPE(Renderer) {
    type.Base<Component>()
        .Field("enabled", &Renderer::enabled_)
        .Field("sharedMaterials", &Renderer::sharedMaterials)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("shadowCastingMode", &Renderer::shadowCastingMode)
        .Field("receiveShadows", &Renderer::receiveShadows);
}

}  // namespace engine
