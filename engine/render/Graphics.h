#pragma once
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/core/Ptr.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;

enum class LightProbeUsage { Off = 0, BlendProbes = 1, UseProxyVolume = 2, CustomProvided = 4 };

// One immediate draw: a mesh drawn this frame without a renderer component.
struct DrawCall {
    Ptr<Mesh> mesh;
    Matrix4x4 matrix;
    Ptr<Material> material;
    int layer = 0;
    Ptr<Camera> camera;  // empty: every camera
    int subMeshIndex = 0;
    MaterialPropertyBlock properties;
    ShadowCastingMode castShadows = ShadowCastingMode::On;
    bool receiveShadows = true;
    LightProbeUsage lightProbeUsage = LightProbeUsage::BlendProbes;
};

// Immediate draws are queued for the current frame and read by the backend when it draws the frame;
// the queue empties at the start of the next frame.
class Graphics {
public:
    static void DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int layer,
                         Camera* camera = nullptr, int subMeshIndex = 0,
                         const MaterialPropertyBlock* properties = nullptr,
                         ShadowCastingMode castShadows = ShadowCastingMode::On, bool receiveShadows = true,
                         LightProbeUsage lightProbeUsage = LightProbeUsage::BlendProbes);
    static const std::vector<DrawCall>& queuedDraws();
};

}  // namespace engine
