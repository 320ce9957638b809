/*
 * Empties the events one by one, so an event added to EventManager needs its own line here to lose
 * its listeners too.
 */
#include "game/EventManager.h"

void EventManager::ClearAllActions() {
    OnStartGame.Clear();
    OnEnterPumpTrigger.Clear();
    OnExitPumpTrigger.Clear();
    OnMapDisable.Clear();
    OnTeleportInteractable.Clear();
    OnEnterSecretMine.Clear();
    GroundColliderActive.Clear();
    OnBoosterTake.Clear();
    OnFirstTakeTeleport.Clear();
    OnFirstTakeSpeed.Clear();
    OnFirstTakePower.Clear();
    OnFirstTakeDoubleGem.Clear();
    ShowIdleMessage.Clear();
}
