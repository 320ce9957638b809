#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/DesignerEvent.h"
#include "engine/render/Camera.h"

// Switches the game type where the mine entrance is crossed at the trigger's height.
class ChangeGameTypeTrigger : public engine::Behaviour {
public:
    bool _isDisable = false;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

// Raises a designer event when the character enters.
class TriggerChangerCamera : public engine::Behaviour {
public:
    engine::DesignerEvent<> _eventChange;
    void OnTriggerEnter(engine::Collider* other) override;
    void ChangeBase();
    void ChangeMine();
};

// A corner of a mine passage: turns the view by 90 degrees and walks the character around it.
class TriggerRotateCamera : public engine::Behaviour {
public:
    engine::Ptr<engine::Transform> defaultPoint, sidePoint;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void Finish();
    bool isUsedTrigger = false;
};

// A billboard facing the camera.
class LookAtCamera : public engine::Behaviour {
public:
    engine::Ptr<engine::Camera> lookAtCamera;
    bool lookOnlyOnAwake = false;
    void Start() override;
    void Update() override;

private:
    void Face();
};

// Keeps its world rotation whatever its parent does.
class SafeRotation : public engine::Behaviour {
public:
    void Awake() override { previousQuaternion = transform()->rotation(); }
    void Update() override { transform()->SetRotation(previousQuaternion); }

private:
    engine::Quaternion previousQuaternion;
};

class FlashLightEvents {
public:
    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline engine::Event<bool> OnActiveFlashLightCharacter;
    static void CallOnActiveFlashLightCharacter(bool state) {
        if (OnActiveFlashLightCharacter.Count() > 0) OnActiveFlashLightCharacter.Invoke(state);
    }
};

// The character's lamp, switched by the lifts.
class FlashLight : public engine::Behaviour {
public:
    engine::Ptr<engine::GameObject> _light, _flashEffect;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ListenerId listener = 0;
};
