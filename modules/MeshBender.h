#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/routines/Coroutine.h"
#include "modules/MeshBenderSettings.h"

namespace Addons::Modules::MeshBender {

// Bends the meshes of a list of objects along a circular arc in its local XY plane, from its origin up
// its local y axis for bendLength, by an amount from straight (0) to fully bent (1). Each mesh is the
// filter's own copy, so other objects sharing the mesh stay as they are.
class MeshBender : public engine::Behaviour {
public:
    engine::Ptr<MeshBenderSettings> settings;
    std::vector<engine::Ptr<engine::MeshFilter>> meshesToBend;
    std::vector<engine::Ptr<engine::Transform>> transforms;
    std::vector<std::vector<engine::Vector3>> origVerts;
    std::vector<engine::Vector3> origPts, pts, normals, binormals, tangents;

    float BendPercent() const { return _bendPercent; }
    engine::Vector3 NormalToBendedEnd() const { return normals.empty() ? engine::Vector3::zero() : normals.back(); }

    void SetBendPercent(float value, bool stopAutoStraightening);
    // The unbent shapes of the other meshes are kept; a detached mesh gets its unbent shape back.
    void AttachObject(engine::MeshFilter* mesh);
    void DetachObject(engine::MeshFilter* mesh);
    void StartAutoStraightening(std::function<void()> onStraightenComplete = {});
    // Takes every listed mesh's unbent vertices again (a mesh already bent is straightened first).
    void ProjectTargets();
    // Fills the sample arrays and draws them as gizmo lines (shown while gizmos are drawn).
    void DrawGizmos();

    void Awake() override;
    void Start() override { ProjectTargets(); }
    void LateUpdate() override { Deform(); }

private:
    struct Frame;
    void Deform();
    void Restore(std::size_t i);
    engine::Vector3 Bend(const Frame& f, engine::Vector3 world) const;

    float _bendPercent = 0.0f;
    engine::Coroutine straightening_;
};

}  // namespace Addons::Modules::MeshBender
