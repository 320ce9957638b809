/*
 * Sends analytics milestones from one endless routine, which asks Next for the coming threshold,
 * waits in real time, checks the played time again and sends.
 */
#include "game/PlayTimeEvents.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/routines/RoutineScheduler.h"
#include "game/FeedbackServices.h"
#include "game/GameController.h"
#include "game/SaveDataManager.h"

PlayTimeEvents::Milestone PlayTimeEvents::Next(double t) {
    if (t / 60.0 < 30.0) return {1800.0, "time_played_30min", "time_played_min", 30};
    if (t / 3600.0 < 1.0) return {3600.0, "time_played_1h", "time_played_hour", 1};
    const int n = static_cast<int>(t / 3600.0);
    // Always the next odd hour: 2.5 hours played gives n = 2 and h = 3, and exactly 3 hours gives
    // h = 5.
    const int h = (n % 2 == 1) ? n + 2 : n + 1;
    return {h * 3600.0, "time_played_" + std::to_string(h) + "h", "time_played_hour", h};
}

double PlayTimeEvents::PlayedNow() {
    const GameController* c = GameController::Instance();
    return c ? c->PlayedSecondsNow() : SaveDataManager::AllPlayTime();
}

void PlayTimeEvents::StartOnce() {
    engine::World* world = engine::World::Current();
    // The system's presence in the world marks the chain as started.
    if (!world || world->GetSystem<PlayTimeEvents>()) return;
    world->AddSystem<PlayTimeEvents>();
    world->routines().StartShared(Chain());
}

engine::Routine PlayTimeEvents::Chain() {
    double sentUpTo = 0;
    for (;;) {
        // A milestone may be sent up to half a second early. At 1799.6 played seconds Next would
        // return 1800 again, but sentUpTo moves it on to 3600.
        const Milestone next = Next(std::max(PlayedNow(), sentUpTo));
        const double wait = next.atSeconds - PlayedNow();
        if (wait > 0) co_await engine::WaitForSecondsRealtime{static_cast<float>(wait)};
        // Less may have been played than waited (a scene change in between): wait the rest.
        if (PlayedNow() + 0.5 < next.atSeconds) continue;
        Feedback<AnalyticsEvents>::Get().Custom(next.customEvent);
        Feedback<AnalyticsEvents>::Get().Progress(ProgressStatus::Undefined, next.progressEvent, next.value);
        sentUpTo = next.atSeconds;
    }
}
