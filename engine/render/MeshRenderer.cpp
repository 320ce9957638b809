/*
 * Derives world bounds from the object's MeshFilter on every call, reading sharedMesh() rather
 * than mesh() so that asking for bounds does not create a private copy.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const auto* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh) return Bounds(transform()->position(), Vector3::zero());
    return TransformBounds(localToWorldMatrix(), mesh->bounds());
}

ISLE_TYPE(MeshRenderer) { type.Base<Renderer>(); }

}  // namespace engine
