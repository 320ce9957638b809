#pragma once
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/core/Ptr.h"
#include "engine/render/Material.h"

namespace engine {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

// Base of everything drawn from a component. Shared materials are assets; material() makes this
// renderer's own copy on first use and uses it from then on.
class Renderer : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    bool IsEnabledSelf() const override { return enabled_; }
    void Awake() override;

    // Seen by at least one enabled camera at the last rendered frame.
    bool isVisible() const { return visible_; }
    // World-space box around what is drawn.
    virtual Bounds bounds() const = 0;

    Material* sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0].get(); }
    void SetSharedMaterial(Ptr<Material> material);
    // The renderer's own copy of the first material (made from the shared one, or a default one).
    Material* material();
    void SetMaterial(Ptr<Material> material) { SetSharedMaterial(material); }
    // Own copies of every material.
    std::vector<Material*> materials();

    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = propertyBlock_; }
    const MaterialPropertyBlock& propertyBlock() const { return propertyBlock_; }

    const Matrix4x4& localToWorldMatrix() const;

    std::vector<Ptr<Material>> sharedMaterials;
    int sortingOrder = 0;
    int sortingLayerID = 0;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    // Render system bookkeeping.
    void SetVisibleRaw(bool value) { visible_ = value; }
    // The last visibility pass that saw it, and the last that listed it as changed.
    unsigned seenPass = 0;
    unsigned changedPass = 0;

    bool enabled_ = true;

private:
    Material* OwnCopy(std::size_t index);

    std::vector<std::unique_ptr<Material>> ownMaterials_;
    MaterialPropertyBlock propertyBlock_;
    bool visible_ = false;
};

// World box of a local box under a matrix (the eight corners).
Bounds TransformBounds(const Matrix4x4& m, const Bounds& local);

}  // namespace engine
