/*
 * Runs a controller's state machine for one object. The setters write into values_, which holds
 * one float per controller parameter in the same order; Step advances the current state, fires the
 * events it passes, then either carries on a cross-fade or looks for a transition whose conditions
 * hold on those values. bound_ is the controller that values_, current_ and next_ were built for,
 * and Ready rebuilds them when another one is assigned. Event receivers run in the middle of a
 * step and may change or destroy the animator, so state is checked again after them.
 */
#include "engine/render/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
constexpr int kMaxLoopsPerStep = 64;  // events of at most this many loops fire in one step
}

// The unsigned arithmetic wraps around, and the result may be negative as an int, so a negative id
// is a normal hash and not an error mark.
int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int h = Animator::StringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

void Animator::Awake() {
    RenderSystem::Get();
}

// Clearing bound_ makes the next Ready call rebind even if the same controller is passed again,
// which resets parameters and states.
void Animator::SetController(Ptr<AnimatorController> controller) {
    runtimeAnimatorController = controller;
    bound_ = nullptr;
}

bool Animator::Ready() {
    const AnimatorController* c = runtimeAnimatorController.get();
    if (!c) {
        bound_ = nullptr;
        return false;
    }
    // Only the address is compared. After editing the bound controller's parameters or states in
    // place, Rebind has to be called, or values_ may no longer match them.
    if (c != bound_) {
        bound_ = c;
        Rebind();
    }
    // A controller without states is still bound at this point, which is why Param tests bound_ as
    // well and lets its parameters be used.
    return !c->states.empty();
}

void Animator::Rebind() {
    const AnimatorController* c = runtimeAnimatorController.get();
    bound_ = c;
    values_.clear();
    current_ = {};
    next_ = {};
    if (!c) return;
    // One value is pushed for each parameter, so a parameter's index is also its index in values_.
    // Triggers start unset whatever their default says.
    for (const auto& p : c->parameters) values_.push_back(p.kind == AnimatorControllerParameterType::Trigger ? 0.0f : p.defaultValue);
    current_.state = c->defaultStateIndex();
}

// Returns the index into values_, or -1 when there is no controller or no fitting parameter;
// setters then do nothing and getters return false or zero. Each id is logged once per animator,
// as callers may ask every frame.
int Animator::Param(int id, AnimatorControllerParameterType kind, const char* what) {
    if (!Ready() && !bound_) {
        if (warned_.insert(id).second)
            Log::Warning("Animator on '" + (gameObject() ? gameObject()->name() : std::string()) +
                         "' has no controller (" + what + ")");
        return -1;
    }
    const int i = bound_->FindParameter(id);
    // A trigger may also be read and written as a bool, but a bool parameter is not accepted where
    // a trigger is asked for.
    const bool fits = i >= 0 && (bound_->parameters[static_cast<std::size_t>(i)].kind == kind ||
                                 (kind == AnimatorControllerParameterType::Bool &&
                                  bound_->parameters[static_cast<std::size_t>(i)].kind == AnimatorControllerParameterType::Trigger));
    if (!fits) {
        if (warned_.insert(id).second)
            Log::Warning("Animator on '" + gameObject()->name() + "': no " + what + " parameter with hash " +
                         std::to_string(id));
        return -1;
    }
    return i;
}

