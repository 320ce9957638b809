/*
 * Reads the splash flag once in Start and activates the matching screen, hiding the studio name
 * images when the second one is chosen.
 */
#include "game/ChangerScreen.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettingForScreen.h"

ISLE_TYPE(ChangerScreen) {
    type.Base<engine::Behaviour>()
        .Field("_screenV1", &ChangerScreen::_screenV1)
        .Field("_screenV2", &ChangerScreen::_screenV2)
        .Field("_imagesNameStudios", &ChangerScreen::_imagesNameStudios);
}

void ChangerScreen::Start() {
    const bool changed = ABSettingForScreen::IsChangeScreen();
    if (changed)
        for (const auto& image : _imagesNameStudios)
            if (image) image->gameObject()->SetActive(false);
    // Opposite values keep the two screens from showing together.
    if (_screenV1) _screenV1->SetActive(!changed);
    if (_screenV2) _screenV2->SetActive(changed);
}
