#pragma once
#include <memory>
#include <vector>

#include "engine/services/Service.h"

namespace engine {

enum class HapticKind { Vibrate = 0, ImpactLight = 1, ImpactMedium = 2 };

// Device pulses: a plain vibration of some milliseconds, and light and medium impacts.
class HapticsService : public Service {
public:
    // The current world's haptics (the recording stand-in unless another was installed).
    static HapticsService& Current();
    static void Install(std::unique_ptr<HapticsService> service);

    static constexpr int kMaxVibrateMs = 5000;

    // Milliseconds outside 0..kMaxVibrateMs are clamped (one log line).
    virtual void Vibrate(int milliseconds) = 0;
    virtual void ImpactLight() = 0;
    virtual void ImpactMedium() = 0;
};

struct HapticPulse {
    HapticKind kind;
    int milliseconds;  // Vibrate only
    int frame;
};

// Headless haptics: records each pulse.
class LocalHaptics : public HapticsService {
public:
    void Vibrate(int milliseconds) override;
    void ImpactLight() override;
    void ImpactMedium() override;

    const std::vector<HapticPulse>& pulses() const { return pulses_; }
    void Clear() { pulses_.clear(); }

private:
    std::vector<HapticPulse> pulses_;
};

}  // namespace engine
