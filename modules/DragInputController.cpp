/*
 * Reports a drag as start, travel and end events, with travel measured in inches so that it does
 * not depend on screen density. Within one Update the start comes before any travel and the end
 * after it. touchPosLastFrame is the point from which the next travel is measured.
 */
#include "modules/DragInputController.h"

#include "engine/reflect/TypeRegistry.h"
#include "modules/TouchInput.h"

namespace Addons::Modules::InputControllers::DragInput {

ISLE_TYPE(DragInputSettings) {
    type.Base<engine::SettingsAsset>().Field("minInchesThresholdToInvokeEvent",
                                             &DragInputSettings::minInchesThresholdToInvokeEvent);
}

ISLE_TYPE(DragInputController) { type.Base<engine::Behaviour>().Field("settings", &DragInputController::settings); }

void DragInputController::Update() {
    const engine::Vector2 pointer = TouchInput::Position();
    if (TouchInput::Pressed()) {
        if (!DragStarted.Empty()) DragStarted.Invoke();
        touchPosLastFrame = pointer;
        pressSeen_ = true;
    }
    if (TouchInput::Held()) {
        // A touch first seen while already held gets its starting point here and raises no
        // DragStarted.
        if (!pressSeen_) {
            touchPosLastFrame = pointer;
            pressSeen_ = true;
        }
        // Counts as standing still, so even a threshold of 0 reports nothing here.
        if ((pointer - touchPosLastFrame).sqrMagnitude() < 1e-10f) {
            touchPosLastFrame = pointer;
        } else {
            const engine::Vector2 travel = (pointer - touchPosLastFrame) / TouchInput::Dpi();
            const float threshold = settings ? settings->minInchesThresholdToInvokeEvent : 0.01f;
            // Below the threshold the reference point stays put, so slow movement adds up. At 400
            // dpi and a threshold of 0.01, 3 pixels are 0.0075 inches and wait; 6 pixels are 0.015
            // and are reported whole.
            if (travel.magnitude() > threshold) {
                if (!DragOccured.Empty()) DragOccured.Invoke(travel);
                touchPosLastFrame = pointer;
            }
        }
    }
    if (TouchInput::Released()) {
        if (!DragEnded.Empty()) DragEnded.Invoke();
        touchPosLastFrame = engine::Vector2{};
        pressSeen_ = false;
    }
}

}  // namespace Addons::Modules::InputControllers::DragInput
