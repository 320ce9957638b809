#pragma once
#include "engine/core/Ptr.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Stand-in for a skinned mesh: draws its mesh unposed; bounds come from localBounds when set, else the mesh.
class SkinnedMeshRenderer : public Renderer {
public:
    Bounds bounds() const override;

    Ptr<Mesh> sharedMesh;
    Bounds localBounds;
    bool useLocalBounds = false;
    bool updateWhenOffscreen = false;
};

}  // namespace engine
