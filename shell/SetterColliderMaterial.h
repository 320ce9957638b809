#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SettingsAsset.h"

// Gives the base's colliders their physics material when the flag for reworked base colliders is on.
class SetterColliderMaterial : public engine::Behaviour {
public:
    // Gathered by FindColliders on the authored scene and stored with it.
    std::vector<engine::Ptr<engine::Collider>> colliders;
    engine::Ptr<engine::SettingsAsset> material;

    // Set-up tool: every collider in the children, this object's own included.
    void FindColliders();
    void Start() override;
};
