#pragma once
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "shell/SoundManager.h"

// Looping sounds that fade in and out: base and mine ambience, lift, stairs, oil pumping, the boat,
// the idle-income tower.
class WorldSounds : public SoundManager {
public:
    // An ambience switch asked for before the manager had made its sources: 0 none, 1 base, 2 mine.
    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline int isBaseSound = 0;

    using Clip = engine::Ptr<engine::AudioClip>;
    Clip idleIncome;
    std::vector<Clip> environmentBase;  // per island
    Clip environmentMine;
    Clip enterTeleportToSecret;
    Clip swimBoard;
    Clip stairEnter;
    Clip liftEnter;
    Clip oilTakeUp;

    using Source = engine::Ptr<engine::AudioSource>;
    Source sourceIdleIncome, sourceBase, sourceMine, sourceLift, sourceStair, sourceOil, sourceSwim;
    engine::TweenHandle stairVolume, liftVolume, fadeOil, fadeSwimBoard, fadeBase, fadeMine;

    void Start() override;
    void OnDestroy() override;

    // The scene's manager, looked up when not cached.
    static WorldSounds* Instance();

    static void OnPlayerBase();
    static void OnPlayerMine();
    static void OnChangeSoundValue(bool value);
    static void OnStartOilTakeUp();
    static void OnExitOilTakeUp();
    static void StairEnter();
    static void StairExit();
    static void LiftEnter();
    static void LiftExit();
    static void OnEnterTeleport();
    static void OnSwimBoard(float timeToFade);
    static void OnIdleIncomeEnter();
    static void InIdleIncomeExit();
    static void SetVolumeIdleIncome(float value);

private:
    static inline engine::Ptr<WorldSounds> instance;

    bool started = false;
    bool sourcesMade = false;
    engine::Coroutine watch;

    // The started manager with sound on, else null.
    static WorldSounds* Ready();
    void MakeSources();
    Source MakeLoop(const char* name, engine::AudioClip* clip);
    engine::AudioClip* BaseClip() const;
    void BringUpAmbience(bool preferBase, bool preferMine);
    void Watch(const Source& source);
    engine::Routine KeepPlaying(Source source);

    static engine::TweenHandle FadeTo(const Source& source, engine::TweenHandle& running, float volume, float duration);
    static void LoopOn(const Source& source, engine::TweenHandle& running);
    static void LoopOff(const Source& source, engine::TweenHandle& running);
};
