/*
 * Loads the level scene additively behind a progress display, then removes the loader. Start
 * records the bar's full size before Show first changes it, and Load drives Show once per frame.
 */
#include "game/AsyncLevelLoader.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/FeedbackServices.h"
#include "game/LevelSpawner.h"

ISLE_TYPE(AsyncLevelLoader) {
    type.Base<engine::Behaviour>()
        .Field("text", &AsyncLevelLoader::text)
        .Field("progress", &AsyncLevelLoader::progress)
        .Field("all", &AsyncLevelLoader::all);
}

void AsyncLevelLoader::Start() {
    if (progress) {
        defaultWidth = progress->rect().width;
        defaultRightOffset = progress->offsetMax().x;
    }
    Show(0);
    StartCoroutine(Load());
}

void AsyncLevelLoader::Show(float p) {
    if (text) text->SetPlainText(std::to_string(static_cast<int>(p * 100.0f)) + "%");
    if (progress) {
        const auto max = progress->offsetMax();
        // Moves only the right edge: width 400, offset -10 and p 0.25 give -310, leaving a quarter
        // of the bar.
        progress->SetOffsetMax({defaultRightOffset - defaultWidth * (1.0f - p), max.y});
    }
}

engine::Routine AsyncLevelLoader::Load() {
    co_await engine::WaitForSeconds{0.02f};
    const auto operation = engine::SceneManager::LoadSceneAsync(LevelSpawner::GetIndexSpawnLevel(), engine::LoadSceneMode::Additive);
    float p = 0;
    while (!operation->isDone()) {
        // The shown value grows with time, by one per second up to 0.9, and not with the
        // operation's own figure.
        if (operation->progress() < 0.9f) {
            p = std::min(0.9f, p + engine::Time::deltaTime());
            engine::Log::Info("Load async " + std::to_string(static_cast<int>(p * 100.0f)));
            Show(p);
        }
        co_await engine::NextFrame{};
    }
    // A quick load can finish with the bar still low, so the rest is played out here.
    while (p < 1.0f) {
        p = std::min(1.0f, p + engine::Time::deltaTime());
        Show(p);
        co_await engine::NextFrame{};
    }
    Show(1.0f);
    co_await engine::WaitForSeconds{1.0f};
    Feedback<IslandShell>::Get().StartCrossPromo();
    // Returning here keeps scene 0 loaded and the loader's objects active.
    if (operation->failed()) {
        engine::Log::Error("AsyncLevelLoader: the island scene failed to load; staying on the loader");
        co_return;
    }
    engine::SceneManager::UnloadSceneAsync(0);
    if (all) all->SetActive(false);
}
