/*
 * Keeps a list of running boosters and ticks them each frame. A start request first tries to
 * extend a running booster of the kind and otherwise takes the template from BoosterSettings,
 * initializes it and lists it. An ending booster queues itself through its callback and leaves the
 * list after the tick. The list holds raw pointers into the settings object, so TemplatesAlive has
 * to be checked before they are followed. Times left are saved on pause and quit, and restored
 * after Start.
 */
#include "progression/BoosterController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Waits.h"
#include "engine/store/PlayerPrefs.h"
#include "game/ABSettings.h"
#include "game/FeedbackServices.h"
#include "progression/BoosterSettings.h"

ISLE_TYPE(BoosterController) {
    type.Base<engine::Behaviour>().Field("speed", &BoosterController::speed).Field("power", &BoosterController::power);
}

void BoosterController::AddNewBooster(BoosterType type) {
    BoosterController* c = Instance();
    if (!c) {
        engine::Log::Warning("BoosterController: no booster controller in the scene; booster not started");
        return;
    }
    if (c->ExtendRunning(type)) return;
    Booster* booster = BoosterSettings::GetBooster(type);
    if (!booster) {
        engine::Log::Warning("BoosterController: no booster settings in the scene; booster not started");
        return;
    }
    // Nothing is written to the store at the start.
    c->StartBooster(type, *booster);
}

void BoosterController::InitBoosters(BoosterType type) {
    if (ExtendRunning(type)) return;
    Booster* booster = BoosterSettings::GetBooster(type);
    if (!booster) return;
    if (booster->Name.empty()) return;
    const float saved = engine::PlayerPrefs::GetFloat(booster->Name, 0.0f);
    // Infinity would pass the check below and never run down, and NaN would pass it too, since its
    // comparisons are false.
    if (!std::isfinite(saved)) {
        engine::Log::Warning("BoosterController: saved time of " + booster->Name + " is not a number; not restored");
        return;
    }
    if (saved <= 0) return;
    StartBooster(type, *booster);
    // Has to come after StartBooster, whose Initialize sets the timer to the default time.
    booster->Timer = saved;
}

// Gives null for no match and also for several, so a caller extends a booster only when the choice
// is unambiguous.
Booster* BoosterController::RunningOfType(BoosterType type) const {
    Booster* found = nullptr;
    int count = 0;
    for (Booster* b : boosters)
        if (b->Type == type) {
            found = b;
            ++count;
        }
    return count == 1 ? found : nullptr;
}

// Adds the default time to what is left: 20 seconds left and a default of 30 give 50, saved at
// once. Returns false when the caller should start the booster instead.
bool BoosterController::ExtendRunning(BoosterType type) {
    if (!TemplatesAlive()) return false;
    Booster* running = RunningOfType(type);
    const Booster* booster = BoosterSettings::GetBooster(type);
    if (!running || !booster) return false;
    // No particles restart and no UI call.
    running->Timer += booster->DefaultTime;
    running->SaveTimer();
    return true;
}

void BoosterController::StartBooster(BoosterType type, Booster& booster) {
    // The owner is recorded when the list is empty, so settings refers to the object whose
    // templates are about to be listed.
    if (!TemplatesAlive() || boosters.empty()) settings = BoosterSettings::Instance();
    switch (type) {
        case BoosterType::Power: booster.Initialize(power); break;
        case BoosterType::Speed: booster.Initialize(speed); break;
        default: booster.Initialize({}); break;
    }
    engine::Ptr<BoosterController> self(this);
    Booster* queued = &booster;
    // Only queues the booster, because this runs inside its Update while the list is being walked.
    booster.OnDestroyBonus = [self, queued] {
        if (self) self->removeItems.push_back(queued);
    };
    boosters.push_back(&booster);
}

// With an empty list there is nothing that could dangle. Otherwise a null settings means the
// listed pointers lead to destroyed templates, so both lists are cleared without following them.
bool BoosterController::TemplatesAlive() {
    if (boosters.empty() || settings) return true;
    engine::Log::Warning("BoosterController: the booster settings are gone; running boosters dropped");
    boosters.clear();
    removeItems.clear();
    return false;
}

void BoosterController::Start() {
    if (ABSettings::IsNewPotionLogic()) StartCoroutine(RestoreSaved());
}

engine::Routine BoosterController::RestoreSaved() {
    co_await engine::WaitForSeconds{2.0f};
    for (BoosterType type : {BoosterType::Power, BoosterType::Speed, BoosterType::DoubleGem}) InitBoosters(type);
}

void BoosterController::Update() {
    // Returning before the tick freezes every timer while the video shows.
    if (ABSettings::IsBoosterTimeStopOnAd() && Feedback<RewardedVideos>::Get().Showing()) return;
    if (!TemplatesAlive()) return;
    const float dt = engine::Time::deltaTime();
    // Boosters that end are only queued, so the list is not changed while it is walked.
    for (Booster* b : std::vector<Booster*>(boosters)) b->Update(dt);
    // The queue is emptied after use, so a booster started again later is not removed by an old
    // entry.
    for (Booster* b : removeItems) std::erase(boosters, b);
    removeItems.clear();
}

void BoosterController::SaveRunning() const {
    for (const Booster* b : boosters) b->SaveTimer();
}

void BoosterController::OnApplicationPause(bool paused) {
    // Without settings the list is empty or its pointers are dead, so nothing is saved.
    if (paused && settings) SaveRunning();
}

void BoosterController::OnApplicationQuit() {
    if (settings) SaveRunning();
}

void BoosterController::OnDestroy() {
    // The double-gem effect ends with the island like the others; its time left stays saved.
    IsDoubleGemBooster = false;
    Singleton::OnDestroy();
}

namespace {

// The boosters' side of the bonuses the digging asks for.
class BoosterControllerBonuses final : public BoosterBonuses {
public:
    // The plain count of 1 applies when the effect is off or the settings are gone.
    int GemCount() const override {
        if (!BoosterController::IsDoubleGemBooster) return 1;
        const DoubleGem* booster = BoosterSettings::DoubleGem();
        return booster ? booster->addative : 1;
    }
};

BoosterControllerBonuses bonuses;
// The comma expression runs Fill during static initialization and yields true for the variable.
// The bonuses object is defined above it, so it is constructed first.
[[maybe_unused]] const bool filled = (Feedback<BoosterBonuses>::Fill(bonuses), true);

}  // namespace
