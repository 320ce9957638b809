/*
 * Plays a sound on pointer release if the pointer is still over the button and the button is not
 * interactable. Enter and exit keep the flag that release tests; the interactable state is read at
 * release.
 */
#include "shell/DefaultButtonDisableSound.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "shell/UISounds.h"

ISLE_TYPE(DefaultButtonDisableSound) { type.Base<engine::Behaviour>(); }

void DefaultButtonDisableSound::Start() { button = GetComponent<engine::Button>(); }

void DefaultButtonDisableSound::OnPointerEnter(engine::PointerEventData&) { isNotExit = true; }

void DefaultButtonDisableSound::OnPointerExit(engine::PointerEventData&) { isNotExit = false; }

void DefaultButtonDisableSound::OnPointerUp(engine::PointerEventData&) {
    if (isNotExit && button && !button->IsInteractable()) PlayDisabledSound();
}

void DefaultButtonDisableSound::PlayDisabledSound() { UISounds::OnClickDisableButton(); }
