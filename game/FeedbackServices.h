#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/math/Vector3.h"
#include "game/GameType.h"
#include "game/TypeQuest.h"

namespace engine {
class Button;
class GameObject;
class Object;
}

// What the game, the economy and the progression tell the folders after them: sounds, haptic pulses,
// analytics events and tallies, rewarded videos, daily-quest deeds, skin and booster bonuses, the
// economy's effects, the sky and the cross-promotion. Each is a small interface declared here and
// filled by its owner (the shell; the progression for deeds, skins and boosters; the economy for its
// effects) from a static initialiser in the owner's source, so a call made before the owner's
// component wakes reaches the owner just as a direct call did. Unfilled, a service does nothing: no
// sound, no pulse, no event, no video (the callback is never called), a tally of 0, no cohort, no
// skin bonus and a gem that counts once.

// The holder of one service: the owner's implementation, or the interface's own do-nothing one.
template <class I>
class Feedback {
public:
    static I& Get() { return *filled; }
    // For the owner's static initialiser; the owner outlives every call.
    static void Fill(I& owner) { filled = &owner; }

private:
    static inline I none;
    static inline I* filled = &none;
};

// Sounds played at the sound managers (world, gameplay and UI).
enum class SoundCue {
    StickmanStep, HittingChest, HittingBox, OpenIdleIncome, IdleTakeOil, GettingGems, ChestItemFalling,
    ChestItemTakeUp, ClickDefaultButton, ClickUseTeleport, ClickBustersButton, LevelComplete, LiftEnter,
    LiftExit, StairEnter, StairExit, PlayerBase, PlayerMine, IdleIncomeEnter, IdleIncomeExit,
};
// Sounds played where something happened.
enum class SoundCueAt { HittingGround, FallingGround };

class SoundCues {
public:
    virtual ~SoundCues() = default;
    virtual void Play(SoundCue) {}
    virtual void PlayAt(SoundCueAt, engine::Vector3) {}
    // The idle-income tower's hum, 0..1 by the player's distance.
    virtual void SetIdleIncomeVolume(float) {}
};

class HapticPulses {
public:
    virtual ~HapticPulses() = default;
    // Frequent events.
    virtual void Light() {}
    // Purchases, booster changes.
    virtual void Medium() {}
    // The player's vibration switch (kept in the character's save).
    virtual bool Enabled() const { return false; }
    virtual void SetEnabled(bool) {}
};

enum class ProgressStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

// Analytics events to the publisher SDK, the per-island tallies and the home-stone uses of the run.
class AnalyticsEvents {
public:
    virtual ~AnalyticsEvents() = default;
    virtual std::optional<std::string> Cohort() const { return std::nullopt; }
    virtual void Custom(const std::string&) {}
    virtual void Design(const std::string&) {}
    virtual void Progress(ProgressStatus, const std::string&, std::optional<int> = std::nullopt) {}
    // The tally under a key grows by the amount; Tally reads it; SetTally overwrites it.
    virtual void AddTally(const std::string&, float) {}
    virtual float Tally(const std::string&) const { return 0; }
    virtual void SetTally(const std::string&, float) {}
    virtual void CountHomeStoneUse() {}
    virtual int HomeStoneUses() const { return 0; }
};

class RewardedVideos {
public:
    using Callback = std::function<void(bool completed)>;
    virtual ~RewardedVideos() = default;
    // False at once, and the callback never called, when no video is shown; otherwise the callback
    // comes once when the video closes. With an offer button, its attention animation runs exactly
    // when a video is shown.
    virtual bool Show(engine::Button*, Callback) { return false; }
    // Whether a video is on screen.
    virtual bool Showing() const { return false; }
};

// The three daily-quest slots.
enum class QuestSlot { Simple, Medium, Heavy };

class QuestDeeds {
public:
    virtual ~QuestDeeds() = default;
    // The slot's current quest advances by the amount when it is of that kind.
    virtual void Advance(QuestSlot, TypeQuest, float) {}
};

// One call for a deed: the slot's current quest of that kind advances.
inline void TellQuestDeed(QuestSlot slot, TypeQuest kind, float amount = 1) {
    Feedback<QuestDeeds>::Get().Advance(slot, kind, amount);
}

// The buffs a skin gives: by the whole outfit (a kit) or by its single parts.
enum class SkinBuff { SpeedMovement, PowerDig, MoreGems, CapacityBag, CountIncomeOil, CountIncomeMine, CountIncomeIdle };

class SkinBonuses {
public:
    virtual ~SkinBonuses() = default;
    // The share the buff adds; 0 for a buff the outfit or the parts do not give.
    virtual float Outfit(SkinBuff) const { return 0; }
    virtual float Part(SkinBuff) const { return 0; }
    // Loads the worn skins; `bagChanged` runs whenever the bag bonus changes, while `owner` lives.
    virtual void Init(const engine::Object*, std::function<void()>) {}
    // Tells the bag's listeners; false when there are no skins to tell.
    virtual bool UpdateBag() { return false; }
    // `give` and `takeBack` run when the pumps' skin bonus is given and taken back, while `owner` lives.
    virtual void ListenPumpBonus(const engine::Object*, std::function<void()>, std::function<void()>) {}
};

// The island's sky and cross-promotion, which the shell owns.
class IslandShell {
public:
    virtual ~IslandShell() = default;
    // The sky object goes to its anchor on the base or in the mine.
    virtual void PlaceSky(engine::GameObject&, GameType) {}
    // The cross-promotion starts waiting for its moment to show.
    virtual void StartCrossPromo() {}
};

// The economy's effects that the island flow and the digging set off.
class EconomyEffects {
public:
    virtual ~EconomyEffects() = default;
    // Gems fly from the dug ground to the counter.
    virtual void SpawnGemParticles(int, int) {}
    // The oil tank's look follows its upgrade level.
    virtual void ScaleBalonToUpgrade() {}
    // Sale money still on its way is paid in now (before a save).
    virtual void PayFlyingMoney() {}
    // The idle tower's income doubles (a watched video).
    virtual void DoubleIdleIncome() {}
};

class BoosterBonuses {
public:
    virtual ~BoosterBonuses() = default;
    // What one dug gem counts: 1, or the double-gem booster's count while it runs.
    virtual int GemCount() const { return 1; }
};
