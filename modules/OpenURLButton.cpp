/*
 * Ties a button's click to opening an address, listening only between OnEnable and OnDisable.
 * Awake has to find the button before OnEnable can subscribe.
 */
#include "modules/OpenURLButton.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(OpenURLButton) {
    type.Base<TransformComponent>().Field("url", &OpenURLButton::url).Method("OnButtonClicked", &OpenURLButton::OnButtonClicked);
}

void OpenURLButton::Awake() { button = GetComponent<engine::Button>(); }

void OpenURLButton::OnEnable() {
    // A nonzero id means already subscribed, which prevents a second listener.
    if (button && !clickListener_) clickListener_ = button->onClick.AddListener(this, [this] { OnButtonClicked(); });
}

void OpenURLButton::OnDisable() {
    if (button && clickListener_) button->onClick.RemoveListener(clickListener_);
    // Reset even if the button is gone, so the next enable can subscribe.
    clickListener_ = 0;
}

// The opener takes web addresses only and starts no shell.
void OpenURLButton::OnButtonClicked() { engine::Application::OpenURL(url); }
