/*
 * Gives a camera its pixel area, its matrices and the conversions between world, viewport and
 * screen points. Viewport space is the hub: screen conversions only add or remove the pixel rect,
 * and the world conversions go through the matrices or their inverse worked out by hand.
 * Everything is computed afresh on each call from the transform, the public fields and the target
 * size, so there is no cached state to refresh.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/SmallSort.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Camera::Awake() {
    RenderSystem::Get();
}

// A value from SetAspect wins over the pixel rect. A rect of no height gives 1, which avoids a
// division by zero.
float Camera::aspect() const {
    if (aspect_ > 0.0f) return aspect_;
    const Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Rect Camera::pixelRect() const {
    const RenderTexture* target = targetTexture.get();
    const float w = static_cast<float>(target ? target->width() : Screen::width());
    const float h = static_cast<float>(target ? target->height() : Screen::height());
    // The viewport rect is clipped to the screen.
    const float x0 = Mathf::Clamp01(rect.xMin()), y0 = Mathf::Clamp01(rect.yMin());
    const float x1 = Mathf::Clamp01(rect.xMax()), y1 = Mathf::Clamp01(rect.yMax());
    // The Max keeps a rect with negative extent from giving a negative size; it comes out empty.
    // With xMin -0.25 and xMax 0.5 on a target 800 wide, the result runs from 0 to 400.
    return Rect::MinMaxRect(x0 * w, y0 * h, Mathf::Max(x0, x1) * w, Mathf::Max(y0, y1) * h);
}

int Camera::pixelWidth() const {
    return static_cast<int>(pixelRect().width);
}
int Camera::pixelHeight() const {
    return static_cast<int>(pixelRect().height);
}

// The z flip stands on the right, so it acts first and turns view space's -z into the transform's
// forward. Unit scale is passed on purpose of the maths: scaling the object does not scale the
// view.
Matrix4x4 Camera::cameraToWorldMatrix() const {
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one()) *
           Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
}

// The inverse of cameraToWorldMatrix: the order is reversed, and the flip is its own inverse.
// Change the two together.
Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) *
           Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                                nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 p) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(p);
    const Vector3 ndc = projectionMatrix().MultiplyPoint(view);
    // Maps -1..1 to 0..1, so the centre 0 becomes 0.5. View z is negated to give a positive
    // distance in front; points behind the camera get a negative z.
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 p) const {
    const Rect r = pixelRect();
    return {r.x + p.x * r.width, r.y + p.y * r.height, p.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 p) const {
    const Rect r = pixelRect();
    // A rect with no width or height yields 0 on that axis instead of dividing by zero.
    return {r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f, p.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 p) const {
    return ViewportToScreenPoint(WorldToViewportPoint(p));
}

// Undoes the projection from its parameters, with p.z as the distance from the camera plane. It
// must stay in step with projectionMatrix. With a 90 degree field of view and aspect 2, the point
// (1, 0.5, 10) has t = 1 and becomes (20, 0, -10) in view space.
Vector3 Camera::ViewportToWorldPoint(Vector3 p) const {
    const float nx = p.x * 2.0f - 1.0f, ny = p.y * 2.0f - 1.0f;
    const float a = aspect();
    Vector3 view;
    if (orthographic) {
        view = {nx * orthographicSize * a, ny * orthographicSize, -p.z};
    } else {
        const float t = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        view = {nx * p.z * t * a, ny * p.z * t, -p.z};
    }
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 p) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(p));
}

Ray Camera::ViewportPointToRay(Vector3 p) const {
    const Vector3 origin = ViewportToWorldPoint({p.x, p.y, nearClipPlane});
    if (orthographic) return Ray(origin, transform()->forward());
    Vector3 dir = origin - transform()->position();
    // With a near plane at 0 the origin falls on the camera itself and gives no direction, so the
    // ray looks straight ahead.
    if (dir.sqrMagnitude() < 1e-12f) dir = transform()->forward();
    return Ray(origin, dir);
}

Ray Camera::ScreenPointToRay(Vector3 p) const {
    return ViewportPointToRay(ScreenToViewportPoint(p));
}

Camera* Camera::main() {
    World* world = World::Current();
    if (!world) return nullptr;
    for (Camera* c : world->FindObjectsOfType<Camera>())
        if (c->enabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    allCameras(out);
    return out;
}

void Camera::allCameras(std::vector<Camera*>& out) {
    // Cleared before the world check, so a reused list holds no old cameras when there is no
    // world.
    out.clear();
    World* world = World::Current();
    if (!world) return;
    world->FindObjectsOfType(out);
    std::erase_if(out, [](const Camera* c) { return !c->enabled(); });
    // The sort has to be stable, as cameras of equal depth keep the order in which they were
    // found.
    StableSortSmall(out, [](const Camera* c) { return c->depth; });
}

// An aspect set through SetAspect is not among the registered fields.
ISLE_TYPE(Camera) {
    type.Base<Behaviour>()
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("rect", &Camera::rect)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("targetTexture", &Camera::targetTexture);
}

}  // namespace engine
