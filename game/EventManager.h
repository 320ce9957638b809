/*
 * Holds the events as static members, so senders and listeners meet without an instance and
 * without knowing each other. A listener stays until it is removed or ClearAllActions runs.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"

class OilPumpTrigger;

// The game-wide events, all cleared at an island's end.
class EventManager {
public:
    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline engine::Event<> OnStartGame;
    static inline engine::Event<OilPumpTrigger*> OnEnterPumpTrigger;
    static inline engine::Event<> OnExitPumpTrigger;
    static inline engine::Event<> OnMapDisable;
    static inline engine::Event<bool> OnTeleportInteractable;
    static inline engine::Event<bool> OnEnterSecretMine;
    static inline engine::Event<bool> GroundColliderActive;
    static inline engine::Event<std::function<void()>, std::function<void()>> OnBoosterTake;
    static inline engine::Event<> OnFirstTakeTeleport;
    static inline engine::Event<> OnFirstTakeSpeed;
    static inline engine::Event<> OnFirstTakePower;
    static inline engine::Event<> OnFirstTakeDoubleGem;
    // DialogWindow puts this text after its own translated opening words.
    static inline engine::Event<std::string> ShowIdleMessage;

    // Drops the listeners of all the events at once; whoever still needs one must subscribe again.
    static void ClearAllActions();
};
