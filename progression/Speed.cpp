/*
 * Applies the speed multiplier to the player for as long as the booster lives and keeps the HUD
 * timer in step. Initialize sets the multiplier, DestroyBooster puts it back to 1.
 */
#include "progression/Speed.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/PlayerController.h"
#include "progression/SpeedBonusUI.h"

ISLE_TYPE(Speed) {
    Booster::Describe(type);
    type.Field("multiply", &Speed::multiply);
}

void Speed::Initialize(Particles effects) {
    Type = BoosterType::Speed;
    Booster::Initialize(std::move(effects));
    // The timer is read after the base class has initialized the booster, and the HUD starts from
    // that value.
    SpeedBonusUI::InitUIBoost(TimerSeconds());
    PlayerController::SetMultiply(multiply);
}

void Speed::DestroyBooster() {
    Booster::DestroyBooster();
    PlayerController::SetMultiply(1);
    SpeedBonusUI::BoostEnd();
}

void Speed::Update(float deltaTime) {
    Booster::Update(deltaTime);
    SpeedBonusUI::Update(TimerSeconds());
}
