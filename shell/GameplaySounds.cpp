/*
 * Plays the world's sound effects through static calls that forward to the registered instance, so
 * game code needs no reference to it. Awake registers the instance and OnDestroy withdraws it;
 * while none is registered, the calls do nothing. Step and ground sounds pick a clip from a list
 * and play it at a world position with their own volume settings, while the others play one fixed
 * clip. Sounds that may come in bursts pass through Unblock first, which raises a flag for that
 * sound and lowers it after the sound's delay.
 */
#include "shell/GameplaySounds.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/ABSettings.h"
#include "game/PlayerController.h"

ISLE_TYPE(GameplaySounds) {
    type.Base<SoundManager>()
        .Field("stickmanStep", &GameplaySounds::stickmanStep)
        .Field("volumeStickmanStep", &GameplaySounds::volumeStickmanStep)
        .Field("delayStickmanStep", &GameplaySounds::delayStickmanStep)
        .Field("hittingGround", &GameplaySounds::hittingGround)
        .Field("volumeHitGround", &GameplaySounds::volumeHitGround)
        .Field("fallingGround", &GameplaySounds::fallingGround)
        .Field("volumeFallingGround", &GameplaySounds::volumeFallingGround)
        .Field("delayFallingGround", &GameplaySounds::delayFallingGround)
        .Field("hittingChest", &GameplaySounds::hittingChest)
        .Field("hittingBox", &GameplaySounds::hittingBox)
        .Field("gettingNewWeapon", &GameplaySounds::gettingNewWeapon)
        .Field("idleIncomeOpen", &GameplaySounds::idleIncomeOpen)
        .Field("idleIncomeTakeOil", &GameplaySounds::idleIncomeTakeOil)
        .Field("delayIdleTakeOil", &GameplaySounds::delayIdleTakeOil)
        .Field("gettingGems", &GameplaySounds::gettingGems)
        .Field("delayGetGem", &GameplaySounds::delayGetGem)
        .Field("installationPump", &GameplaySounds::installationPump)
        .Field("oilPoolEmpty", &GameplaySounds::oilPoolEmpty)
        .Field("chestItemFalling", &GameplaySounds::chestItemFalling)
        .Field("chestItemTakeUp", &GameplaySounds::chestItemTakeUp)
        .Field("moneyFalling", &GameplaySounds::moneyFalling)
        .Field("delayMoneyFalling", &GameplaySounds::delayMoneyFalling)
        .Field("moneyTakeUp", &GameplaySounds::moneyTakeUp)
        .Field("delayGetMoney", &GameplaySounds::delayGetMoney)
        .Field("gemSelling", &GameplaySounds::gemSelling)
        .Field("delaySellGem", &GameplaySounds::delaySellGem)
        .Field("oilSelling", &GameplaySounds::oilSelling)
        .Field("delaySellOil", &GameplaySounds::delaySellOil);
}

// Copies the sound setting before publishing the instance, so a call that arrives through the
// instance finds the switch already set. A later instance takes over from an earlier one here.
void GameplaySounds::Awake() {
    IsListenSound = ABSettings::IsSound();
    instance = this;
}

void GameplaySounds::Start() { FillPool(); }

// Withdraws only its own registration: if a newer instance has already taken over in Awake,
// destroying the old one must not silence it.
void GameplaySounds::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Claims one play of a sound: returns false while its flag is up, otherwise raises the flag and
// schedules its release. A refused call does not extend the block. With a delay of 0.1, requests
// at 0, 0.05 and 0.12 s give a play, a refusal and, once the release has run, another play.
bool GameplaySounds::Unblock(bool GameplaySounds::*flag, float delay) {
    if (this->*flag) return false;
    this->*flag = true;
    // The delayed call can come due after this component is gone, so it captures a checked pointer
    // and tests it before touching the flag.
    const engine::Ptr<GameplaySounds> self(this);
    engine::Tween::DelayedCall(delay, [self, flag] {
        if (self) self.get()->*flag = false;
    }).SetTarget(this);
    return true;
}

// Takes a pointer to member instead of a clip because the static callers have no instance to read
// from; the field is read only after the instance has been found.
void GameplaySounds::PlayAtManager(const Clip GameplaySounds::*clip) {
    if (GameplaySounds* s = instance.get()) s->SetSound((s->*clip).get());
}

