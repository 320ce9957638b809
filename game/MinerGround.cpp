/*
 * Digs while ground lies in a box placed relative to the character, and shows particles where the
 * pick strikes. MinerGround tests the box in Update and keeps the state in isMine, starting the
 * attack animation when ground appears and going idle when it is lost. The hit sphere can be
 * switched on only during digging; its GroundDetector follows the pick and turns reported contact
 * points into short-lived particles. IsMoveMine separately holds the result of a forward ray used
 * for auto-mining.
 */
#include "game/MinerGround.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "game/ABSettings.h"
#include "game/PickVisualController.h"
#include "game/PlayerController.h"
#include "game/StickmanController.h"

ISLE_TYPE(GroundDetector) {
    type.Base<engine::Behaviour>().Field("hitParticles", &GroundDetector::hitParticles);
}
ISLE_TYPE(MinerGround) {
    type.Base<engine::Behaviour>()
        .Field("pick", &MinerGround::pick)
        .Field("ground", &MinerGround::ground)
        .Field("offset", &MinerGround::offset)
        .Field("size", &MinerGround::size)
        .Method("PickOn", &MinerGround::PickOn)
        .Method("PickOff", &MinerGround::PickOff);
}

engine::Vector3 GroundDetector::Position() {
    const GroundDetector* d = MinerGround::Detector();
    return d ? d->transform()->position() : engine::Vector3::zero();
}

void GroundDetector::SetPositionParticles(engine::Vector3 point) {
    GroundDetector* d = MinerGround::Detector();
    // The first point reported is kept until Update consumes it; others arriving in between are
    // dropped.
    if (d && !d->lastPointCollision) d->lastPointCollision = point;
}

void GroundDetector::FollowPick(engine::Transform* self, const engine::Transform* follow) {
    if (!follow) return;
    self->SetPosition(follow->position());
    if (PlayerController* player = PlayerController::Instance()) {
        const engine::Vector3 p = player->transform()->position();
        // The aim point lies on the character's vertical axis at the pick's height, which keeps
        // the sphere level: a character at (0, 0, 0) and a pick at (1, 2, 0) give (0, 2, 0). On
        // the axis itself there is no direction to face, so the turn is skipped.
        const engine::Vector3 axisPoint = p + engine::Vector3::up() * (self->position().y - p.y);
        if ((axisPoint - self->position()).sqrMagnitude() > 1e-10f) self->LookAt(axisPoint);
    }
}

void GroundDetector::Update() {
    FollowPick(transform(), followTransform.get());
    timer -= engine::Time::deltaTime();
    // A point that arrives early waits for the timer, so bursts are at least 0.1 seconds apart.
    if (timer < 0 && lastPointCollision) {
        timer = 0.1f;
        if (hitParticles) {
            engine::GameObject* copy = engine::Instantiate(hitParticles.get(), *lastPointCollision, engine::Quaternion::identity());
            if (copy) engine::Object::Destroy(copy, 1.0f);
        }
        lastPointCollision.reset();
    }
}

GroundDetector* MinerGround::Detector() {
    const MinerGround* m = Instance();
    if (m && m->pick) return m->pick.get();
    return GroundDetector::Instance();
}

bool MinerGround::Mine() {
    const MinerGround* m = Instance();
    return m && m->isMine;
}

void MinerGround::Awake() {
    // The swing speed is valid before any booster sets a multiplier.
    if (DefaultSpeedAttack == 0) DefaultSpeedAttack = 1.1f;
    if (!pick) engine::Log::Warning("MinerGround " + gameObject()->name() + ": no pick hit sphere; digging skipped");
    if (pick)
        if (auto* visual = GetComponent<PickVisualController>()) pick->followTransform = visual->GetFollow();
}

void MinerGround::Start() {
    if (pick) pick->gameObject()->SetActive(false);
}

PlayerAnimatorController* MinerGround::Animator() {
    PlayerController* player = PlayerController::Instance();
    StickmanController* stickman = player ? player->GetComponent<StickmanController>() : GetComponent<StickmanController>();
    return stickman ? stickman->AnimatorController() : nullptr;
}

void MinerGround::SetMultiplySpeed(float value) {
    // Being static, this can run before Awake, so the default is filled in here too. The product
    // starts from the default, not the current speed: with 1.1, values 2 and then 3 give 2.2 and
    // then 3.3.
    if (DefaultSpeedAttack == 0) DefaultSpeedAttack = 1.1f;
    MinerGround* m = Instance();
    if (!m) return;
    if (PlayerAnimatorController* a = m->Animator()) a->SetFloat("SpeedAttack", DefaultSpeedAttack * value);
}

void MinerGround::StopMine() {
    MinerGround* m = Instance();
    if (!m) return;
    // With isMine cleared, the first Update after StartMine that finds ground counts as a fresh
    // start and launches the attack again.
    m->isMine = false;
    m->SetEnabled(false);
    if (PlayerAnimatorController* a = m->Animator()) a->StopAttack();
    m->PickOff();
}

void MinerGround::StartMine() {
    if (MinerGround* m = Instance()) m->SetEnabled(true);
}

void MinerGround::RefreshFindMine() {
    if (MinerGround* m = Instance()) m->isMine = false;
    IsMoveMine = false;
}

void MinerGround::PickOn() {
    // A call that comes after digging has ended must not bring the sphere back.
    if (isMine && pick) pick->gameObject()->SetActive(true);
}

void MinerGround::PickOff() {
    if (pick) pick->gameObject()->SetActive(false);
}

bool MinerGround::CheckBoxAhead(const engine::Transform* t, engine::Vector3 offset, engine::Vector3 size, int mask) {
    // The offset is in the object's own axes: after a half turn about the vertical, (0, 1, 2)
    // becomes (0, 1, -2). The size holds full edge lengths, hence the halving for the box test.
    const engine::Vector3 center = t->position() + t->rotation() * offset;
    return engine::Physics::CheckBox(center, size / 2.0f, t->rotation(), mask);
}

bool MinerGround::FindGround() const { return CheckBoxAhead(transform(), offset, size, ground); }

void MinerGround::CastForward() {
    if (!ABSettings::IsAutoMine()) {
        IsMoveMine = false;
        return;
    }
    const engine::Transform* t = transform();
    IsMoveMine = engine::Physics::Raycast(t->position() + engine::Vector3::up(), t->forward(), 5.0f, ground);
}

void MinerGround::Update() {
    const bool found = FindGround();
    // While IsMoveMine is set, the ray is repeated except when digging with ground in the box;
    // while it is clear, this line casts only on the frame that loses the ground. The test must
    // precede the branches below because they change isMine.
    if (IsMoveMine ? !(isMine && found) : (isMine && !found)) CastForward();
    if (found && !isMine) {
        isMine = true;
        if (PlayerAnimatorController* a = Animator()) a->StartAttack();
        CastForward();
    } else if (isMine && !found) {
        isMine = false;
        if (PlayerAnimatorController* a = Animator()) a->SetIdle();
        PickOff();
    }
}
