/*
 * Reads and writes the material's "_Color" and switches the renderer to match the alpha. Without a
 * renderer or material, reads give white and writes do nothing.
 */
#include "toolkit/AlphaAnimatedMesh.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(AlphaAnimatedMesh) { type.Base<Renderable>(); }

engine::Color AlphaAnimatedMesh::GetColor() {
    engine::MeshRenderer* r = Element(meshRenderer);
    engine::Material* m = r ? r->material() : nullptr;
    return m ? m->GetColor("_Color") : engine::Color::white();
}

void AlphaAnimatedMesh::SetColor(engine::Color value) {
    engine::MeshRenderer* r = Element(meshRenderer);
    engine::Material* m = r ? r->material() : nullptr;
    if (!m) return;
    m->SetColor("_Color", value);
    // SetEnabled is called only on a change of state.
    if (value.a <= 0 && r->enabled())
        r->SetEnabled(false);
    else if (value.a > 0 && !r->enabled())
        r->SetEnabled(true);
}
