/*
 * Places the camera at a fixed distance from its target, along a direction held in
 * calculateOffset. FixedUpdate reads that direction on every physics step, while game type changes
 * and corner turns rewrite it, at once or over half a second. Two sequences take the camera away
 * from the follow: LookOver raises isMoveCamera, and AnimationTeleported disables the component.
 * Both hand control back when they finish. The static entry points go through the singleton and
 * cope with there being none.
 */
#include "game/CameraFollow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenExt.h"
#include "game/GameController.h"
#include "game/PlayerController.h"

ISLE_TYPE(CameraFollow) {
    type.Base<engine::Behaviour>()
        .Order(-15)
        .Field("offset", &CameraFollow::offset)
        .Field("target", &CameraFollow::target)
        .Field("distance", &CameraFollow::distance)
        .Field("angleOffset", &CameraFollow::angleOffset)
        .Field("_main", &CameraFollow::_main);
}

namespace {
using engine::Vector3;
using RC = engine::RigidbodyConstraints;
constexpr float kSweep = 0.5f;
}  // namespace

// Tilts the backward vector about the x axis. With angleOffset 30, (0, 0, -1) becomes about (0,
// 0.5, -0.87), so the camera sits above and behind the target.
Vector3 CameraFollow::GetBaseDirection() const {
    return engine::Quaternion::AngleAxis(angleOffset, Vector3::right()) * Vector3::back();
}

Vector3 CameraFollow::ModeDirection() const {
    return GameController::GameType() == GameType::Mine ? Vector3::back() : GetBaseDirection();
}

void CameraFollow::Start() {
    oldParent = transform()->parent();
    calculateOffset = ModeDirection();
}

void CameraFollow::FixedUpdate() {
    if (isMoveCamera || !target) return;
    const Vector3 p = target->position();
    // Normalising here lets the writers of calculateOffset leave it at any non-zero length. With
    // the target at the origin, offset (0, 1, 0), direction (0, 0, -1) and distance 10, the camera
    // stands at (0, 1, -10) and looks at (0, 1, 0).
    transform()->SetPosition(p + offset + calculateOffset.normalized() * distance);
    transform()->LookAt(p + offset);
}

void CameraFollow::ChangeTypeCamera(bool cameraAnimation) {
    if (CameraFollow* c = Instance()) c->ChangeType(cameraAnimation);
}

void CameraFollow::ChangeType(bool cameraAnimation) {
    // The earlier sweep must stop first, or two routines would write calculateOffset in the same
    // frames.
    StopCoroutine(animChangeGameType);
    animChangeGameType = {};
    // Measured from where the camera really is, so a change made in the middle of a sweep carries
    // on without a jump.
    const Vector3 start = target ? transform()->position() - (target->position() + offset) : calculateOffset;
    const Vector3 end = ModeDirection();
    if (!cameraAnimation) {
        calculateOffset = end;
        return;
    }
    const float a = Vector3::Angle(start, end);
    // A positive turn about x lifts the view from straight back to the tilted base direction;
    // entering the mine needs the opposite turn.
    const float s = GameController::GameType() == GameType::Base ? 1.0f : -1.0f;
    animChangeGameType = StartCoroutine(Sweep(start, end, s, a));
}

