/*
 * Decides on start whether the badge shows: the stored flag must not be 1 and ABSettings must have
 * the warning on. EnableWarningImages is also registered by name and does nothing without an
 * image.
 */
#include "game/SettingButtonViewer.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/store/PlayerPrefs.h"
#include "game/ABSettings.h"

ISLE_TYPE(SettingButtonViewer) {
    type.Base<engine::Behaviour>()
        .Field("_warningImageInSetting", &SettingButtonViewer::_warningImageInSetting)
        .Method("EnableWarningImages", &SettingButtonViewer::EnableWarningImages);
}

void SettingButtonViewer::Start() {
    EnableWarningImages(engine::PlayerPrefs::GetInt(kWarningDiscordKey, 0) != 1 && ABSettings::IsWarningDiscord());
}

void SettingButtonViewer::EnableWarningImages(bool value) {
    if (_warningImageInSetting) _warningImageInSetting->gameObject()->SetActive(value);
}
