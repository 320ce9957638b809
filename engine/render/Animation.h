#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A named clip of the simple clip player: its length in seconds and whether it loops.
struct AnimationClipEntry {
    std::string name;
    float length = 1.0f;
    bool loop = false;
};

// Playing state of one clip.
struct AnimationState {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    float time = 0.0f;
    bool enabled = false;  // playing
    float normalizedTime() const { return length > 0.0f ? time / length : 0.0f; }
};

// The simple clip player: plays one named clip at a time (no state machine). Stepped with the animators.
class Animation : public Behaviour {
public:
    std::vector<AnimationClipEntry> clips;
    std::string defaultClip;  // empty: the first clip
    bool playAutomatically = true;

    void Awake() override;
    void OnEnable() override;

    // Plays a clip from its start (the default clip without a name); false (logged) when there is none.
    bool Play(std::string_view name = {});
    void Stop();
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;
    // The state of a clip (its speed may be changed), or null.
    AnimationState* GetState(std::string_view name);
    AnimationState* operator[](std::string_view name) { return GetState(name); }
    float GetClipLength(std::string_view name) const;

    void Step(float dt);

private:
    void SyncStates();
    std::vector<AnimationState> states_;
};

}  // namespace engine
