/*
 * Gives a filter its private mesh: mesh() copies the shared one once, then returns that same copy
 * until sharedMesh_ points elsewhere.
 */
#include "engine/render/MeshFilter.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

Mesh* MeshFilter::mesh() {
    Mesh* shared = sharedMesh_.get();
    if (ownMesh_ && shared == ownMesh_.get()) return shared;
    auto copy = shared ? std::make_unique<Mesh>(*shared) : std::make_unique<Mesh>();
    copy->SetName((shared ? shared->name() : std::string("Mesh")) + " Instance");
    return SetOwnedMesh(std::move(copy));
}

Mesh* MeshFilter::SetOwnedMesh(std::unique_ptr<Mesh> mesh) {
    ownMesh_ = std::move(mesh);
    // Read from ownMesh_ because the parameter is empty after the move.
    sharedMesh_ = ownMesh_.get();
    return ownMesh_.get();
}

ISLE_TYPE(MeshFilter) { type.Base<Component>().Field("sharedMesh", &MeshFilter::sharedMesh_); }

}  // namespace engine
