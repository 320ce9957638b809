/*
 * Computes the world bounds of a skinned mesh renderer and registers its fields for reflection.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

Bounds SkinnedMeshRenderer::bounds() const {
    if (useLocalBounds) return TransformBounds(localToWorldMatrix(), localBounds);
    if (const Mesh* m = sharedMesh.get()) return TransformBounds(localToWorldMatrix(), m->bounds());
    // With neither local bounds nor a mesh, the box shrinks to a point at the object's position,
    // so callers still get a valid place.
    return Bounds(transform()->position(), Vector3::zero());
}

ISLE_TYPE(SkinnedMeshRenderer) {
    type.Base<Renderer>()
        .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
        .Field("useLocalBounds", &SkinnedMeshRenderer::useLocalBounds)
        .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
}

}  // namespace engine
