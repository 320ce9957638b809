/*
 * Computes how much of a colour remains through fog, from 1 (clear) to 0 (fully fogged), and
 * restores the default settings.
 */
#include "engine/render/RenderSettings.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float RenderSettings::FogFactor(float distance) {
    if (!fog) return 1.0f;
    switch (fogMode) {
        case FogMode::Linear: {
            const float span = fogEndDistance - fogStartDistance;
            // Avoids dividing by zero or a negative span: fog becomes a hard edge at the end
            // distance.
            if (span <= 0.0f) return distance < fogEndDistance ? 1.0f : 0.0f;
            // From 0 to 300, a distance of 75 gives 0.75.
            return Mathf::Clamp01((fogEndDistance - distance) / span);
        }
        case FogMode::Exponential:
            return Mathf::Clamp01(std::exp(-fogDensity * distance));
        case FogMode::ExponentialSquared: {
            // Density 0.01 at distance 100 gives d = 1, so about 0.37 remains.
            const float d = fogDensity * distance;
            return Mathf::Clamp01(std::exp(-d * d));
        }
    }
    return 1.0f;
}

void RenderSettings::Reset() {
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    fogMode = FogMode::ExponentialSquared;
    fogDensity = 0.01f;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    ambientLight = {0.2f, 0.2f, 0.2f, 1.0f};
    ambientIntensity = 1.0f;
    skyTopColor = {0.25f, 0.45f, 0.85f, 1.0f};
    skyHorizonColor = {0.75f, 0.85f, 0.95f, 1.0f};
    skyBottomColor = {0.35f, 0.35f, 0.35f, 1.0f};
}

}  // namespace engine
