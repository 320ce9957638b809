#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "shell/SoundManager.h"

// Short sounds of the world: steps, pick hits, falling ground, gems, money, selling, pumps, chests.
// Sounds that may be asked for many times a second play at most once per their delay.
class GameplaySounds : public SoundManager {
public:
    static inline engine::Ptr<GameplaySounds> instance;

    using Clip = engine::Ptr<engine::AudioClip>;
    using Clips = std::vector<Clip>;

    Clips stickmanStep;
    ClipSettings volumeStickmanStep;
    float delayStickmanStep = 0.2f;
    Clips hittingGround;
    ClipSettings volumeHitGround;
    Clips fallingGround;
    ClipSettings volumeFallingGround;
    float delayFallingGround = 0.1f;
    Clip hittingChest;
    Clip hittingBox;
    Clip gettingNewWeapon;
    Clip idleIncomeOpen;
    Clip idleIncomeTakeOil;
    float delayIdleTakeOil = 0.2f;
    Clip gettingGems;
    float delayGetGem = 0.1f;
    Clip installationPump;
    Clip oilPoolEmpty;
    Clip chestItemFalling;
    Clip chestItemTakeUp;
    Clip moneyFalling;
    float delayMoneyFalling = 0.1f;
    Clip moneyTakeUp;
    float delayGetMoney = 0.1f;
    Clip gemSelling;
    float delaySellGem = 0.1f;
    Clip oilSelling;
    float delaySellOil = 0.1f;

    // True while the sound is blocked.
    bool isListenStickmanStep = false;
    bool isListenFallingGround = false;
    bool isListenIdleTakeOil = false;
    bool isListenGetGems = false;
    bool isListenMoneyFalling = false;
    bool isListenGetMoney = false;
    bool isListenSellGems = false;
    bool isListenSellOil = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void StickmanStep();
    static void OnHittingGround(engine::Vector3 position);
    static void OnFallingGround(engine::Vector3 position);
    static void OnHittingChest();
    static void OnHittingBox();
    static void OnGettingNewWeapon();
    static void OnOpenIdleIncome();
    static void OnIdleTakeOil();
    static void OnGettingGems();
    static void OnInstallationPump();
    static void OnOilPoolEmpty();
    static void OnChestItemFalling();
    static void OnChestItemTakeUp();
    static void OnMoneyFalling();
    static void OnMoneyTakeUp();
    static void OnGemSelling();
    static void OnOilSelling();

private:
    // Plays unless blocked; a play blocks the sound for `delay` seconds of real time.
    bool Unblock(bool GameplaySounds::*flag, float delay);
    static void PlayAtManager(const Clip GameplaySounds::*clip);
    static void PlayBlockedAtManager(const Clip GameplaySounds::*clip, bool GameplaySounds::*flag,
                                     float GameplaySounds::*delay);
};