void Animator::SetBool(int id, bool value) {
    if (int i = Param(id, AnimatorControllerParameterType::Bool, "bool"); i >= 0) values_[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}
void Animator::SetFloat(int id, float value) {
    if (int i = Param(id, AnimatorControllerParameterType::Float, "float"); i >= 0) values_[static_cast<std::size_t>(i)] = value;
}
// Integers share the float storage, so they are exact only up to 16777216 in magnitude.
void Animator::SetInteger(int id, int value) {
    if (int i = Param(id, AnimatorControllerParameterType::Int, "int"); i >= 0) values_[static_cast<std::size_t>(i)] = static_cast<float>(value);
}
void Animator::SetTrigger(int id) {
    if (int i = Param(id, AnimatorControllerParameterType::Trigger, "trigger"); i >= 0) values_[static_cast<std::size_t>(i)] = 1.0f;
}
void Animator::ResetTrigger(int id) {
    if (int i = Param(id, AnimatorControllerParameterType::Trigger, "trigger"); i >= 0) values_[static_cast<std::size_t>(i)] = 0.0f;
}
bool Animator::GetBool(int id) {
    const int i = Param(id, AnimatorControllerParameterType::Bool, "bool");
    return i >= 0 && values_[static_cast<std::size_t>(i)] != 0.0f;
}
float Animator::GetFloat(int id) {
    const int i = Param(id, AnimatorControllerParameterType::Float, "float");
    return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.0f;
}
int Animator::GetInteger(int id) {
    const int i = Param(id, AnimatorControllerParameterType::Int, "int");
    return i >= 0 ? static_cast<int>(values_[static_cast<std::size_t>(i)]) : 0;
}
bool Animator::HasParameter(int id) {
    return Ready() && bound_->FindParameter(id) >= 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    // Checked here first because the hash overload could only log a number, not the name.
    if (Ready() && bound_->FindState(StringToHash(stateName)) < 0) {
        Log::Warning("Animator on '" + gameObject()->name() + "': no state '" + std::string(stateName) + "'");
        return;
    }
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateHash, int, float normalizedTime) {
    if (!Ready()) return;
    const int s = bound_->FindState(stateHash);
    if (s < 0) {
        Log::Warning("Animator on '" + gameObject()->name() + "': no state with hash " + std::to_string(stateHash));
        return;
    }
    // A running cross-fade is dropped, or its end would replace the state set here.
    next_ = {};
    // The fraction becomes seconds: 0.5 into a state of length 0.8 starts at 0.4. The state is
    // marked fresh, so an event at exactly 0.4 still fires, while earlier ones are skipped.
    current_ = {s, normalizedTime * bound_->states[static_cast<std::size_t>(s)].length, true};
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds) {
    if (!Ready()) return;
    const int s = bound_->FindState(StringToHash(stateName));
    if (s < 0) {
        Log::Warning("Animator on '" + gameObject()->name() + "': no state '" + std::string(stateName) + "'");
        return;
    }
    // A transition made on the spot has no conditions, so no trigger is used up. With zero seconds
    // or less StartTransition jumps at once.
    AnimatorTransitionDef t;
    t.toIndex = s;
    t.duration = seconds;
    StartTransition(t);
}

// Leaves out the animator's own speed, because Step has already multiplied dt by it.
float Animator::StateSpeed(int state) const {
    const auto& s = bound_->states[static_cast<std::size_t>(state)];
    const float mult = s.speedParameterIndex >= 0 ? values_[static_cast<std::size_t>(s.speedParameterIndex)] : 1.0f;
    return s.speed * mult;
}

AnimatorStateInfo Animator::InfoOf(const Playing& p) const {
    AnimatorStateInfo info;
    if (!bound_ || p.state < 0) return info;
    const auto& s = bound_->states[static_cast<std::size_t>(p.state)];
    info.shortNameHash = StringToHash(s.name);
    info.fullPathHash = StringToHash("Base Layer." + s.name);
    info.normalizedTime = p.time / s.length;
    info.speed = s.speed;
    info.speedMultiplier = s.speedParameterIndex >= 0 ? values_[static_cast<std::size_t>(s.speedParameterIndex)] : 1.0f;
    // A clip of 0.8 seconds at a combined speed of 2 reports a length of 0.4. At speed zero the
    // plain clip length is given, to avoid dividing by zero.
    const float eff = Mathf::Abs(s.speed * info.speedMultiplier * speed);
    info.length = eff > 0.0f ? s.length / eff : s.length;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) {
    // Binds first, so a newly assigned controller reports its default state even before the first
    // Step.
    Ready();
    return InfoOf(current_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int) {
    Ready();
    return next_.state >= 0 ? InfoOf(next_) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int) {
    return next_.state >= 0;
}

void Animator::FireEvent(const AnimatorStateEventDef& e) {
    Json arg;
    if (!e.stringParameter.empty())
        arg = e.stringParameter;
    else if (e.floatParameter != 0.0f)
        arg = e.floatParameter;
    else
        arg = e.intParameter;
    bool received = false;
    World* world = World::Current();
    // Snapshot: a receiver may add components.
    std::vector<Ptr<Component>> targets;
    for (const auto& c : gameObject()->components()) targets.emplace_back(c.get());
    // Every component that has the method is called, not just the first. One destroyed by an
    // earlier receiver has become null and is skipped.
    for (const auto& target : targets) {
        Component* c = target.get();
        if (!c) continue;
        const MethodInfo* m = TypeRegistry::FindMethod(typeid(*c), e.function);
        if (!m) continue;
        received = true;
        if (world)
            world->Guard("AnimationEvent", c, [&] { m->call(*c, m->takesArgument ? arg : Json()); });
        else
            m->call(*c, m->takesArgument ? arg : Json());
    }
    if (!received && warned_.insert(StringToHash(e.function)).second)
        Log::Error("AnimationEvent '" + e.function + "' on '" + gameObject()->name() + "' has no receiver");
}

void Animator::Advance(Playing& p, float dt) {
    const auto& s = bound_->states[static_cast<std::size_t>(p.state)];
    const float from = p.time;
    p.time += dt * StateSpeed(p.state);
    const float to = p.time;
    const bool fresh = p.fresh;
    // Cleared before the events run, so that a receiver calling Play keeps the new mark it sets.
    p.fresh = false;
    // A paused or backward state fires nothing, apart from events at the exact start of a fresh
    // one.
    if (to <= from && !fresh) return;
    // Events at clip time e fire when (loop * length + e) falls in (from, to]; at the state's start [from.
    const float len = s.length;
    // With length 1, going from 0.9 to 1.2 covers loops 0 and 1: an event at 0.95 fires in loop 0
    // and one at 0.1 fires at 1.1. A state that does not loop uses loop 0 only, so its events do
    // not repeat as time runs past the end.
    const int firstLoop = s.loop ? static_cast<int>(std::floor(from / len)) : 0;
    const int lastLoop = s.loop ? Mathf::Min(static_cast<int>(std::floor(to / len)), firstLoop + kMaxLoopsPerStep) : 0;
    Ptr<Animator> self(this);
    for (int loop = firstLoop; loop <= lastLoop; ++loop)
        for (const auto& e : s.events) {
            const float at = static_cast<float>(loop) * len + e.time;
            const bool due = (at > from || (fresh && at >= from)) && at <= to;
            if (!due) continue;
            FireEvent(e);
            // s and e refer into the bound controller, so the walk ends once the animator is gone
            // or its controller was swapped.
            if (!self || p.state < 0 || bound_ != runtimeAnimatorController.get()) return;
        }
}

bool Animator::ConditionsHold(const AnimatorTransitionDef& t) const {
    for (const auto& c : t.conditions) {
        const float v = values_[static_cast<std::size_t>(c.parameterIndex)];
        bool ok = false;
        switch (c.kind) {
            case AnimatorConditionMode::If: ok = v != 0.0f; break;
            case AnimatorConditionMode::IfNot: ok = v == 0.0f; break;
            case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransitionDef& t, float prev, float now) const {
    if (!t.hasExitTime) return true;
    // Here the test stays true once passed, so the transition can wait for its conditions. An exit
    // time of 2.5 means two and a half loops.
    if (t.exitTime >= 1.0f || !bound_->states[static_cast<std::size_t>(current_.state)].loop) return now >= t.exitTime;
    // Below one on a looping state: once per loop, when the fraction passes the exit time.
    const float k = std::floor(now - t.exitTime) + t.exitTime;  // latest n + exitTime not after now
    // With exit time 0.75, a step from 1.7 to 1.8 gives k = 1.75 and passes; the next one, from
    // 1.8 to 1.9, gives 1.75 again and fails until 2.75. The last part lets an exit time of 0 pass
    // on the first step.
    return k >= 0.0f && (k > prev || (k == prev && prev == 0.0f));
}

void Animator::StartTransition(const AnimatorTransitionDef& t) {
    // Only the triggers of the transition taken are used up; others stay set until a transition
    // needs them or they are reset.
    for (const auto& c : t.conditions)
        if (bound_->parameters[static_cast<std::size_t>(c.parameterIndex)].kind == AnimatorControllerParameterType::Trigger)
            values_[static_cast<std::size_t>(c.parameterIndex)] = 0.0f;
    if (t.duration <= 0.0f) {
        current_ = {t.toIndex, 0.0f, true};
        next_ = {};
        return;
    }
    next_ = {t.toIndex, 0.0f, true};
    fadeDuration_ = t.duration;
    fadeElapsed_ = 0.0f;
}

void Animator::Step(float dt) {
    if (!Ready() || current_.state < 0) return;
    // The scaled dt also drives the cross-fade, so at speed 2 a fade of 0.2 seconds takes 0.1.
    dt *= speed;
    const auto& states = bound_->states;
    // Taken before Advance moves the time, since the exit time test needs both ends of the step.
    const float prevNorm = current_.time / states[static_cast<std::size_t>(current_.state)].length;
    Ptr<Animator> self(this);
    Advance(current_, dt);
    if (!self || !Ready() || current_.state < 0) return;
    if (next_.state >= 0) {
        // Both states advance during a fade, so events of both can fire.
        Advance(next_, dt);
        if (!self || !Ready()) return;
        fadeElapsed_ += dt;
        // A receiver may have called Play and cleared next_, so its state is tested again. The new
        // state keeps the time it gained while fading.
        if (next_.state >= 0 && fadeElapsed_ >= fadeDuration_) {
            current_ = next_;
            next_ = {};
        }
        return;  // no interruptions during a cross-fade
    }
    const float norm = current_.time / states[static_cast<std::size_t>(current_.state)].length;
    const AnimatorTransitionDef* chosen = nullptr;
    // The first pass looks at any-state transitions only, the second at those leaving the current
    // state. Within a pass the first match in list order wins, and at most one transition starts
    // per step.
    for (int pass = 0; pass < 2 && !chosen; ++pass)
        for (const auto& t : bound_->transitions) {
            const bool any = t.fromIndex < 0;
            if (pass == 0 ? !any : (any || t.fromIndex != current_.state)) continue;
            // Without this, an any-state transition on a bool that stays true would restart its
            // own target again and again.
            if (any && t.toIndex == current_.state && !t.canTransitionToSelf) continue;
            if (t.conditions.empty() && !t.hasExitTime) continue;  // would fire every frame
            if (!ExitTimeReached(t, prevNorm, norm) || !ConditionsHold(t)) continue;
            chosen = &t;
            break;
        }
    if (chosen) StartTransition(*chosen);
}

ISLE_TYPE(Animator) {
    // The controller is registered as "controller", not under its member name.
    type.Base<Behaviour>()
        .Field("controller", &Animator::runtimeAnimatorController)
        .Field("speed", &Animator::speed);
}

}  // namespace engine
