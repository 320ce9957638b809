#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"

// The developer menu's entries: levels, money, gems and boosters, the ground colliders, skipping the
// island and wiping the save.
class DebugMenuController : public engine::Behaviour {
public:
    static constexpr int kGemsAdded = 25;
    static constexpr int kGemKindsFilled = 6;

    engine::Ptr<engine::Toggle> groundCollider;
    engine::Ptr<engine::Dropdown> boosterSelector;

    void PickLevel(int count);
    void BalonLevel(int count);
    void AddGems();
    void OnClickAddBooster();
    void AddMoney(double count);
    void ChangeGroundCollider();
    void SkipLevel();
    void ClearPrefs();
};
