#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPath.h"

namespace engine::detail {

// Moves a transform's world position along a path from where it stands when the tween starts
// (relative: waypoints are offsets from there). Incremental loops play as Restart.
class PathTweener final : public TweenCore {
public:
    PathTweener(Transform* transform, std::vector<Vector3> waypoints, PathOptions options, float seconds);

protected:
    void Startup() override;
    void Apply(double amount) override;

private:
    Ptr<Transform> transform_;
    std::vector<Vector3> waypoints_;
    PathOptions options_;
    TweenPath path_;
};

}  // namespace engine::detail