// The flag and the delay are named the same way and resolved on the instance. Unblock runs before
// the clip is read, so an unassigned clip starts the block as well.
void GameplaySounds::PlayBlockedAtManager(const Clip GameplaySounds::*clip, bool GameplaySounds::*flag,
                                          float GameplaySounds::*delay) {
    if (GameplaySounds* s = instance.get(); s && s->Unblock(flag, s->*delay)) s->SetSound((s->*clip).get());
}

// Tests the block before picking a clip, so a refused step costs neither a pick nor a position
// lookup. The sound is placed where the player is at the moment of the call.
void GameplaySounds::StickmanStep() {
    GameplaySounds* s = instance.get();
    if (!s || !s->Unblock(&GameplaySounds::isListenStickmanStep, s->delayStickmanStep)) return;
    s->SetSound(PickByClock(s->stickmanStep), PlayerController::Position(), s->volumeStickmanStep);
}

// Has no block, so each call is passed on, even several in one frame.
void GameplaySounds::OnHittingGround(engine::Vector3 position) {
    if (GameplaySounds* s = instance.get()) s->SetSound(PickByClock(s->hittingGround), position, s->volumeHitGround);
}

// One flag covers all positions: when several pieces fall within the delay, the first one plays at
// its own position and the rest are dropped.
void GameplaySounds::OnFallingGround(engine::Vector3 position) {
    GameplaySounds* s = instance.get();
    if (!s || !s->Unblock(&GameplaySounds::isListenFallingGround, s->delayFallingGround)) return;
    s->SetSound(PickByClock(s->fallingGround), position, s->volumeFallingGround);
}

// Of the handlers from here down, those using PlayAtManager pass each request on, while those
// using PlayBlockedAtManager have a flag and delay of their own, so a gem pickup never holds back
// a money pickup.
void GameplaySounds::OnHittingChest() { PlayAtManager(&GameplaySounds::hittingChest); }
void GameplaySounds::OnHittingBox() { PlayAtManager(&GameplaySounds::hittingBox); }
void GameplaySounds::OnGettingNewWeapon() { PlayAtManager(&GameplaySounds::gettingNewWeapon); }
void GameplaySounds::OnOpenIdleIncome() { PlayAtManager(&GameplaySounds::idleIncomeOpen); }
void GameplaySounds::OnIdleTakeOil() {
    PlayBlockedAtManager(&GameplaySounds::idleIncomeTakeOil, &GameplaySounds::isListenIdleTakeOil,
                         &GameplaySounds::delayIdleTakeOil);
}
void GameplaySounds::OnGettingGems() {
    PlayBlockedAtManager(&GameplaySounds::gettingGems, &GameplaySounds::isListenGetGems, &GameplaySounds::delayGetGem);
}
void GameplaySounds::OnInstallationPump() { PlayAtManager(&GameplaySounds::installationPump); }
void GameplaySounds::OnOilPoolEmpty() { PlayAtManager(&GameplaySounds::oilPoolEmpty); }
void GameplaySounds::OnChestItemFalling() { PlayAtManager(&GameplaySounds::chestItemFalling); }
void GameplaySounds::OnChestItemTakeUp() { PlayAtManager(&GameplaySounds::chestItemTakeUp); }
void GameplaySounds::OnMoneyFalling() {
    PlayBlockedAtManager(&GameplaySounds::moneyFalling, &GameplaySounds::isListenMoneyFalling,
                         &GameplaySounds::delayMoneyFalling);
}
void GameplaySounds::OnMoneyTakeUp() {
    PlayBlockedAtManager(&GameplaySounds::moneyTakeUp, &GameplaySounds::isListenGetMoney, &GameplaySounds::delayGetMoney);
}
void GameplaySounds::OnGemSelling() {
    PlayBlockedAtManager(&GameplaySounds::gemSelling, &GameplaySounds::isListenSellGems, &GameplaySounds::delaySellGem);
}
void GameplaySounds::OnOilSelling() {
    PlayBlockedAtManager(&GameplaySounds::oilSelling, &GameplaySounds::isListenSellOil, &GameplaySounds::delaySellOil);
}
