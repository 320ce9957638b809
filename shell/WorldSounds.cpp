/*
 * Runs the looping world sounds, each on its own source that is made once and then switched on and
 * off through its game object. Start makes the sources if sound is on and brings up the ambience,
 * honouring a base or mine request that arrived earlier in isBaseSound. Static handlers reach the
 * manager through Instance or Ready, then fade volumes with tweens. Each fading source has its own
 * tween handle, which FadeTo kills before starting a new fade.
 */
#include "shell/WorldSounds.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tween.h"
#include "game/ABSettings.h"
#include "game/GameController.h"
#include "game/SaveDataManager.h"

ISLE_TYPE(WorldSounds) {
    type.Base<SoundManager>()
        .Field("idleIncome", &WorldSounds::idleIncome)
        .Field("environmentBase", &WorldSounds::environmentBase)
        .Field("environmentMine", &WorldSounds::environmentMine)
        .Field("enterTeleportToSecret", &WorldSounds::enterTeleportToSecret)
        .Field("swimBoard", &WorldSounds::swimBoard)
        .Field("stairEnter", &WorldSounds::stairEnter)
        .Field("liftEnter", &WorldSounds::liftEnter)
        .Field("oilTakeUp", &WorldSounds::oilTakeUp);
}

namespace {
constexpr float kAmbienceFade = 0.5f;
// Seconds a loop takes from silence to full volume and back.
constexpr float kLoopFade = 0.5f;
}  // namespace

WorldSounds* WorldSounds::Instance() {
    if (!instance) {
        engine::World* world = engine::World::Current();
        if (world) instance = world->FindObjectOfType<WorldSounds>();
    }
    return instance.get();
}

// Handlers that use Ready drop their call while sound is off or the sources are not made yet;
// nothing is stored for later.
WorldSounds* WorldSounds::Ready() {
    WorldSounds* w = Instance();
    return w && w->sourcesMade && IsListenSound ? w : nullptr;
}

void WorldSounds::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// A loop without a clip still gets a source, so callers can handle it like the others. The object
// is returned switched off, and a handler turns it on.
WorldSounds::Source WorldSounds::MakeLoop(const char* name, engine::AudioClip* clip) {
    engine::AudioSource* s = SpawnSoundObject();
    s->clip = clip;
    s->loop = true;
    s->gameObject()->SetName(std::string(name) + " " + (clip ? clip->name() : std::string("(no clip)")));
    if (clip)
        s->Play();
    else
        engine::Log::Warning(std::string("WorldSounds: no clip for ") + name + "; it stays silent");
    s->gameObject()->SetActive(false);
    return Source(s);
}

engine::AudioClip* WorldSounds::BaseClip() const {
    if (environmentBase.empty()) return nullptr;
    const int n = static_cast<int>(environmentBase.size());
    const int saved = SaveDataManager::IsFirstGameStarted() ? SaveDataManager::GetSaveGameData().indexLevel : 0;
    // Wraps the level index into the list, also for negative values, since % keeps the sign of the
    // left side. With 3 clips, level 4 gives 1, and -1 gives (-1 + 3) % 3 = 2.
    return environmentBase[static_cast<size_t>(((saved % n) + n) % n)].get();
}

void WorldSounds::Start() {
    IsListenSound = ABSettings::IsSound();
    instance = this;
    // Set before the sound check, so that OnChangeSoundValue can make the sources later if the
    // game started with sound off.
    started = true;
    if (!IsListenSound) return;
    MakeSources();
    // Must follow MakeSources: with sourcesMade still false, OnPlayerBase and OnPlayerMine would
    // only record the request again.
    BringUpAmbience(isBaseSound == 1, isBaseSound == 2);
    isBaseSound = 0;
}

