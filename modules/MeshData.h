#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ptr.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "toolkit/TransformComponent.h"

namespace Utilities {

// A mesh drawn by the static MeshDrawer without a renderer component, at its transform's pose or at a
// pose of its own (the override), optionally between physics-step poses.
class MeshData : public TransformComponent {
public:
    engine::Ptr<engine::Mesh> mesh;
    engine::Ptr<engine::Material> material;
    engine::ShadowCastingMode castShadows = engine::ShadowCastingMode::On;
    bool receiveShadows = true;
    engine::LightProbeUsage lightProbeUsage = engine::LightProbeUsage::BlendProbes;
    bool interpolate = false;
    bool enabled = true;
    engine::MaterialPropertyBlock PropertyBlock;
    engine::Vector3 overridePosition;
    engine::Vector3 overrideLocalScale{1.0f, 1.0f, 1.0f};
    engine::Quaternion overrideRotation;
    bool overrideTransform = false;
    engine::Matrix4x4 overrideLocalToWorldMatrix = engine::Matrix4x4::zero();

    static inline engine::Event<MeshData*> MeshDataInit;
    engine::Event<MeshData*, bool> ActiveStateChanged;
    engine::Event<MeshData*, bool> InterpolateStateChanged;

    engine::Mesh* Mesh() const { return mesh.get(); }
    engine::Material* Material() const { return material.get(); }
    engine::ShadowCastingMode CastShadows() const { return castShadows; }
    bool ReceiveShadows() const { return receiveShadows; }
    engine::LightProbeUsage LightProbeUsage() const { return lightProbeUsage; }
    bool Interpolate() const { return interpolate; }
    bool Enabled() const { return enabled; }
    int Layer() const;
    void SetPropertyBlock(const engine::MaterialPropertyBlock& propertyBlock) { PropertyBlock = propertyBlock; }
    // A change raises InterpolateStateChanged / ActiveStateChanged; an equal value does nothing.
    void SetInterpolate(bool value);
    void SetEnabled(bool value);
    bool OverrideTransform() const { return overrideTransform; }
    // On: the override pose starts as the transform's; off: the transform takes the override pose.
    void SetOverrideTransform(bool value);

    engine::Vector3 Position() override;
    void SetPosition(engine::Vector3 value) override;
    engine::Quaternion Rotation() override;
    void SetRotation(engine::Quaternion value) override;
    engine::Vector3 LocalScale() override;
    void SetLocalScale(engine::Vector3 value) override;
    // The world scale the drawing uses: the override scale, or the transform's lossy scale.
    engine::Vector3 DrawScale();
    engine::Matrix4x4 LocalToWorldMatrix();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Utilities
