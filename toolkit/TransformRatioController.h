#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace Utilities {

// Keeps the object's width-to-height ratio that of InitialLocalScale whatever non-uniform x and y scale
// its parents have; the world size follows the smaller of the parents' two scales.
class TransformRatioController : public engine::Behaviour {
public:
    engine::Vector2 parentScale;
    engine::Vector2 InitialLocalScale{1.0f, 1.0f};
    // Ancestors, nearest first (collected when enabled).
    std::vector<engine::Ptr<engine::Transform>> allParents;

    float CurrentSizeNormalized() const { return currentSizeNormalized_; }
    void SetCurrentSizeNormalized(float value) { currentSizeNormalized_ = value; }

    // The local z scale is left as it is, so the object's matrix stays invertible.
    void CorrectAspectRatio();
    // Product of the local x and y scales of the ancestors that still exist.
    engine::Vector2 GetParentWorldScale() const;

    void OnEnable() override;
    void Update() override;

private:
    float currentSizeNormalized_ = 1.0f;
};

}  // namespace Utilities