void WorldSounds::MakeSources() {
    sourceIdleIncome = MakeLoop("sourceIdleIncome", idleIncome.get());
    sourceBase = MakeLoop("sourceBase", BaseClip());
    sourceMine = MakeLoop("sourceMine", environmentMine.get());
    sourceLift = MakeLoop("sourceLift", liftEnter.get());
    sourceStair = MakeLoop("sourceStair", stairEnter.get());
    sourceOil = MakeLoop("sourceOil", oilTakeUp.get());
    sourceSwim = MakeLoop("sourceSwim", swimBoard.get());
    // These loops start silent so that the first LoopOn fades in from 0.
    for (const Source* s : {&sourceLift, &sourceStair, &sourceOil, &sourceSwim}) (*s)->volume = 0.0f;
    sourcesMade = true;
}

// An explicit preference wins over the game type: with preferMine set and type Base, the mine
// ambience comes up. A type that is neither base nor mine, with no preference, starts nothing.
void WorldSounds::BringUpAmbience(bool preferBase, bool preferMine) {
    const ::GameType type = GameController::GameType();
    if (preferBase || (!preferMine && type == ::GameType::Base)) {
        OnPlayerBase();
        Watch(sourceBase);
    } else if (preferMine || type == ::GameType::Mine) {
        OnPlayerMine();
        Watch(sourceMine);
    }
}

// Stops the previous routine first, so one source is watched at a time.
void WorldSounds::Watch(const Source& source) {
    StopCoroutine(watch);
    watch = StartCoroutine(KeepPlaying(source));
}

// Restarts the source if it stopped while it should be heard, and ends when the source is gone.
// The source is taken by value because the routine outlives the caller's reference.
engine::Routine WorldSounds::KeepPlaying(Source source) {
    for (;;) {
        co_await engine::NextFrame{};
        if (!source) co_return;
        // A switched-off source stays silent; it resumes once the ambience switch turns it on again.
        if (IsListenSound && source->isActiveAndEnabled() && source->clip && !source->isPlaying()) source->Play();
    }
}

engine::TweenHandle WorldSounds::FadeTo(const Source& source, engine::TweenHandle& running, float volume,
                                        float duration) {
    // Two live fades on one source would both write its volume, so the old one goes first.
    running.Kill();
    if (!source) return running = {};
    // The tween callbacks run after this call returns, so they hold their own copy and check it
    // each time.
    const Source s = source;
    running = engine::Tween::To<float>([s] { return s ? s->volume : 0.0f; },
                                       [s](float v) {
                                           if (s) s->volume = v;
                                       },
                                       volume, duration)
                  .SetTarget(source.get());
    return running;
}

void WorldSounds::OnPlayerBase() {
    WorldSounds* w = Instance();
    if (!w || !w->sourcesMade) {
        isBaseSound = 1;
        return;
    }
    if (!IsListenSound) return;
    if (w->sourceBase) w->sourceBase->gameObject()->SetActive(true);
    FadeTo(w->sourceBase, w->fadeBase, 1.0f, kAmbienceFade);
    const Source mine = w->sourceMine;
    // The mine object is switched off only when its fade ends; doing it now would cut the sound.
    FadeTo(mine, w->fadeMine, 0.0f, kAmbienceFade).OnComplete([mine] {
        if (mine) mine->gameObject()->SetActive(false);
    });
}

void WorldSounds::OnPlayerMine() {
    WorldSounds* w = instance.get();
    if (!w || !w->sourcesMade) {
        isBaseSound = 2;
        return;
    }
    if (!IsListenSound) return;
    const Source base = w->sourceBase;
    FadeTo(base, w->fadeBase, 0.0f, kAmbienceFade).OnComplete([base] {
        if (base) base->gameObject()->SetActive(false);
    });
    if (w->sourceMine) w->sourceMine->gameObject()->SetActive(true);
    FadeTo(w->sourceMine, w->fadeMine, 1.0f, kAmbienceFade);
}

