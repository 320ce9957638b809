#pragma once
#include "engine/core/Event.h"
#include "engine/reflect/DesignerEvent.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"

// The settings panel's privacy button: the SDK's privacy screen where consent rules apply, else the
// privacy-policy page. Held down for 10 s it raises its designer event once.
class PrivacyPolicyButton : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerExitHandler {
public:
    static constexpr const char* kPrivacyPolicyUrl = "https://islemine.example/privacy-policy?app=islemine";
    static constexpr float kLongPress = 10;

    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline engine::Event<> buttonClicked;

    engine::Ptr<engine::Button> button;
    bool isGDPRApplicable = false;
    engine::DesignerEvent<> OnPressedButtonTimeEnd;
    bool isButtonTouch = false;

    void Start() override;
    void OnButtonClicked();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

private:
    engine::Routine CountPress();
    engine::Coroutine press;
};
