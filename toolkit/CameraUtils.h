#pragma once
#include "engine/math/Bounds.h"
#include "engine/core/Ptr.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace Utilities {

struct CameraUtils {
    // The cached main camera; fetched again while the cache is empty or its camera was destroyed.
    static engine::Camera* MainCamera();
    // 0 < x < 1 and 0 < y < 1 in the main camera's viewport (depth not tested); false without a camera.
    static bool IsInMainCameraViewport(engine::Vector3 pos);
    // The view rectangle of an orthographic camera, centred on it.
    static engine::Bounds Bounds(const engine::Camera& camera);

    static inline engine::Ptr<engine::Camera> mainCamera;
};

}  // namespace Utilities
