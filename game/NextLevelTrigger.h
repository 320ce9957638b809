#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/StartNewLevel.h"

// The dock: offers the departure and plays it (walk to the pier, board, sail off), then ends the island.
class NextLevelTrigger : public engine::Behaviour {
public:
    engine::Ptr<StartNewLevel> panelOnTrigger;
    engine::Ptr<engine::Transform> firstExitPoint;
    engine::Ptr<engine::Transform> shipPoint;
    engine::Ptr<engine::GameObject> ship;
    engine::Vector3 shipDefaultPoint;
    bool isAnimation = false;
    bool isSkip = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnClickButton();

    // Sends the island's tallies and starts them again from 0.
    static void SendTallies();
    // While a departure is under way: where the character stood when it began (on the dock).
    static bool DepartureStart(engine::Vector3& at);

private:
    StartNewLevel* Panel();
    void Seat();
    void Sail();
    void Arrive();
    void EndIsland(bool sendTallies);
    void SetPlaying(bool on);

    bool ended = false;
    engine::Vector3 departureFrom;
};
