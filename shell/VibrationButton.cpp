/*
 * Switches Haptics::Enable and keeps the choice in PlayerPrefs as 1 or 0. InitPanel stores the
 * default, Start loads the stored value, and OnClickButton flips and saves it. The shadow image
 * mirrors the flag through ShadowColor, at once in OnEnable and with a tween elsewhere.
 */
#include "shell/VibrationButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/UiTweens.h"
#include "game/ABSettings.h"
#include "shell/Haptics.h"

ISLE_TYPE(VibrationButton) {
    type.Base<engine::Behaviour>()
        .Field("onDisableVibration", &VibrationButton::onDisableVibration)
        .Field("shadow", &VibrationButton::shadow)
        .Method("OnClickButton", &VibrationButton::OnClickButton);
}

namespace {
constexpr float kShadowTween = 0.35f;
}

engine::Color VibrationButton::ShadowColor() const {
    return Haptics::Enable ? engine::Color::clear() : onDisableVibration;
}

void VibrationButton::TweenShadow() {
    if (shadow) engine::TweenExt::DOColor(shadow.get(), ShadowColor(), kShadowTween);
}

// Vibration is off until the player chooses: a missing key is written as 0, while an existing one
// is left alone.
void VibrationButton::InitPanel() {
    if (engine::PlayerPrefs::HasKey(saveKey)) return;
    engine::PlayerPrefs::SetInt(saveKey, 0);
    Haptics::Enable = false;
}

void VibrationButton::Start() {
    // Without vibration support in the settings, the whole parent object is hidden and the stored
    // choice is not read.
    if (!ABSettings::IsVibration()) {
        if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
        return;
    }
    if (engine::PlayerPrefs::HasKey(saveKey)) Haptics::Enable = engine::PlayerPrefs::GetInt(saveKey) != 0;
    TweenShadow();
}

void VibrationButton::OnEnable() {
    if (shadow) shadow->color = ShadowColor();
}

void VibrationButton::OnClickButton() {
    Haptics::Enable = !Haptics::Enable;
    engine::PlayerPrefs::SetInt(saveKey, Haptics::Enable ? 1 : 0);
    TweenShadow();
}
