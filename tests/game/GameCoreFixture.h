/*
 * Sets up what the game tests share: a scene object with the feature flags and the balance
 * settings, and helpers that add a character, a lift or an on-screen stick. SetUp fills small
 * tables that the fixture owns and hands them to GameSettings as pointers, so a test can change a
 * table or swap it for its own. A derived SetUp has to call this one before it uses flags,
 * settings or the tables.
 */
#pragma once
#include <memory>

#include "game/ABSettings.h"
#include "game/CostValues.h"
#include "game/EventManager.h"
#include "game/GameController.h"
#include "game/GamePanel.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Joystick.h"
#include "game/GameSettings.h"
#include "game/LevelSpawner.h"
#include "game/LiftController.h"
#include "game/PlayerController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/SaveDataManager.h"
#include "game/SettingsUpgradeObject.h"
#include "support/WorldFixture.h"

namespace game_test {

// A world with flags and a small set of balance tables.
class GameCoreFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto* holder = Make("Settings");
        flags = holder->AddComponent<ABSettings>();
        settings = holder->AddComponent<GameSettings>();
        balon = Table({{10, 100}, {20, 150}});
        // The last argument replaces the default multiplier of 1.15 with a round 2.
        pick = Table({{5, 1}, {10, 2}, {20, 4}}, 2.0f);
        settings->LevelBalonUpgrade = balon.get();
        settings->LevelPickUpgrade = pick.get();
        health = std::make_unique<CostValues>();
        health->OilPumpCosts = {4, 10};
        health->multiplyCostOilPump = 1.5f;
        settings->HealthShardGround = health.get();
        prices = std::make_unique<CostValues>();
        prices->OilPumpCosts = {2, 3, 4};
        settings->oilShop.CostOneUnit = prices.get();
        gems = std::make_unique<GemsObject>();
        gems->gems = {GemUtils{5, nullptr}, GemUtils{7, nullptr}};
        settings->gems = gems.get();
        settings->startOil = {0, 0, 0};
        settings->oilValues = {100, 200};
        settings->multiplyOilValue = 1.5f;
        pumpCosts = std::make_unique<OilCostValue>();
        pumpCosts->OilPumpCosts = {50};
        settings->oilPumpCosts = pumpCosts.get();
    }
    void TearDown() override {
        // The cache is reset through a static call and is not part of the fixture, so it could
        // carry over into the next test.
        SaveDataManager::ResetCache();
        WorldFixture::TearDown();
    }
    // A character tagged "Player" with a gravity-free body and a small box, standing at `at`.
    PlayerController* MakeFloatingPlayer(engine::Vector3 at = {}, engine::Vector3 box = {0.3f, 0.3f, 0.3f}) {
        auto* o = Make("Player");
        o->SetTag("Player");
        // Tag, place, body and box are set while the object is inactive, so PlayerController finds
        // them when it is switched on.
        o->SetActive(false);
        o->transform()->SetPosition(at);
        o->AddComponent<engine::Rigidbody>()->useGravity = false;
        o->AddComponent<engine::BoxCollider>()->size = box;
        auto* p = o->AddComponent<PlayerController>();
        o->SetActive(true);
        return p;
    }
    // A shaft lift cabin (trigger and kinematic body) with stops at y 0 and -5, two floors open.
    LiftController* MakeTwoStopLift() {
        auto* cabin = Make("Lift");
        cabin->SetActive(false);
        auto* trigger = cabin->AddComponent<engine::BoxCollider>();
        trigger->isTrigger = true;
        trigger->size = {1.6f, 2, 1.6f};
        cabin->AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* lift = cabin->AddComponent<LiftController>();
        // The order gives the floor index: entry 0 is the stop at height 0 and entry 1 the one at
        // -5.
        for (float y : {0.0f, -5.0f}) {
            auto* stop = Make("Stop");
            stop->transform()->SetPosition({0, y, 0});
            lift->floorPoint.emplace_back(stop->transform());
        }
        cabin->SetActive(true);
        lift->InitializeLifts();
        // The counter is static, so floors opened earlier would add to these; it is reset before
        // the two are opened.
        LiftController::ResetCounterOpenFloor();
        LiftController::OpenNewFloor();
        LiftController::OpenNewFloor();
        return lift;
    }

    // Holds the on-screen stick at (h, v); the game panel that reads it is made on first use.
    void Stick(float h, float v) {
        if (!gamePanel) {
            auto* o = Make("GamePanel");
            // Inactive until the panel has its joystick. Later calls reuse the panel and only
            // change the scripted stick position.
            o->SetActive(false);
            gamePanel = o->AddComponent<GamePanel>();
            gamePanel->joystick = o->AddComponent<engine::Joystick>();
            o->SetActive(true);
        }
        engine::InputSystem::Get().SetScriptedJoystick({true, {h, v}});
    }

    // The caller owns the result and has to keep it alive for as long as the settings point to it.
    static std::unique_ptr<SettingsUpgradeObject> Table(std::vector<SettingsUpgrade> rows, float multiply = 1.15f) {
        auto t = std::make_unique<SettingsUpgradeObject>();
        t->Upgrade = std::move(rows);
        t->Multiply = multiply;
        return t;
    }

    // These three point into the scene and are not deleted here. The tables below belong to the
    // fixture and go with its destructor, which runs after TearDown.
    GamePanel* gamePanel = nullptr;
    ABSettings* flags = nullptr;
    GameSettings* settings = nullptr;
    std::unique_ptr<SettingsUpgradeObject> balon, pick;
    std::unique_ptr<CostValues> health, prices;
    std::unique_ptr<OilCostValue> pumpCosts;
    std::unique_ptr<GemsObject> gems;
};

}  // namespace game_test
