/*
 * Fills a bonus label from an item index and a fraction. The outfit scheme sets both icon and
 * text, the per-part scheme just the text, and the icon stays off unless one of the two bonus
 * flags is on.
 */
#include "progression/BuffShower.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettings.h"

ISLE_TYPE(BuffShower) {
    type.Base<engine::Behaviour>()
        .Field("_spritesBuffs", &BuffShower::_spritesBuffs)
        .Field("_imageBuff", &BuffShower::_imageBuff)
        .Field("_buffValueText", &BuffShower::_buffValueText);
}

namespace {
bool AnyBuffFlag() { return ABSettings::IsBuffsV1() || ABSettings::IsBuffsV2(); }
}  // namespace

void BuffShower::OnEnable() {
    if (!AnyBuffFlag()) ShowImage(false);
}

void BuffShower::ShowImage(bool value) {
    if (_imageBuff) _imageBuff->gameObject()->SetActive(value);
}

void BuffShower::SetValueText(float buffValue) {
    if (!_buffValueText) return;
    // Rounded, not cut, so a product just under a whole number keeps its percent: 0.07 gives
    // "+7%".
    const int percent = engine::Mathf::RoundToInt(buffValue * 100.0f);
    _buffValueText->text = "+" + std::to_string(percent) + "%";
}

void BuffShower::ShowingBuffV1(int indexBuff, float buffValue) {
    // Returns before the text is touched, so the label keeps its former value.
    if (indexBuff == 0) {
        ShowImage(false);
        return;
    }
    if (AnyBuffFlag()) {
        // Item indices start at 1 and the sprites at 0: item 3 takes sprite 2.
        const int sprite = indexBuff - 1;
        if (sprite >= 0 && sprite < static_cast<int>(_spritesBuffs.size())) {
            if (_imageBuff) _imageBuff->sprite = _spritesBuffs[sprite];
            ShowImage(true);
        } else {
            engine::Log::Warning("BuffShower " + gameObject()->name() + ": no bonus icon for item " +
                                 std::to_string(indexBuff));
            ShowImage(false);
        }
    }
    SetValueText(buffValue);
}

void BuffShower::ShowingBuffV2(float buffValue) { SetValueText(buffValue); }
