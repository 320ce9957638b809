/*
 * Measures how far the held pointer has moved from a stored start and reports the direction once
 * the distance in inches exceeds the threshold. At 96 dpi the default of 0.3 inches is 28.8
 * pixels.
 */
#include "modules/SwypeInputController.h"

#include <cmath>

#include "engine/reflect/TypeRegistry.h"
#include "modules/TouchInput.h"
#include "toolkit/VectorUtils.h"

namespace Addons::Modules::InputControllers::SwypeInput {

ISLE_TYPE(SwypeInputSettings) {
    type.Base<engine::SettingsAsset>().Field("inchesThresholdToInvokeEvent",
                                             &SwypeInputSettings::inchesThresholdToInvokeEvent);
}

ISLE_TYPE(SwypeInputController) { type.Base<engine::Behaviour>().Field("settings", &SwypeInputController::settings); }

void SwypeInputController::Update() {
    const engine::Vector2 pointer = TouchInput::Position();
    // A touch already held when its press was missed starts here too; otherwise its travel would
    // be measured from an outdated point.
    if (TouchInput::Pressed() || (TouchInput::Held() && !pressSeen_)) {
        touchLasKeyPos = pointer;
        pressSeen_ = true;
    }
    if (TouchInput::Held()) {
        const engine::Vector2 travel = pointer - touchLasKeyPos;
        const float threshold = settings ? settings->inchesThresholdToInvokeEvent : 0.3f;
        if (travel.magnitude() / TouchInput::Dpi() > threshold) {
            // Restarting from here lets one long drag raise several events, one per threshold
            // passed.
            touchLasKeyPos = pointer;
            const engine::Vector2 unit = travel.normalized();
            const engine::Vector3 snapped = Utilities::Vector3Utils::SnapTo({unit.x, unit.y, 0.0f}, 90.0f);
            // Rounding leaves whole components, which listeners can compare exactly.
            if (!SwypeOccured.Empty()) SwypeOccured.Invoke({std::round(snapped.x), std::round(snapped.y)});
        }
    }
    if (TouchInput::Released()) {
        touchLasKeyPos = engine::Vector2{};
        pressSeen_ = false;
    }
}

}  // namespace Addons::Modules::InputControllers::SwypeInput
