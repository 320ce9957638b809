#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the object's MeshFilter.
class MeshRenderer : public Renderer {
public:
    // The filter's mesh bounds in world space; a point at the object's position without a mesh.
    Bounds bounds() const override;
};

}  // namespace engine
