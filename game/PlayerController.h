#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "game/GemDropped.h"
#include "game/IStairTrigger.h"
#include "game/MotorMovement.h"
#include "toolkit/Singleton.h"

class StickmanController;
class PlayerAnimatorController;

// The player character: joystick movement by game type, ladder climbs, enemy hits and defeat.
class PlayerController : public Singleton<PlayerController> {
public:
    static constexpr int kFloorLayer = 21;

    float speedRun = 5.0f;
    // Gem pickup template per gem kind.
    std::vector<engine::Ptr<GemDropped>> _gemsDropped;

    static PlayerController* Object() { return Instance(); }
    static engine::Vector3 Position();
    static void SetPosition(engine::Vector3 value);
    static engine::Rigidbody* Rigidbody();
    static ::StickmanController* StickmanController();
    PlayerAnimatorController* Animator() const;
    MotorMovement* Movement();

    static float Multiply();
    static void SetMultiply(float value);
    static float SpeedRun();
    static void SetSpeedRunValue(float value);
    // Only the animator's "Speed" (the departure walk).
    static void SetSpeedRun(float speed);
    static bool LiftMovement() { return isLiftMovement; }
    static void SetLiftMovement(bool value) { isLiftMovement = value; }
    bool InLift = false;
    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline engine::TweenHandle StairAnimation;

    static bool Climb();
    static bool isAnimStairs();
    static IStairTrigger* GetLastTrigger();
    static void ResetLastTrigger();
    static void StartMoveToStairs(engine::Transform* stairs, float offset);
    static void OnTriggerStair(IStairTrigger* trigger);
    void TakeDamage(engine::Vector3 pushPos);
    // The own copy of the character's skin material (none without a skin).
    engine::Material* SkinMaterial() const;

    // The scripted move in progress (lift ride, stairs, ladder, camera corner, portal walk). A new one
    // replaces the last; `cancel` runs when a teleport or respawn cuts it short.
    void BeginScriptedMove(const engine::Object* owner, std::function<void()> cancel);
    void EndScriptedMove(const engine::Object* owner);
    // Teleports, respawns and the home stone: ends the move in progress and resets every movement state.
    void CancelScriptedMove();
    bool HasScriptedMove() const { return static_cast<bool>(moveOwner); }

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    float RunBonus() const;
    void ClimbStep(float m);
    void MoveToStairs(engine::Transform* stairs, float offset);
    void Defeat();
    void Respawn();
    void ResetMovementState();
    int FindStair(const engine::Collider* collider) const;

    std::unique_ptr<MotorMovement> motor;
    engine::Ptr<::StickmanController> stickmanController;
    engine::Sequence startStairs;
    float multiplySpeed = 1;
    bool isClimb = false;
    bool isExitStairs = false;
    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline bool isLiftMovement = false;
    std::vector<std::pair<engine::Ptr<engine::Collider>, engine::Ptr<engine::Component>>> stayStairs;
    engine::Ptr<engine::Component> lastTrigger;
    int _layerFloor = 1 << kFloorLayer;
    engine::Ptr<engine::Object> moveOwner;
    std::function<void()> moveCancel;
};