engine::Routine CameraFollow::Sweep(Vector3 start, Vector3 end, float sign, float angle) {
    float elapsed = 0;
    while (elapsed < kSweep) {
        // With an angle of 30 degrees, 0.25 s into the sweep the direction has turned by 15.
        calculateOffset = engine::Quaternion::AngleAxis(sign * angle * elapsed / kSweep, Vector3::right()) * start;
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // The loop ends before the full angle is applied, so the exact end direction is set here.
    calculateOffset = end;
}

bool CameraFollow::ChangeRotateCamera(CameraRotate r, bool cameraAnimation) {
    CameraFollow* c = Instance();
    if (!c) return r == CameraRotate::Default;
    // Asking for the side already in use means turning back: Left followed by Left gives Default,
    // and the method returns true.
    if (r != CameraRotate::Default && r == c->currentRotate) r = CameraRotate::Default;
    c->currentRotate = r;
    const Vector3 start = c->calculateOffset;
    engine::Rigidbody* body = PlayerController::Rigidbody();
    Vector3 end;
    if (r == CameraRotate::Default) {
        if (body) body->constraints = RC::FreezeRotation | RC::FreezePositionZ;
        // The follow uses the direction normalised; the target offset is not part of a direction.
        end = (GameController::GameType() == GameType::Mine ? Vector3::back() : c->GetBaseDirection()) * c->distance;
    } else {
        // A side passage runs along z, so x is frozen instead; the default view freezes z and
        // leaves x free.
        if (body) body->constraints = RC::FreezeRotation | RC::FreezePositionX;
        // The turn is relative to the current direction: from (0, 0, -1), Left gives (-1, 0, 0)
        // and Right gives (1, 0, 0).
        end = engine::Quaternion::AngleAxis(r == CameraRotate::Left ? 90.0f : -90.0f, Vector3::up()) * start;
    }
    if (!cameraAnimation)
        c->calculateOffset = end;
    else
        c->StartCoroutine(c->CornerSweep(start, end));
    return r == CameraRotate::Default;
}

engine::Routine CameraFollow::CornerSweep(Vector3 start, Vector3 end) {
    float elapsed = 0;
    while (elapsed < kSweep) {
        // A straight blend shortens the vector midway, but FixedUpdate normalises it, so the
        // distance holds. Halfway from (0, 0, -10) to (-10, 0, 0) is (-5, 0, -5), a 45 degree
        // view.
        calculateOffset = start + (end - start) * engine::Mathf::Clamp01(elapsed / kSweep);
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    calculateOffset = end;
}

void CameraFollow::ChangeFarCamera(GameType gameType) {
    if (_main) _main->farClipPlane = gameType == GameType::Mine ? MINE_FAR_CAMERA : BASE_FAR_CAMERA;
}

void CameraFollow::SetParent(engine::Transform* newParent) {
    if (CameraFollow* c = Instance()) c->transform()->SetParent(newParent, true);
}

void CameraFollow::SetDefaultParent() {
    CameraFollow* c = Instance();
    if (!c) return;
    // Returns to the parent recorded in Start, so Start must have run before this call.
    c->transform()->SetParent(c->oldParent.get(), true);
    c->SetEnabled(true);
}

void CameraFollow::SetDebugSettings(const CameraSettings& newSettings) {
    distance = newSettings.Distance;
    angleOffset = newSettings.Angle;
    calculateOffset = ModeDirection();
}

void CameraFollow::ViewToPoint(engine::Transform* point) {
    if (CameraFollow* c = Instance(); c && point) c->StartCoroutine(c->LookOver(point));
}

engine::Routine CameraFollow::LookOver(engine::Ptr<engine::Transform> point) {
    co_await engine::NextFrame{};
    if (!point) co_return;
    // Holds FixedUpdate off; otherwise it would pull the camera back to the target between steps.
    isMoveCamera = true;
    const engine::Ptr<PlayerController> player(PlayerController::Instance());
    if (player) player->SetEnabled(false);
    // A fixed 1.5 s path in whole frames; a zero frame time counts as 60 frames a second.
    const float dt = engine::Time::deltaTime() > 0 ? engine::Time::deltaTime() : 1.0f / 60.0f;
    // A 0.02 s frame gives 75 steps. A frame longer than 1.5 s would give 0, so the minimum of 1
    // keeps the division below valid.
    const int n = std::max(1, static_cast<int>(1.5f / dt));
    const Vector3 L = (player ? player->transform()->position() : transform()->position()) - transform()->position();
    // The path ends half of L short of the point, which shows it from half the distance the camera
    // had to the player. Meanwhile the look target slides from the player towards the point.
    const Vector3 step = (point->position() - L * 0.5f - transform()->position()) / static_cast<float>(n);
    for (int counter = 0; counter < n && point; ++counter) {
        co_await engine::NextFrame{};
        if (!point) break;
        transform()->SetPosition(transform()->position() + step);
        const Vector3 own = transform()->position();
        transform()->LookAt(own + L + (point->position() - own - L) * engine::Mathf::Clamp01(static_cast<float>(counter) / n));
    }
    // Also reached when the point is destroyed on the way, so the follow and the player are always
    // switched back on below.
    co_await engine::WaitForSeconds{1.0f};
    isMoveCamera = false;
    if (player) player->SetEnabled(true);
}

void CameraFollow::AnimationTeleported(std::function<void()> onEndAnim) {
    CameraFollow* c = Instance();
    if (!c) {
        if (onEndAnim) onEndAnim();
        return;
    }
    // The follow has to be off during the spin, because its LookAt would cancel the roll.
    c->SetEnabled(false);
    engine::Camera* camera = c->GetComponent<engine::Camera>();
    const float fov = camera ? camera->fieldOfView : 60.0f;
    const engine::Ptr<engine::Camera> cam(camera);
    if (camera)
        engine::Tween::To<float>([cam] { return cam ? cam->fieldOfView : 0.0f; }, [cam](float v) { if (cam) cam->fieldOfView = v; }, 1.0f, 1.0f)
            .SetEase(engine::Ease::InCirc);
    const engine::Ptr<CameraFollow> self(c);
    // Beyond-360 mode, so the full turn about z is a spin rather than no turn at all.
    engine::TweenExt::DORotate(c->transform(), c->transform()->eulerAngles() + Vector3{0, 0, 360}, 1.0f, engine::RotateMode::FastBeyond360)
        .OnComplete([self, cam, fov, onEndAnim] {
            if (self) self->SetEnabled(true);
            if (cam)
                engine::Tween::To<float>([cam] { return cam ? cam->fieldOfView : 0.0f; }, [cam](float v) { if (cam) cam->fieldOfView = v; }, fov, 1.0f)
                    .SetEase(engine::Ease::InCirc);
            // Runs as the field of view starts to widen again, not after it has returned to its
            // saved value.
            if (onEndAnim) onEndAnim();
        });
}
