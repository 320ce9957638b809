/*
 * Keeps the booster, its HUD timer and the global double-gem flag in step, from Initialize to
 * DestroyBooster.
 */
#include "progression/DoubleGem.h"

#include "engine/reflect/TypeRegistry.h"
#include "progression/BoosterController.h"
#include "progression/DoubleGemBonusUI.h"

ISLE_TYPE(DoubleGem) {
    Booster::Describe(type);
    type.Field("addative", &DoubleGem::addative);
}

void DoubleGem::Initialize(Particles effects) {
    Type = BoosterType::DoubleGem;
    Booster::Initialize(std::move(effects));
    DoubleGemBonusUI::InitUIBoost(TimerSeconds());
    BoosterController::IsDoubleGemBooster = true;
}

void DoubleGem::DestroyBooster() {
    Booster::DestroyBooster();
    DoubleGemBonusUI::BoostEnd();
    BoosterController::IsDoubleGemBooster = false;
}

void DoubleGem::Update(float deltaTime) {
    Booster::Update(deltaTime);
    // Runs after the base update, so the HUD shows the time left after this frame's step.
    DoubleGemBonusUI::Update(TimerSeconds());
}
