#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The bonus label of a skin shop row: the stat's icon and "+N%".
class BuffShower : public engine::Behaviour {
public:
    std::vector<engine::Ptr<engine::Sprite>> _spritesBuffs;  // by outfit item index 1..6
    engine::Ptr<engine::Image> _imageBuff;
    engine::Ptr<engine::Text> _buffValueText;

    void OnEnable() override;
    // Outfit scheme: index 0 hides the icon; another index shows its icon (with a bonus flag on) and the value.
    void ShowingBuffV1(int indexBuff, float buffValue);
    // Per-part scheme: the value only.
    void ShowingBuffV2(float buffValue);

private:
    void SetValueText(float buffValue);
    void ShowImage(bool value);
};
