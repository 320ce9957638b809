#pragma once
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/render/AnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;  // hash of "Base Layer.<name>"
    // Whole loops plus the fraction of the current one.
    float normalizedTime = 0.0f;
    // Seconds one pass of the state takes at its current speed.
    float length = 0.0f;
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;
    bool IsName(std::string_view name) const;
};

// Plays a controller's state machine: parameters, transitions (with exit times and cross-fades) and
// timed events that call registered methods by name on the components of the animator's object.
// Stepped by the render system after Update (see RenderSystem).
class Animator : public Behaviour {
public:
    Ptr<AnimatorController> runtimeAnimatorController;
    float speed = 1.0f;

    static int StringToHash(std::string_view name);

    void Awake() override;
    void SetController(Ptr<AnimatorController> controller);

    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    bool GetBool(std::string_view name) { return GetBool(StringToHash(name)); }
    float GetFloat(std::string_view name) { return GetFloat(StringToHash(name)); }
    int GetInteger(std::string_view name) { return GetInteger(StringToHash(name)); }
    void SetBool(int id, bool value);
    void SetFloat(int id, float value);
    void SetInteger(int id, int value);
    void SetTrigger(int id);
    void ResetTrigger(int id);
    bool GetBool(int id);
    float GetFloat(int id);
    int GetInteger(int id);
    bool HasParameter(int id);

    // Jumps to a state at once (normalizedTime into it); an unknown name is logged.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
    // Cross-fades to a state over seconds.
    void CrossFadeInFixedTime(std::string_view stateName, float seconds);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0);
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0);
    bool IsInTransition(int layer = 0);
    // Parameters back to their defaults and the default state from its start.
    void Rebind();

    // Advances by dt seconds (scaled game time); the render system calls it each frame.
    void Step(float dt);

private:
    struct Playing {
        int state = -1;
        float time = 0.0f;  // seconds into the state, loops included
        bool fresh = true;  // events at the very start are still due
    };
    bool Ready();
    int Param(int id, AnimatorControllerParameterType kind, const char* what);
    float StateSpeed(int state) const;
    AnimatorStateInfo InfoOf(const Playing& p) const;
    void Advance(Playing& p, float dt);
    bool ConditionsHold(const AnimatorTransitionDef& t) const;
    bool ExitTimeReached(const AnimatorTransitionDef& t, float prevNormalized, float normalized) const;
    void StartTransition(const AnimatorTransitionDef& t);
    void FireEvent(const AnimatorStateEventDef& e);

    const AnimatorController* bound_ = nullptr;
    std::vector<float> values_;
    Playing current_;
    Playing next_;
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    std::unordered_set<int> warned_;
};

}  // namespace engine
