#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/render/Mesh.h"

namespace engine {

// The mesh a MeshRenderer draws. mesh() gives this filter its own copy on first use.
class MeshFilter : public Component {
public:
    Mesh* sharedMesh() const { return sharedMesh_.get(); }
    void SetSharedMesh(Ptr<Mesh> mesh) { sharedMesh_ = mesh; }
    // The filter's own mesh: a copy of the shared mesh made on first access (an empty mesh when none).
    Mesh* mesh();
    // Takes ownership of a mesh made in code and uses it as this filter's mesh.
    Mesh* SetOwnedMesh(std::unique_ptr<Mesh> mesh);

    Ptr<Mesh> sharedMesh_;

private:
    std::unique_ptr<Mesh> ownMesh_;
};

}  // namespace engine
