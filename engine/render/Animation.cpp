/*
 * Runs named clips as plain timers: each entry of clips gets a state with its own time, and Step
 * moves the enabled ones on. Play rebuilds the states from clips, switches them all off and starts
 * one; a clip that does not loop switches itself off in Step once its time leaves the clip.
 */
#include "engine/render/Animation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Animation::Awake() {
    RenderSystem::Get();
}

void Animation::OnEnable() {
    // A clip still marked as playing goes on from its old time; only an idle player starts the
    // default clip.
    if (playAutomatically && !clips.empty() && !isPlaying()) Play();
}

// Copies the whole old state, time and enabled flag included, then takes length and loop from the
// clip. The vector is replaced, so pointers that GetState returned earlier are no longer valid.
void Animation::SyncStates() {
    // Clips may be edited in code; states follow them by name and keep their speed.
    std::vector<AnimationState> next;
    for (const auto& c : clips) {
        AnimationState s;
        for (const auto& old : states_)
            if (old.name == c.name) s = old;
        s.name = c.name;
        s.length = c.length;
        s.loop = c.loop;
        next.push_back(s);
    }
    states_ = std::move(next);
}

AnimationState* Animation::GetState(std::string_view name) {
    if (states_.size() != clips.size()) SyncStates();
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

float Animation::GetClipLength(std::string_view name) const {
    for (const auto& c : clips)
        if (c.name == name) return c.length;
    return 0.0f;
}

bool Animation::Play(std::string_view name) {
    SyncStates();
    std::string wanted(name);
    if (wanted.empty()) wanted = !defaultClip.empty() ? defaultClip : (clips.empty() ? "" : clips[0].name);
    AnimationState* target = GetState(wanted);
    if (!target) {
        Log::Warning("Animation on '" + gameObject()->name() + "': no clip '" + wanted + "'");
        return false;
    }
    for (auto& s : states_) s.enabled = false;
    target->enabled = true;
    target->time = 0.0f;
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s.enabled = false;
        s.time = 0.0f;
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const auto& s : states_)
        if (s.name == name) return s.enabled;
    return false;
}

bool Animation::isPlaying() const {
    for (const auto& s : states_)
        if (s.enabled) return true;
    return false;
}

void Animation::Step(float dt) {
    for (auto& s : states_) {
        if (!s.enabled) continue;
        s.time += dt * s.speed;
        // Without a positive length there is no end to reach, and fmod would divide by zero, so
        // the time just runs on.
        if (s.length <= 0.0f) continue;
        // fmod keeps the sign of the time, so the second one handles negative speeds: with length
        // 2, a time of -0.5 becomes 1.5.
        if (s.loop)
            s.time = std::fmod(std::fmod(s.time, s.length) + s.length, s.length);
        else if (s.time >= s.length || s.time < 0.0f) {
            s.enabled = false;
            s.time = 0.0f;
        }
    }
}

ISLE_TYPE(AnimationClipEntry) {
    type.Field("name", &AnimationClipEntry::name)
        .Field("length", &AnimationClipEntry::length)
        .Field("loop", &AnimationClipEntry::loop);
}
ISLE_TYPE(Animation) {
    type.Base<Behaviour>()
        .Field("clips", &Animation::clips)
        .Field("defaultClip", &Animation::defaultClip)
        .Field("playAutomatically", &Animation::playAutomatically);
}

}  // namespace engine
