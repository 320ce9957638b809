/*
 * Runs a timed boost of pick damage: starting it writes the multiplier into the detector and opens
 * the HUD countdown, each update passes on the remaining time, and ending it resets the factor to
 * 1.
 */
#include "progression/Power.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/MinerGround.h"
#include "progression/PowerBonusUI.h"

ISLE_TYPE(Power) {
    Booster::Describe(type);
    type.Field("multiply", &Power::multiply);
}

namespace {
void SetDamageFactor(float factor) {
    // With no detector present the factor is dropped, not stored for later.
    if (GroundDetector* detector = MinerGround::Detector()) detector->multiplyDamage = factor;
}
}  // namespace

void Power::Initialize(Particles effects) {
    Type = BoosterType::Power;
    Booster::Initialize(std::move(effects));
    SetDamageFactor(multiply);
    PowerBonusUI::InitUIBoost(TimerSeconds());
}

void Power::DestroyBooster() {
    Booster::DestroyBooster();
    SetDamageFactor(1);
    PowerBonusUI::BoostEnd();
}

void Power::Update(float deltaTime) {
    Booster::Update(deltaTime);
    PowerBonusUI::Update(TimerSeconds());
}
