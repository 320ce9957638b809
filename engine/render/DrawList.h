#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class Component;
class Material;
class Mesh;
class ShaderProperties;
class Texture;

// The one vertex layout every draw uses.
struct DrawVertex {
    Vector3 position;
    Vector3 normal{0, 1, 0};
    Vector2 uv;
    Color color{1, 1, 1, 1};
};

// One thing a camera draws: a sub-mesh under a matrix, or triangles built this frame (sprites, lines,
// particles, debug lines) when there is no mesh.
struct DrawItem {
    Mesh* mesh = nullptr;
    int subMesh = 0;
    std::vector<DrawVertex> stream;
    Matrix4x4 model = Matrix4x4::identity();
    const Material* material = nullptr;
    const ShaderProperties* block = nullptr;
    Texture* texture = nullptr;  // instead of the material's
    bool lit = true;
    bool transparent = false;
    bool twoSided = false;   // else back faces are culled
    bool depthTest = true;
    bool fog = true;
    float distance = 0.0f;   // from the camera, to sort by
    const Component* source = nullptr;  // the renderer or particle system; null for queued draws
};

// The directional light the lit items take.
struct DrawLight {
    Vector3 direction{0, -1, 0};
    Color color{0, 0, 0, 1};
};

// What one camera shows this frame, decided without a backend: opaque items nearest first, then
// transparent ones farthest first, then the debug lines. The window submits it as it stands; headless
// it can be built and read the same way.
class DrawList {
public:
    static DrawList Build(const Camera& camera);

    const std::vector<DrawItem>& opaque() const { return opaque_; }
    const std::vector<DrawItem>& transparent() const { return transparent_; }
    const std::vector<DrawItem>& debugLines() const { return lines_; }
    const DrawLight& light() const { return light_; }
    Color ambient() const { return ambient_; }

    // Whether something of this component is drawn.
    bool Draws(const Component& source) const;

    // Transparency as a material declares it: its render queue, else its shader's kind, else its alpha.
    static bool IsTransparent(const Material* material);
    // Two-sided when the material turns culling off ("_Cull" set to 0).
    static bool IsTwoSided(const Material* material);

private:
    void Add(DrawItem item);
    void AddRenderers(const Camera& camera);
    void AddParticles(const Camera& camera);
    void AddQueuedDraws(const Camera& camera);
    void AddDebugLines(const Camera& camera);
    void Sort(const Vector3& cameraPosition);

    std::vector<DrawItem> opaque_;
    std::vector<DrawItem> transparent_;
    std::vector<DrawItem> lines_;
    DrawLight light_;
    Color ambient_{0, 0, 0, 1};
};

}  // namespace engine
