#pragma once
#include "engine/render/ParticleSystem.h"
#include "game/GameCoreFixture.h"
#include "game/InventoryController.h"
#include "game/MinerGround.h"
#include "progression/BoosterController.h"
#include "progression/BoosterSettings.h"
#include "shell/AdController.h"

namespace progression_test {

// An island with the three booster templates (power 60 s x2, speed 30 s x1.5, double gems 20 s x3),
// the booster controller with one power effect, the pick and the character.
class BoosterFixture : public game_test::GameCoreFixture {
protected:
    void SetUp() override {
        GameCoreFixture::SetUp();
        InventoryController::BuildStores();
        auto* s = Make("Boosters");
        s->SetActive(false);
        boosters = s->AddComponent<BoosterSettings>();
        boosters->power.DefaultTime = 60;
        boosters->power.Name = "power";
        boosters->power.multiply = 2;
        boosters->speed.DefaultTime = 30;
        boosters->speed.Name = "speed";
        boosters->speed.multiply = 1.5f;
        boosters->doubleGem.DefaultTime = 20;
        boosters->doubleGem.Name = "doubleGem";
        boosters->doubleGem.addative = 3;
        s->SetActive(true);
        detector = Make("Pick")->AddComponent<GroundDetector>();
        player = MakeFloatingPlayer();
        Make("Ads")->AddComponent<AdController>();
    }
    // The controller is made on demand, so a test can set the cohort before it starts.
    BoosterController* Controller() {
        if (controller) return controller;
        auto* o = Make("BoosterController");
        o->SetActive(false);
        controller = o->AddComponent<BoosterController>();
        effect = Make("PowerEffect")->AddComponent<engine::ParticleSystem>();
        effect->gameObject()->SetActive(false);
        controller->power = {effect};
        o->SetActive(true);
        return controller;
    }

    BoosterSettings* boosters = nullptr;
    BoosterController* controller = nullptr;
    engine::ParticleSystem* effect = nullptr;
    GroundDetector* detector = nullptr;
    PlayerController* player = nullptr;
};

}  // namespace progression_test
