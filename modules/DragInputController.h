#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ptr.h"
#include "engine/math/Vector2.h"
#include "engine/scene/SettingsAsset.h"

namespace Addons::Modules::InputControllers::DragInput {

class DragInputSettings : public engine::SettingsAsset {
public:
    float minInchesThresholdToInvokeEvent = 0.01f;
};

// Turns finger movement into travel in inches: DragOccured once the travel since the last report
// passes the threshold.
class DragInputController : public engine::Behaviour {
public:
    engine::Ptr<DragInputSettings> settings;
    engine::Event<> DragStarted;
    engine::Event<engine::Vector2> DragOccured;
    engine::Event<> DragEnded;
    engine::Vector2 touchPosLastFrame;

    void Update() override;
    void OnDisable() override { pressSeen_ = false; }

private:
    // A finger already down when the module started counts from where it first is seen.
    bool pressSeen_ = false;
};

}  // namespace Addons::Modules::InputControllers::DragInput
