#pragma once
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "toolkit/Singleton.h"

class PlayerAnimatorController;

// The pick's hit sphere: the blow's damage, the follow of the pick visual and the hit particles.
class GroundDetector : public Singleton<GroundDetector> {
public:
    engine::Ptr<engine::GameObject> hitParticles;
    engine::Ptr<engine::Transform> followTransform;
    double damage = 0;
    float multiplyDamage = 1;

    double Damage() const { return damage; }
    void SetDamage(double value) { damage = value; }
    float Multiply() const { return multiplyDamage; }
    void SetMultiply(float value) { multiplyDamage = value; }
    // The sphere's world position (zero without a pick).
    static engine::Vector3 Position();
    // Keeps the first point until its particles are made.
    static void SetPositionParticles(engine::Vector3 point);
    // Puts `self` on the follow point, facing the character's vertical axis at its own height.
    static void FollowPick(engine::Transform* self, const engine::Transform* follow);

    void Update() override;

private:
    std::optional<engine::Vector3> lastPointCollision;
    float timer = 0;
};

// The digging driver on the character: swings while ground lies in a box in front of it.
class MinerGround : public Singleton<MinerGround> {
public:
    engine::Ptr<GroundDetector> pick;
    int ground = 1 << 8;
    engine::Vector3 offset{0, 0.5f, 0.6f};
    engine::Vector3 size{0.8f, 1.0f, 0.8f};

    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline float DefaultSpeedAttack = 0;
    static inline bool IsMoveMine = false;

    static GroundDetector* Detector();
    static bool Mine();
    static void SetMultiplySpeed(float value);
    static void StopMine();
    static void StartMine();
    static void RefreshFindMine();
    // Something of `mask` in the box at `offset` (size `size`) in the frame of `t`.
    static bool CheckBoxAhead(const engine::Transform* t, engine::Vector3 offset, engine::Vector3 size, int mask);
    void PickOn();
    void PickOff();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool FindGround() const;
    void CastForward();
    PlayerAnimatorController* Animator();

    bool isMine = false;
};
