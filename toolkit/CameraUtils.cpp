/*
 * Caches the main camera and answers view questions from it, plus the view rectangle of a given
 * camera.
 */
#include "toolkit/CameraUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Utilities {

engine::Camera* CameraUtils::MainCamera() {
    // A living cached camera is kept even if another becomes the main one.
    if (!mainCamera) mainCamera = engine::Camera::main();
    return mainCamera.get();
}

bool CameraUtils::IsInMainCameraViewport(engine::Vector3 pos) {
    const engine::Camera* camera = MainCamera();
    if (!camera) {
        engine::Log::Warning("CameraUtils.IsInMainCameraViewport: no main camera");
        return false;
    }
    const engine::Vector3 vp = camera->WorldToViewportPoint(pos);
    // Strict comparisons leave points exactly on the border outside.
    return vp.x > 0 && vp.x < 1 && vp.y > 0 && vp.y < 1;
}

engine::Bounds CameraUtils::Bounds(const engine::Camera& camera) {
    engine::Bounds b;
    b.center = camera.transform()->position();
    // orthographicSize is half the view height: size 5 at aspect 2 gives extents (10, 5, 0).
    b.extents = {camera.orthographicSize * camera.aspect(), camera.orthographicSize, 0};
    return b;
}

}  // namespace Utilities
