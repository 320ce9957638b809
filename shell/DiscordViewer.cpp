/*
 * Sets the visibility of the button and its badge once, in Start, from ABSettings and a stored
 * mark.
 */
#include "shell/DiscordViewer.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/store/PlayerPrefs.h"
#include "game/ABSettings.h"

ISLE_TYPE(DiscordViewer) {
    type.Base<engine::Behaviour>().Field("_warningImageInDiscord", &DiscordViewer::_warningImageInDiscord);
}

void DiscordViewer::Start() {
    gameObject()->SetActive(ABSettings::IsDefaultDiscord());
    const bool seen = engine::PlayerPrefs::GetInt(kWarningKey, 0) == 1;
    const bool show = !seen && ABSettings::IsWarningDiscord();
    if (_warningImageInDiscord) _warningImageInDiscord->gameObject()->SetActive(show);
    if (!show) return;
    // Written at the first showing, without waiting for a click. With the flag off it stays
    // unwritten, so the badge can still come later.
    engine::PlayerPrefs::SetInt(kWarningKey, 1);
    engine::PlayerPrefs::Save();
}