// Does not set IsListenSound itself. It must already be true when turning on, or the ambience
// handlers return early, and false when turning off, or KeepPlaying restarts the watched source on
// the next frame.
void WorldSounds::OnChangeSoundValue(bool value) {
    WorldSounds* w = Instance();
    if (!w) return;
    if (value) {
        // Before its start the manager brings the ambience up itself.
        if (!w->started) return;
        // Sources are made at start only while sound is on; turning it on later makes them now.
        if (!w->sourcesMade) w->MakeSources();
        w->BringUpAmbience(false, false);
        return;
    }
    for (const Source* s : {&w->sourceIdleIncome, &w->sourceBase, &w->sourceMine, &w->sourceLift, &w->sourceStair,
                            &w->sourceOil, &w->sourceSwim})
        if (*s) (*s)->Stop();
}

void WorldSounds::LoopOn(const Source& source, engine::TweenHandle& running) {
    running.Kill();
    if (!source) return;
    source->gameObject()->SetActive(true);
    // The time shrinks with the distance left, so the fade speed stays the same after an
    // interruption: from volume 0.4 it takes 0.6 * 0.5 = 0.3 seconds.
    FadeTo(source, running, 1.0f, (1.0f - source->volume) * kLoopFade);
}

void WorldSounds::LoopOff(const Source& source, engine::TweenHandle& running) {
    running.Kill();
    if (!source) return;
    const Source s = source;
    // The mirror of LoopOn: from volume 0.6 the fade takes 0.3 seconds, and the object goes off at
    // its end.
    FadeTo(source, running, 0.0f, source->volume * kLoopFade).OnComplete([s] {
        if (s) s->gameObject()->SetActive(false);
    });
}

void WorldSounds::StairEnter() {
    if (WorldSounds* w = Ready()) LoopOn(w->sourceStair, w->stairVolume);
}
void WorldSounds::StairExit() {
    if (WorldSounds* w = Ready()) LoopOff(w->sourceStair, w->stairVolume);
}
void WorldSounds::LiftEnter() {
    if (WorldSounds* w = Ready()) LoopOn(w->sourceLift, w->liftVolume);
}
void WorldSounds::LiftExit() {
    if (WorldSounds* w = Ready()) LoopOff(w->sourceLift, w->liftVolume);
}
void WorldSounds::OnStartOilTakeUp() {
    if (WorldSounds* w = Ready()) LoopOn(w->sourceOil, w->fadeOil);
}
void WorldSounds::OnExitOilTakeUp() {
    if (WorldSounds* w = Ready()) LoopOff(w->sourceOil, w->fadeOil);
}

void WorldSounds::OnSwimBoard(float timeToFade) {
    WorldSounds* w = Ready();
    if (!w) return;
    LoopOn(w->sourceSwim, w->fadeSwimBoard);
    const engine::Ptr<WorldSounds> self(w);
    // Starts the fade-out early enough to be silent at timeToFade: for 4 seconds it begins at 3.5
    // and lasts 0.5 from full volume. The manager may be gone or sound switched off by then, so
    // both are checked again.
    engine::Tween::DelayedCall(timeToFade - kLoopFade, [self] {
        if (!self || !IsListenSound || !self->sourceSwim) return;
        FadeTo(self->sourceSwim, self->fadeSwimBoard, 0.0f, self->sourceSwim->volume * kLoopFade);
    }).SetTarget(w);
}

void WorldSounds::OnEnterTeleport() {
    if (WorldSounds* w = Instance()) w->SetSound(w->enterTeleportToSecret.get());
}

// The idle-income loop is switched without a fade; its loudness comes from SetVolumeIdleIncome.
void WorldSounds::OnIdleIncomeEnter() {
    if (WorldSounds* w = Ready(); w && w->sourceIdleIncome) w->sourceIdleIncome->gameObject()->SetActive(true);
}
void WorldSounds::InIdleIncomeExit() {
    if (WorldSounds* w = Ready(); w && w->sourceIdleIncome) w->sourceIdleIncome->gameObject()->SetActive(false);
}
void WorldSounds::SetVolumeIdleIncome(float value) {
    if (WorldSounds* w = Ready(); w && w->sourceIdleIncome) w->sourceIdleIncome->volume = value;
}
