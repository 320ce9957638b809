#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "game/IEnvironmentPanel.h"

// The internet gate: for the cohort that has it, blocks play while the device is offline, after the
// first minute of total play on the device.
class InternetConnection : public engine::Behaviour, public IEnvironmentPanel {
public:
    static constexpr double kGraceSeconds = 60;
    static constexpr float kPollEvery = 5;
    static constexpr float kTickEvery = 1;
    static constexpr int kMaxTicks = 60;
    static constexpr const char* kDot = " .";

    engine::Ptr<engine::Joystick> joystick;
    engine::Ptr<engine::GameObject> blockUI;
    engine::Ptr<engine::Text> textPleaseConnect;
    engine::Ptr<engine::Text> textWaitInternet;
    engine::Ptr<engine::GameObject> button;
    bool isCheckConnection = false;
    bool isShowCheckConnection = false;
    std::string defaultString;

    void InitPanel() override;
    void Start() override;
    // The retry button.
    void OnClickCheckConnection();

private:
    engine::Routine Poll(float delay);
    engine::Routine WaitForConnection();
    void Block();
    void Lift();
    void ShowRetry(bool value);
};
