/*
 * Turns a controller described by names into one that Animator can run by index. OnLoaded works in
 * a fixed order, parameters, then states, then transitions, because each stage looks names up in
 * the maps filled before it. The stored indexes are positions in the vectors, so adding, removing
 * or reordering entries means calling OnLoaded again. Bad entries are logged and then either
 * repaired or removed.
 */
#include "engine/render/AnimatorController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Animator.h"

namespace engine {

namespace {

// The match is exact, case included, and out is left alone when nothing matches.
bool ParseParameterType(const std::string& s, AnimatorControllerParameterType& out) {
    static const std::pair<const char*, AnimatorControllerParameterType> table[] = {
        {"Float", AnimatorControllerParameterType::Float},
        {"Int", AnimatorControllerParameterType::Int},
        {"Bool", AnimatorControllerParameterType::Bool},
        {"Trigger", AnimatorControllerParameterType::Trigger}};
    for (const auto& [name, kind] : table)
        if (s == name) {
            out = kind;
            return true;
        }
    return false;
}

bool ParseMode(const std::string& s, AnimatorConditionMode& out) {
    static const std::pair<const char*, AnimatorConditionMode> table[] = {
        {"If", AnimatorConditionMode::If},         {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
    for (const auto& [name, kind] : table)
        if (s == name) {
            out = kind;
            return true;
        }
    return false;
}

}  // namespace

void AnimatorController::OnLoaded() {
    const std::string where = "AnimatorController '" + (assetPath().empty() ? name() : assetPath()) + "': ";
    // OnLoaded may run more than once, so the maps start empty; emplace would otherwise keep old
    // indexes.
    parameterByHash_.clear();
    stateByHash_.clear();
    // Must come before the hashes are stored, since removal shifts positions: if the second of
    // three parameters is dropped, the third gets index 1.
    std::erase_if(parameters, [&](AnimatorParameterDef& p) {
        if (!ParseParameterType(p.type, p.kind)) {
            Log::Error(where + "parameter '" + p.name + "' has unknown type '" + p.type + "'");
            return true;
        }
        return false;
    });
    for (std::size_t i = 0; i < parameters.size(); ++i)
        parameterByHash_.emplace(Animator::StringToHash(parameters[i].name), static_cast<int>(i));
    for (std::size_t i = 0; i < states.size(); ++i) {
        auto& s = states[i];
        if (s.clip.empty()) s.clip = s.name;
        // Written as a negated test so that NaN is caught too. Animator divides by the length, so
        // it must be above zero.
        if (!(s.length > 0.0f)) {
            Log::Error(where + "state '" + s.name + "' has a length that is not positive; using 1");
            s.length = 1.0f;
        }
        // -1 means no multiplier, and Animator then uses 1. An unknown or non-float speed
        // parameter ends up the same way, so the state itself is kept.
        s.speedParameterIndex = -1;
        if (!s.speedParameter.empty()) {
            s.speedParameterIndex = FindParameter(Animator::StringToHash(s.speedParameter));
            if (s.speedParameterIndex < 0 ||
                parameters[static_cast<std::size_t>(s.speedParameterIndex)].kind != AnimatorControllerParameterType::Float) {
                Log::Error(where + "state '" + s.name + "': speed parameter '" + s.speedParameter +
                           "' is not a float parameter");
                s.speedParameterIndex = -1;
            }
        }
        // Animator walks the events in list order, so sorting makes those within one loop fire by
        // time. Events with equal times have no guaranteed order.
        std::sort(s.events.begin(), s.events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
        // A later state with the same name stays in the vector, so indexes do not shift, but
        // lookups by name do not reach it.
        if (!stateByHash_.emplace(Animator::StringToHash(s.name), static_cast<int>(i)).second)
            Log::Error(where + "state '" + s.name + "' is declared twice; the first one is used");
    }
    // The first state is the fallback, also when the named default is missing; -1 is left only
    // when there are no states.
    defaultIndex_ = states.empty() ? -1 : 0;
    if (!defaultState.empty()) {
        const int d = FindState(Animator::StringToHash(defaultState));
        if (d < 0)
            Log::Error(where + "default state '" + defaultState + "' does not exist");
        else
            defaultIndex_ = d;
    }
    std::erase_if(transitions, [&](AnimatorTransitionDef& t) {
        t.fromIndex = (t.from.empty() || t.from == "Any") ? -1 : FindState(Animator::StringToHash(t.from));
        t.toIndex = FindState(Animator::StringToHash(t.to));
        // -1 stands both for the any-state and for a failed lookup, so the text of from is tested
        // again. Otherwise a misspelt source would turn into a transition from every state.
        if ((t.fromIndex < 0 && !(t.from.empty() || t.from == "Any")) || t.toIndex < 0) {
            Log::Error(where + "transition '" + t.from + "' -> '" + t.to + "' names a missing state");
            return true;
        }
        // One bad condition removes the whole transition; without that condition it would fire
        // more easily than asked. This also hits conditions on parameters dropped above for their
        // type.
        for (auto& c : t.conditions) {
            c.parameterIndex = FindParameter(Animator::StringToHash(c.parameter));
            if (c.parameterIndex < 0 || !ParseMode(c.mode, c.kind)) {
                Log::Error(where + "transition '" + t.from + "' -> '" + t.to + "': bad condition on '" +
                           c.parameter + "' (" + c.mode + ")");
                return true;
            }
        }
        return false;
    });
}

// Gives an index into states, or -1. The map is filled by OnLoaded, so nothing is found before
// that has run.
int AnimatorController::FindState(int nameHash) const {
    auto it = stateByHash_.find(nameHash);
    return it != stateByHash_.end() ? it->second : -1;
}

int AnimatorController::FindParameter(int nameHash) const {
    auto it = parameterByHash_.find(nameHash);
    return it != parameterByHash_.end() ? it->second : -1;
}

std::vector<AnimationClipInfo> AnimatorController::animationClips() const {
    std::vector<AnimationClipInfo> out;
    // The name is used again here in case OnLoaded has not filled in the clip yet. States sharing
    // a clip each give an entry.
    for (const auto& s : states) out.push_back({s.clip.empty() ? s.name : s.clip, s.length});
    return out;
}

// The resolved kind is not registered, as OnLoaded works it out from the type text.
ISLE_TYPE(AnimatorParameterDef) {
    type.Field("name", &AnimatorParameterDef::name)
        .Field("type", &AnimatorParameterDef::type)
        .Field("default", &AnimatorParameterDef::defaultValue);
}
ISLE_TYPE(AnimatorStateEventDef) {
    type.Field("time", &AnimatorStateEventDef::time)
        .Field("function", &AnimatorStateEventDef::function)
        .Field("stringParameter", &AnimatorStateEventDef::stringParameter)
        .Field("floatParameter", &AnimatorStateEventDef::floatParameter)
        .Field("intParameter", &AnimatorStateEventDef::intParameter);
}
ISLE_TYPE(AnimatorStateDef) {
    type.Field("name", &AnimatorStateDef::name)
        .Field("clip", &AnimatorStateDef::clip)
        .Field("length", &AnimatorStateDef::length)
        .Field("speed", &AnimatorStateDef::speed)
        .Field("speedParameter", &AnimatorStateDef::speedParameter)
        .Field("loop", &AnimatorStateDef::loop)
        .Field("events", &AnimatorStateDef::events);
}
ISLE_TYPE(AnimatorConditionDef) {
    type.Field("parameter", &AnimatorConditionDef::parameter)
        .Field("mode", &AnimatorConditionDef::mode)
        .Field("threshold", &AnimatorConditionDef::threshold);
}
// The two indexes are left out here, since they follow from the names on each load.
ISLE_TYPE(AnimatorTransitionDef) {
    type.Field("from", &AnimatorTransitionDef::from)
        .Field("to", &AnimatorTransitionDef::to)
        .Field("conditions", &AnimatorTransitionDef::conditions)
        .Field("hasExitTime", &AnimatorTransitionDef::hasExitTime)
        .Field("exitTime", &AnimatorTransitionDef::exitTime)
        .Field("duration", &AnimatorTransitionDef::duration)
        .Field("canTransitionToSelf", &AnimatorTransitionDef::canTransitionToSelf);
}
ISLE_TYPE(AnimatorController) {
    type.Base<SettingsAsset>()
        .Field("parameters", &AnimatorController::parameters)
        .Field("defaultState", &AnimatorController::defaultState)
        .Field("states", &AnimatorController::states)
        .Field("transitions", &AnimatorController::transitions);
}

}  // namespace engine
