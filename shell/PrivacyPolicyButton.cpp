/*
 * Opens privacy settings or the policy page on a click, and separately times how long the button
 * is held. Start asks the SDK whether consent rules apply; until it answers, a click opens the
 * page. The pointer handlers share isButtonTouch with the CountPress coroutine, which ends once
 * the flag drops.
 */
#include "shell/PrivacyPolicyButton.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Waits.h"
#include "shell/PublisherSdk.h"

ISLE_TYPE(PrivacyPolicyButton) {
    type.Base<engine::Behaviour>()
        .Field("button", &PrivacyPolicyButton::button)
        .Field("OnPressedButtonTimeEnd", &PrivacyPolicyButton::OnPressedButtonTimeEnd)
        .Method("OnButtonClicked", &PrivacyPolicyButton::OnButtonClicked);
}

void PrivacyPolicyButton::Start() {
    // The answer may arrive after this component is destroyed, so the callback checks the pointer
    // before writing.
    const engine::Ptr<PrivacyPolicyButton> self(this);
    PublisherSdk::IsGdprApplicable([self](bool applies) {
        if (self) self->isGDPRApplicable = applies;
    });
    if (!button) button = GetComponent<engine::Button>();
    if (button) button->onClick.AddListener(this, [this] { OnButtonClicked(); });
}

void PrivacyPolicyButton::OnButtonClicked() {
    engine::Log::Info("Custom log show gdpr");
    if (isGDPRApplicable)
        PublisherSdk::ShowPrivacySettings();
    else
        engine::Application::OpenURL(kPrivacyPolicyUrl);
    buttonClicked.Invoke();
}

void PrivacyPolicyButton::OnPointerDown(engine::PointerEventData&) {
    isButtonTouch = true;
    // Stops the previous count first: after a quick release and new press, the old loop would see
    // the flag raised again and run beside the new one.
    StopCoroutine(press);
    press = StartCoroutine(CountPress());
}

void PrivacyPolicyButton::OnPointerUp(engine::PointerEventData&) { isButtonTouch = false; }
void PrivacyPolicyButton::OnPointerExit(engine::PointerEventData&) { isButtonTouch = false; }

engine::Routine PrivacyPolicyButton::CountPress() {
    float held = 0;
    while (isButtonTouch) {
        co_await engine::NextFrame{};
        held += engine::Time::deltaTime();
        // The flag is tested again because the pointer may have left during the awaited frame.
        // Clearing it here ends the loop, so one press raises the event at most once.
        if (isButtonTouch && held > kLongPress) {
            isButtonTouch = false;
            OnPressedButtonTimeEnd.Invoke();
        }
    }
}
