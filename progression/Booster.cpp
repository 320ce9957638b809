/*
 * Runs one booster's countdown: Initialize starts the effects and fills the timer, Update lowers
 * it, and DestroyBooster ends the run through the callback. The time left is stored under the
 * booster's name.
 */
#include "progression/Booster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tween.h"

void Booster::Initialize(Particles effects) {
    particles = std::move(effects);
    for (const auto& p : particles) {
        if (!p) continue;
        p->gameObject()->SetActive(true);
        p->Play();
    }
    // Overwrites any earlier time, so a restored time has to be set after this call.
    Timer = DefaultTime;
}

void Booster::DestroyBooster() {
    if (OnDestroyBonus) OnDestroyBonus();
    for (const auto& p : particles) {
        if (!p) continue;
        p->Stop();
        engine::Ptr<engine::ParticleSystem> effect = p;
        engine::Tween::DelayedCall(0.5f, [effect] {
            if (effect) effect->gameObject()->SetActive(true);
        });
    }
}

void Booster::Update(float deltaTime) {
    Timer -= deltaTime;
    // The timer may end slightly below zero, as 0.01 - 0.02 = -0.01, and is saved like that.
    if (Timer > 0) return;
    DestroyBooster();
    // Written at the end too, so that an ended booster is never restored.
    SaveTimer();
}

void Booster::AddTime(float seconds) {
    Timer += seconds;
    SaveTimer();
}

int Booster::TimerSeconds() const {
    if (!std::isfinite(Timer)) return 0;
    // Half the int range is exact enough as a float to convert back; the full maximum would round
    // up past int.
    constexpr float kMax = static_cast<float>(std::numeric_limits<int>::max() / 2);
    return static_cast<int>(std::clamp(Timer, -kMax, kMax));
}

void Booster::SaveTimer() const {
    if (Name.empty()) {
        engine::Log::Warning("Booster: a booster without a name keeps no time left");
        return;
    }
    engine::PlayerPrefs::SetFloat(Name, Timer);
}
