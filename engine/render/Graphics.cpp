/*
 * Queues mesh draws in the render system's list and exposes that list for reading. Both paths
 * check for a current world before they touch the render system.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Graphics::DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int layer, Camera* camera,
                        int subMeshIndex, const MaterialPropertyBlock* properties, ShadowCastingMode castShadows,
                        bool receiveShadows, LightProbeUsage lightProbeUsage) {
    if (!mesh) {
        Log::Error("Graphics.DrawMesh: no mesh");
        return;
    }
    if (!World::Current()) {
        Log::Error("Graphics.DrawMesh: no world to draw in");
        return;
    }
    DrawCall d;
    d.mesh = mesh;
    d.matrix = matrix;
    d.material = material;
    d.layer = layer;
    d.camera = camera;
    d.subMeshIndex = subMeshIndex;
    // The overrides are copied into the queued call, so the caller may change or destroy its block
    // afterwards.
    if (properties) d.properties = *properties;
    d.castShadows = castShadows;
    d.receiveShadows = receiveShadows;
    d.lightProbeUsage = lightProbeUsage;
    RenderSystem::Get().draws().push_back(std::move(d));
}

// The result is a reference to the live queue, so a later DrawMesh can invalidate iterators into
// it.
const std::vector<DrawCall>& Graphics::queuedDraws() {
    static const std::vector<DrawCall> none;
    return World::Current() ? RenderSystem::Get().draws() : none;
}

}  // namespace engine
