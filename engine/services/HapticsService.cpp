/*
 * Records haptic requests in call order, stamped with the current frame count, so the pulse list
 * can be read back later.
 */
#include "engine/services/HapticsService.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

HapticsService& HapticsService::Current() { return CurrentService<HapticsService, LocalHaptics>(); }

void HapticsService::Install(std::unique_ptr<HapticsService> service) { InstallService(std::move(service)); }

void LocalHaptics::Vibrate(int milliseconds) {
    // For example, 6000 is stored as 5000 and -5 as 0; both log a warning, and the 0 ms pulse is
    // still recorded.
    const int ms = std::clamp(milliseconds, 0, kMaxVibrateMs);
    if (ms != milliseconds) Log::Warning("Haptics: vibration of " + std::to_string(milliseconds) + " ms clamped");
    pulses_.push_back({HapticKind::Vibrate, ms, Time::frameCount()});
}

void LocalHaptics::ImpactLight() { pulses_.push_back({HapticKind::ImpactLight, 0, Time::frameCount()}); }

void LocalHaptics::ImpactMedium() { pulses_.push_back({HapticKind::ImpactMedium, 0, Time::frameCount()}); }

}  // namespace engine
