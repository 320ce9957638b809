/*
 * Declares the follow camera with its tuning values, its static entry points and the routines that
 * animate it. Callers change the view through the static methods, which find the instance
 * themselves. The private direction, rotation state and pause flag are shared by the follow step
 * and those routines, so a new routine that moves the camera must respect them.
 */
#pragma once
#include <functional>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"
#include "game/GameType.h"
#include "toolkit/Singleton.h"

enum class CameraRotate : int { Default = 0, Left = 1, Right = 2 };

// Developer camera settings.
class CameraSettings {
public:
    CameraSettings(float defaultDistance, float defaultAngle) : Distance(defaultDistance), Angle(defaultAngle) {}
    float Distance;
    float Angle;
};

// The island's follow camera: a fixed distance along a view direction that changes with the game type.
class CameraFollow : public Singleton<CameraFollow> {
public:
    static constexpr float BASE_FAR_CAMERA = 185.0f;
    static constexpr float MINE_FAR_CAMERA = 15.0f;

    engine::Vector3 offset{0, 1, 0};
    engine::Ptr<engine::Transform> target;
    float distance = 10.0f;
    float angleOffset = 30.0f;
    engine::Ptr<engine::Camera> _main;

    static void ChangeTypeCamera(bool cameraAnimation);
    // Returns true when the view ends up at Default, which can happen even if a side was
    // requested.
    static bool ChangeRotateCamera(CameraRotate cameraRotate, bool cameraAnimation);
    void ChangeFarCamera(GameType gameType);
    static void SetParent(engine::Transform* newParent);
    static void SetDefaultParent();
    static void ViewToPoint(engine::Transform* point);
    void SetDebugSettings(const CameraSettings& newSettings);
    static void AnimationTeleported(std::function<void()> onEndAnim);
    engine::Vector3 GetBaseDirection() const;

    // Not normalised: its length may be 1, the follow distance or something between, so only its
    // direction is meaningful.
    engine::Vector3 ViewDirection() const { return calculateOffset; }
    CameraRotate CurrentRotate() const { return currentRotate; }
    // Covers the game type sweep alone; a corner turn runs as a separate coroutine that is not
    // tracked here.
    bool IsSweeping() const { return animChangeGameType.IsRunning(); }

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Vector3 ModeDirection() const;
    void ChangeType(bool cameraAnimation);
    engine::Routine Sweep(engine::Vector3 start, engine::Vector3 end, float sign, float angle);
    engine::Routine CornerSweep(engine::Vector3 start, engine::Vector3 end);
    engine::Routine LookOver(engine::Ptr<engine::Transform> point);

    engine::Vector3 calculateOffset{0, 0, -1};
    engine::Ptr<engine::Transform> oldParent;
    CameraRotate currentRotate = CameraRotate::Default;
    engine::Coroutine animChangeGameType;
    // True while LookOver moves the camera by itself.
    bool isMoveCamera = false;
};
