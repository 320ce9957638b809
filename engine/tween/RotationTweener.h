#pragma once
#include <optional>

#include "engine/core/Ptr.h"
#include "engine/math/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

// Turns a transform's rotation (world or local) by a rotate mode, or towards a look-at point.
class RotationTweener final : public TweenCore {
public:
    RotationTweener(Transform* transform, bool local, Vector3 endEuler, RotateMode mode, float seconds);
    // Faces `point` (world space) at the end, the shortest way.
    RotationTweener(Transform* transform, Vector3 point, Vector3 up, float seconds);

protected:
    void Startup() override;
    void Apply(double amount) override;

private:
    Quaternion Read(const Transform& t) const { return local_ ? t.localRotation() : t.rotation(); }

    Ptr<Transform> transform_;
    bool local_;
    Vector3 end_;
    RotateMode mode_;
    std::optional<Vector3> lookAt_;
    Vector3 up_ = Vector3::up();
    Quaternion q0_, q1_;
    Vector3 e0_, e1_;
};

}  // namespace engine::detail
