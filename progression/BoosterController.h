#pragma once
#include <vector>

#include "engine/routines/Routine.h"
#include "progression/Booster.h"
#include "toolkit/Singleton.h"

class BoosterSettings;

// Runs the started boosters: counts them down, ends them, saves and restores their time left.
class BoosterController : public Singleton<BoosterController> {
public:
    Booster::Particles speed, power;
    // The running boosters in start order: templates of `settings` below.
    std::vector<Booster*> boosters;
    std::vector<Booster*> removeItems;
    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline bool IsDoubleGemBooster = false;

    // Starts a booster of the kind, or extends the running one.
    static void AddNewBooster(BoosterType type);
    // Restores one kind from its saved time left.
    void InitBoosters(BoosterType type);

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // The running booster of the kind when exactly one runs.
    Booster* RunningOfType(BoosterType type) const;
    bool ExtendRunning(BoosterType type);
    void StartBooster(BoosterType type, Booster& booster);
    // False, with the list dropped, once the settings that own the running templates are gone.
    bool TemplatesAlive();
    void SaveRunning() const;
    engine::Routine RestoreSaved();

    engine::Ptr<BoosterSettings> settings;
};
