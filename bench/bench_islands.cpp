// The shipped islands: loading island 1 from its file, a frame of island 1 during the demo run, and a
// frame of the largest island.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "shell/ProcessState.h"
#include "game/LiftController.h"
#include "game/PlayerController.h"
#include "game/SaveDataManager.h"

namespace {
using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

// A fresh data folder and the shipped scene list, as islemine starts.
struct Game {
    Game() {
        Log::SetEcho(false);
        ProcessState::Reset();
        folder = std::filesystem::temp_directory_path() / ("bench_islands_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Application::SetPersistentDataPath(folder.string());
        PlayerPrefs::Open(folder);
        std::string error;
        const auto build = AssetDatabase::ReadJson("scenes/build.json", error);
        int index = 0;
        if (build)
            for (const auto& path : (*build)["scenes"]) SceneManager::RegisterScene(index++, path.get<std::string>());
        scenes = index;
        world = std::make_unique<World>();
    }
    ~Game() {
        InputSystem::Get().SetScriptedJoystick({});
        world.reset();
        ProcessState::Reset();
        std::filesystem::remove_all(folder);
    }
    bool Load(int buildIndex, benchmark::State& state) {
        std::string error;
        if (SceneManager::LoadSceneNow(buildIndex, LoadSceneMode::Single, error)) return true;
        state.SkipWithError(error.c_str());
        return false;
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) world->Tick(kFrame);
    }

    std::filesystem::path folder;
    std::unique_ptr<World> world;
    int scenes = 0;
};

void BM_LoadIsland1(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        if (!game.Load(1, state)) return;
        state.PauseTiming();
        game.world->Tick(kFrame);  // Awake/Start of the loaded island count as a frame, not as the load
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadIsland1)->Unit(benchmark::kMillisecond);

// A frame of island 1 while the demo script plays (digging, the pump, the shops), frame after frame.
void BM_Island1FrameDuringDemo(benchmark::State& state) {
    std::string error;
    auto script = ScriptedInput::LoadFile(AssetDatabase::ContentRoot() / "demo/oil-run.input", error);
    if (!script) {
        state.SkipWithError(error.c_str());
        return;
    }
    const double end = script->events().back().t;
    auto game = std::make_unique<Game>();
    InputSystem::Get().SetScript(std::move(*script));
    Random::InitState(1);
    if (!game->Load(0, state)) return;
    game->Run(3.0);  // the loader hands over to island 1
    for (auto _ : state) {
        game->world->Tick(kFrame);
        if (Time::unscaledTime() >= end) {
            state.PauseTiming();
            game.reset();
            auto replay = ScriptedInput::LoadFile(AssetDatabase::ContentRoot() / "demo/oil-run.input", error);
            game = std::make_unique<Game>();
            InputSystem::Get().SetScript(std::move(*replay));
            Random::InitState(1);
            game->Load(0, state);
            game->Run(3.0);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Island1FrameDuringDemo)->Unit(benchmark::kMicrosecond);

// A frame of the largest island (the last: ten floors) with the character standing on its base.
void BM_LargestIslandFrame(benchmark::State& state) {
    Game game;
    if (!game.Load(game.scenes - 1, state)) return;
    game.Run(2.0);
    for (auto _ : state) game.world->Tick(kFrame);
}
BENCHMARK(BM_LargestIslandFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
