#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/SettingsAsset.h"

namespace engine {

// Animator controller assets live in content/animators/*.json as settings assets:
// {"type": "AnimatorController", "fields": {
//    "parameters": [{"name": "Speed", "type": "Float", "default": 0}, ...],   type Float | Int | Bool | Trigger
//    "defaultState": "Idle",                                                  empty: the first state
//    "states": [{"name": "Run", "clip": "Run", "length": 0.8, "speed": 1, "speedParameter": "SpeedAttack",
//                "loop": true,
//                "events": [{"time": 0.25, "function": "OnStickmanStep",
//                            "stringParameter": "", "floatParameter": 0, "intParameter": 0}]}, ...],
//    "transitions": [{"from": "Idle", "to": "Run", "hasExitTime": false, "exitTime": 1, "duration": 0.1,
//                     "canTransitionToSelf": false,
//                     "conditions": [{"parameter": "Run", "mode": "If"},
//                                    {"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]}, ...]}}
// "from": "Any" (or empty) is the any-state. Condition modes: If, IfNot (bools and triggers), Greater, Less
// (floats and ints), Equals, NotEqual (ints). Event times are seconds into the clip; an event passes its
// string when not empty, else its float when not zero, else its int to a one-argument method.
// "length" is the clip length in seconds; "duration" the cross-fade in seconds; "exitTime" normalised.
// Unknown state or parameter names are logged when the asset loads and the offending entry dropped.

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorParameterDef {
    std::string name;
    std::string type = "Float";
    float defaultValue = 0.0f;
    // Resolved on load.
    AnimatorControllerParameterType kind = AnimatorControllerParameterType::Float;
};

struct AnimatorStateEventDef {
    float time = 0.0f;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

struct AnimatorStateDef {
    std::string name;
    std::string clip;  // empty: same as the state name
    float length = 1.0f;
    float speed = 1.0f;
    std::string speedParameter;
    bool loop = true;
    std::vector<AnimatorStateEventDef> events;
    int speedParameterIndex = -1;  // resolved on load
};

struct AnimatorConditionDef {
    std::string parameter;
    std::string mode = "If";
    float threshold = 0.0f;
    int parameterIndex = -1;  // resolved on load
    AnimatorConditionMode kind = AnimatorConditionMode::If;
};

struct AnimatorTransitionDef {
    std::string from;
    std::string to;
    std::vector<AnimatorConditionDef> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    bool canTransitionToSelf = false;
    int fromIndex = -1;  // resolved on load; -1 is the any-state
    int toIndex = -1;
};

struct AnimationClipInfo {
    std::string name;
    float length = 0.0f;
};

class AnimatorController : public SettingsAsset {
public:
    std::vector<AnimatorParameterDef> parameters;
    std::string defaultState;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransitionDef> transitions;

    // Resolves names to indexes and drops broken entries (logged). Also call after building one in code.
    void OnLoaded() override;

    int FindState(int nameHash) const;
    int FindParameter(int nameHash) const;
    int defaultStateIndex() const { return defaultIndex_; }
    // One entry per state's clip, in state order.
    std::vector<AnimationClipInfo> animationClips() const;

private:
    std::unordered_map<int, int> stateByHash_;
    std::unordered_map<int, int> parameterByHash_;
    int defaultIndex_ = -1;
};

}  // namespace engine
