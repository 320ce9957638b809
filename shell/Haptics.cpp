/*
 * Sends a 5 ms vibration followed by a light or medium impact, but only when both the static
 * Enable switch and the vibration setting in ABSettings are on.
 */
#include "shell/Haptics.h"

#include "engine/services/HapticsService.h"
#include "game/ABSettings.h"

namespace {
constexpr int kVibrateMs = 5;
}

bool Haptics::Allowed() { return Enable && ABSettings::IsVibration(); }

void Haptics::VibrateHaptic() {
    if (!Allowed()) return;
    engine::HapticsService& h = engine::HapticsService::Current();
    h.Vibrate(kVibrateMs);
    h.ImpactLight();
}

void Haptics::VibrateHapticMedium() {
    if (!Allowed()) return;
    engine::HapticsService& h = engine::HapticsService::Current();
    h.Vibrate(kVibrateMs);
    h.ImpactMedium();
}
