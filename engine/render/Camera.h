#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/core/Ptr.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view of the world. Looks along its transform's forward (+z); view space looks down -z as the
// projection expects. Screen points are pixels from the bottom-left of the screen (or of the target
// texture); viewport points are 0..1 over the camera's rect; z is the distance in front of the camera.
class Camera : public Behaviour {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    float depth = 0.0f;
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    Ptr<RenderTexture> targetTexture;

    // Width over height of the pixel rect unless set.
    void Awake() override;

    float aspect() const;
    void SetAspect(float value) { aspect_ = value; }
    void ResetAspect() { aspect_ = 0.0f; }

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 p) const;
    Vector3 WorldToScreenPoint(Vector3 p) const;
    Vector3 ViewportToWorldPoint(Vector3 p) const;
    Vector3 ScreenToWorldPoint(Vector3 p) const;
    Vector3 ViewportToScreenPoint(Vector3 p) const;
    Vector3 ScreenToViewportPoint(Vector3 p) const;
    // Rays start on the near plane.
    Ray ViewportPointToRay(Vector3 p) const;
    Ray ScreenPointToRay(Vector3 p) const;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras of active objects, by depth (then scene order).
    static std::vector<Camera*> allCameras();
    // The same into a list the caller keeps.
    static void allCameras(std::vector<Camera*>& out);
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

private:
    float aspect_ = 0.0f;
};

}  // namespace engine
