/*
 * Declares the swipe detector and its threshold setting; the detector works without settings,
 * using the same default distance.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ptr.h"
#include "engine/math/Vector2.h"
#include "engine/scene/SettingsAsset.h"

namespace Addons::Modules::InputControllers::SwypeInput {

class SwypeInputSettings : public engine::SettingsAsset {
public:
    float inchesThresholdToInvokeEvent = 0.3f;
};

// Turns finger travel past a threshold into one of four directions (length 1).
class SwypeInputController : public engine::Behaviour {
public:
    engine::Ptr<SwypeInputSettings> settings;
    engine::Event<engine::Vector2> SwypeOccured;
    // Start of the travel being measured, not always where the finger landed.
    engine::Vector2 touchLasKeyPos;

    void Update() override;
    // A touch still held on re-enabling then starts afresh from its current position.
    void OnDisable() override { pressSeen_ = false; }

private:
    bool pressSeen_ = false;
};

}  // namespace Addons::Modules::InputControllers::SwypeInput
