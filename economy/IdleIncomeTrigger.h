#pragma once
#include <ctime>
#include <string>
#include <vector>

#include "economy/IdleIncomeTankOil.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// The idle tower's collection zone: produces oil into the tank while bought and hands it to the character.
class IdleIncomeTrigger : public engine::Behaviour {
public:
    std::vector<engine::Ptr<engine::Transform>> pumpPartAnimation;
    engine::Ptr<IdleIncomeTankOil> tank;
    engine::Ptr<engine::GameObject> _tankOnbj;
    float income = 0;
    int OilIndex = 0;
    bool isPlayer = false;

    // Longest absence paid for; a later quit time (clock set back) pays nothing.
    static constexpr float maxOfflineHours = 24.0f * 30.0f;

    // Oil per hour at the tower's level, with the outfit bonuses of the active flags.
    static double RatePerHour();
    // The outfit bonus factor of the production: per part under IsBuffsV2, else outfit under IsBuffsV1, else 1.
    static double SkinBonusFactor();
    // Whole hours (with fraction) from an ISO 8601 UTC quit time to `now`, within 0..maxOfflineHours;
    // an unreadable time counts as no absence.
    static float OfflineHours(const std::string& lastQuit, std::time_t now);
    // One collection portion: a ShopCost share of the tank, at least 1, at most the balloon's room.
    static double CollectAmount(double stored, double freeSpace);

    // Adds the oil produced while the game was closed, a moment after the island loads.
    void SetIncomeValue(const std::string& lastQuit);
    // Shows the bought tower: its parts grow one after another.
    void BuyIncome();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void GrowPart(std::vector<engine::Ptr<engine::Transform>> parts, size_t index);
    IdleIncomeTankOil* Tank();
};
