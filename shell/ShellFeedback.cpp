// The shell's side of the feedback services: sounds, haptic pulses, analytics, rewarded videos, the sky
// and the cross-promotion.
#include <array>

#include "game/Constants.h"
#include "game/FeedbackServices.h"
#include "engine/core/GameObject.h"
#include "shell/AdController.h"
#include "shell/CrossPromoManager.h"
#include "shell/DataForAnalytics.h"
#include "shell/GameplaySounds.h"
#include "shell/Haptics.h"
#include "shell/PublisherSdk.h"
#include "shell/SkyPositioner.h"
#include "shell/UISounds.h"
#include "shell/WorldSounds.h"

namespace {

using Play = void (*)();
// In the order of SoundCue.
constexpr std::array<Play, 20> kCues = {
    &GameplaySounds::StickmanStep,       &GameplaySounds::OnHittingChest,
    &GameplaySounds::OnHittingBox,       &GameplaySounds::OnOpenIdleIncome,
    &GameplaySounds::OnIdleTakeOil,      &GameplaySounds::OnGettingGems,
    &GameplaySounds::OnChestItemFalling, &GameplaySounds::OnChestItemTakeUp,
    &UISounds::OnClickDefaultButton,     &UISounds::OnClickUseTeleport,
    &UISounds::OnClickBustersButton,     &UISounds::OnLevelComplete,
    &WorldSounds::LiftEnter,             &WorldSounds::LiftExit,
    &WorldSounds::StairEnter,            &WorldSounds::StairExit,
    &WorldSounds::OnPlayerBase,          &WorldSounds::OnPlayerMine,
    &WorldSounds::OnIdleIncomeEnter,     &WorldSounds::InIdleIncomeExit,
};
// Ties the length of the table to the enum: IdleIncomeExit has to be 19 for 20 entries, so a cue
// inserted before it stops the build. The check does not see swapped entries, a cue added after
// IdleIncomeExit, or a missing initialiser, which std::array fills with null.
static_assert(kCues.size() == static_cast<std::size_t>(SoundCue::IdleIncomeExit) + 1);

// Turns cue values into calls of the static sound functions. It holds no state of its own, so one
// instance is enough.
class ShellSounds final : public SoundCues {
public:
    // The number of the cue is the index into kCues. at() throws std::out_of_range for a value
    // beyond the table, where plain indexing would call through a stray pointer.
    void Play(SoundCue cue) override { kCues.at(static_cast<std::size_t>(cue))(); }
    void PlayAt(SoundCueAt cue, engine::Vector3 position) override {
        // A cue other than HittingGround gets the falling sound, so a new SoundCueAt value needs
        // its own branch here.
        if (cue == SoundCueAt::HittingGround)
            GameplaySounds::OnHittingGround(position);
        else
            GameplaySounds::OnFallingGround(position);
    }
    void SetIdleIncomeVolume(float value) override { WorldSounds::SetVolumeIdleIncome(value); }
};

// Pulses are passed on without a test of the switch here; Enabled only reports it. The switch is
// the static Haptics::Enable, so it outlives a scene and goes off in ProcessState::Reset.
class ShellHaptics final : public HapticPulses {
public:
    void Light() override { Haptics::VibrateHaptic(); }
    void Medium() override { Haptics::VibrateHapticMedium(); }
    bool Enabled() const override { return Haptics::Enable; }
    void SetEnabled(bool on) override { Haptics::Enable = on; }
};

// Serves two separate stores. Events go to the publisher SDK and are lost outside a world, while
// tallies are kept by key in DataForAnalytics. Home stone uses have a static counter of their own
// and not a keyed tally, and ProcessState::Reset puts it back to 0.
class ShellAnalytics final : public AnalyticsEvents {
public:
    std::optional<std::string> Cohort() const override { return PublisherSdk::GetCohort(); }
    void Custom(const std::string& name) override { PublisherSdk::SendCustomEvent(name); }
    void Design(const std::string& id) override { PublisherSdk::SendDesignEvent(id); }
    void Progress(ProgressStatus status, const std::string& progress, std::optional<int> score) override {
        PublisherSdk::SendProgressEvent(status, progress, score);
    }
    void AddTally(const std::string& key, float amount) override { DataForAnalytics::Add(key, amount); }
    float Tally(const std::string& key) const override { return DataForAnalytics::Tally(key); }
    void SetTally(const std::string& key, float value) override { DataForAnalytics::SavePrefs(key, value); }
    void CountHomeStoneUse() override { DataForAnalytics::CountUseHomeStone += 1; }
    int HomeStoneUses() const override { return DataForAnalytics::CountUseHomeStone; }
};

class ShellVideos final : public RewardedVideos {
public:
    // The callback is moved on, so from here AdController holds it; the result is AdController's
    // answer, unchanged.
    bool Show(engine::Button* offerButton, Callback callback) override {
        return AdController::ShowReward(offerButton, std::move(callback));
    }
    bool Showing() const override { return AdController::IsShowAd(); }
};

class ShellIsland final : public IslandShell {
public:
    void PlaceSky(engine::GameObject& sky, GameType type) override {
        // A sky object without a SkyPositioner stays where it is, without a warning.
        if (auto* positioner = sky.GetComponent<SkyPositioner>()) positioner->ChangePos(type);
    }
    void StartCrossPromo() override { CrossPromoManager::Initialize(); }
};

// These objects stand above `filled` because statics of one file are initialised in the order of
// their definition, and the lambda below hands them over. Static lifetime keeps them in place
// until the program ends.
ShellSounds sounds;
ShellHaptics haptics;
ShellAnalytics analytics;
ShellVideos videos;
ShellIsland island;

// Initialising this constant runs the lambda during static initialisation, so the services are
// registered without a set-up call. The value itself is not read. Statics of other files must not
// count on the services in their own initialisers, because the order between files is not fixed.
[[maybe_unused]] const bool filled = [] {
    Feedback<SoundCues>::Fill(sounds);
    Feedback<HapticPulses>::Fill(haptics);
    Feedback<AnalyticsEvents>::Fill(analytics);
    Feedback<RewardedVideos>::Fill(videos);
    Feedback<IslandShell>::Fill(island);
    return true;
}();

}  // namespace
