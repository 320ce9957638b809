/*
 * Declares the link between the character's logic and its animator. The start methods pass a bool
 * parameter's name to SetLastBool, while speeds go in as separate floats, so the motion and its
 * pace can change independently.
 */
#pragma once
#include <random>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/render/Animator.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"
#include "game/PickController.h"

class StickmanController;

// Drives the character's animator by parameter name and places the pick models.
class PlayerAnimatorController {
public:
    PlayerAnimatorController(engine::Animator* animator, StickmanController* host);

    void StartAttack() { SetLastBool("PickAttack"); }
    void StopAttack();
    void SetIdle();
    void SetStartRun() { SetLastBool("Run"); }
    // PlayerController::MoveToStairs uses this for a positive offset, and SetStartStairs for the
    // other case.
    void SetStartClimbStairs() { SetLastBool("ClimbToGround"); }
    void SetStartStairs() { SetLastBool("Climb"); }
    // PlayerController passes the length of the climb velocity here, and 0 when a climb ends.
    void SetSpeedClimbValue(float value);
    void SetSpeedStartClimbValue(float value);
    // Fed from PlayerController::FixedUpdate with the stick's strength times the multiplier,
    // without the run speed.
    void SetSpeedMoveValue(float value);
    void SetRandomIdle(int idAnim, bool state);
    void SetFloat(std::string_view name, float value);

    engine::Animator* animator() const { return animator_.get(); }
    const std::string& lastAnimation() const { return lastAnimation_; }
    bool isRandomIdle() const { return _isRandomIdle; }

private:
    void SetLastBool(const char* name);
    void AllPicks(TypeAnim placement);
    void StopIdle();
    engine::Routine IdleVariation();

    engine::Ptr<engine::Animator> animator_;
    engine::Ptr<StickmanController> host_;
    std::string lastAnimation_;
    std::vector<engine::Ptr<PickController>> pickController;
    engine::Coroutine idleRoutine;
    bool _isRandomIdle = false;
    std::mt19937 _random;
    // Starts at -1, which no index can equal.
    int _previousIndexAnimation = -1;
    int _idLastIdleAnim = 0;
    float _currentTime = 0;
};
