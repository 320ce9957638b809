/*
 * Toggles the game's sound from a button and restores the saved choice. InitPanel and
 * OnClickButton set SoundManager::IsListenSound and then call Show, which updates the button's
 * look, WorldSounds and the main camera's listener.
 */
#include "shell/ButtonSounds.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "game/ABSettings.h"
#include "shell/SoundManager.h"
#include "shell/WorldSounds.h"

ISLE_TYPE(ButtonSounds) {
    type.Base<engine::Behaviour>()
        .Field("enableButton", &ButtonSounds::enableButton)
        .Field("disableButton", &ButtonSounds::disableButton)
        .Field("image", &ButtonSounds::image)
        .Field("disableColor", &ButtonSounds::disableColor)
        .Field("shadow", &ButtonSounds::shadow)
        .Method("OnClickButton", &ButtonSounds::OnClickButton);
}

void ButtonSounds::InitPanel() {
    // Hides the whole parent, not just this button; a saved choice is still applied below.
    if (!ABSettings::IsSound())
        if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
    // With no saved key, the flag and the look stay as they are.
    if (engine::PlayerPrefs::HasKey(saveKey)) ChangeValueWithSave(engine::PlayerPrefs::GetInt(saveKey) != 0);
}

void ButtonSounds::Show(bool value) {
    if (image) image->sprite = value ? enableButton : disableButton;
    if (shadow) shadow->color = value ? engine::Color::clear() : disableColor;
    WorldSounds::OnChangeSoundValue(value);
    if (engine::Camera* camera = engine::Camera::main())
        if (auto* listener = camera->GetComponent<engine::AudioListener>()) listener->SetEnabled(value);
}

// Writes nothing to PlayerPrefs: the value has just been read from there, and only a click stores
// one.
void ButtonSounds::ChangeValueWithSave(bool value) {
    SoundManager::IsListenSound = value;
    Show(value);
}

void ButtonSounds::OnClickButton() {
    SoundManager::IsListenSound = !SoundManager::IsListenSound;
    Show(SoundManager::IsListenSound);
    engine::PlayerPrefs::SetInt(saveKey, SoundManager::IsListenSound ? 1 : 0);
}
