// The shipped islands: loading island 1 from its file, a frame of island 1 during the demo run, the
// spread of the demo's frame times, a frame of the largest island, unloading it, and the heap
// allocations of a steady frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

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
#include "engine/ui/UiSystem.h"
#include "shell/ProcessState.h"
#include "game/LiftController.h"
#include "game/PlayerController.h"
#include "game/SaveDataManager.h"

// Every heap allocation of this binary is counted (the steady-frame figure reads the count).
namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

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

// A fresh game playing the demo script from scene 0, past the loader's hand-over to island 1; null
// (the benchmark skipped) when the script or the scene cannot be read. `end`: the script's last time.
std::unique_ptr<Game> StartDemo(benchmark::State& state, double& end) {
    std::string error;
    auto script = ScriptedInput::LoadFile(AssetDatabase::ContentRoot() / "demo/oil-run.input", error);
    if (!script) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    end = script->events().back().t;
    auto game = std::make_unique<Game>();
    InputSystem::Get().SetScript(std::move(*script));
    Random::InitState(1);
    if (!game->Load(0, state)) return nullptr;
    game->Run(3.0);
    return game;
}

// A frame of island 1 while the demo script plays (digging, the pump, the shops), frame after frame.
void BM_Island1FrameDuringDemo(benchmark::State& state) {
    double end = 0;
    auto game = StartDemo(state, end);
    if (!game) return;
    for (auto _ : state) {
        game->world->Tick(kFrame);
        if (Time::unscaledTime() >= end) {
            state.PauseTiming();
            game.reset();
            game = StartDemo(state, end);
            if (!game) return;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Island1FrameDuringDemo)->Unit(benchmark::kMicrosecond);

// One iteration is the whole demo on island 1, each frame timed: the median frame, the slowest 1 % of
// frames (the 99th percentile) and their ratio.
void BM_DemoFrameSpread(benchmark::State& state) {
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        double end = 0;
        auto game = StartDemo(state, end);
        if (!game) return;
        state.ResumeTiming();
        while (Time::unscaledTime() < end) {
            const auto start = std::chrono::steady_clock::now();
            game->world->Tick(kFrame);
            frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    const double median = frames[frames.size() / 2];
    const double p99 = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters["median_us"] = median;
    state.counters["p99_us"] = p99;
    state.counters["p99_over_median"] = median > 0 ? p99 / median : 0;
}
BENCHMARK(BM_DemoFrameSpread)->Unit(benchmark::kMillisecond)->Iterations(2);

// A frame of the largest island (the last: ten floors) with the character standing on its base.
void BM_LargestIslandFrame(benchmark::State& state) {
    Game game;
    if (!game.Load(game.scenes - 1, state)) return;
    game.Run(2.0);
    for (auto _ : state) game.world->Tick(kFrame);
}
BENCHMARK(BM_LargestIslandFrame)->Unit(benchmark::kMicrosecond);

// Unloading the largest island (loaded and played for a second first, untimed).
void BM_UnloadLargestIsland(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        state.PauseTiming();
        if (!game.Load(game.scenes - 1, state)) return;
        game.Run(1.0);
        Scene* island = SceneManager::GetSceneByBuildIndex(game.scenes - 1);
        state.ResumeTiming();
        game.world->UnloadSceneNow(island);
    }
}
BENCHMARK(BM_UnloadLargestIsland)->Unit(benchmark::kMillisecond)->Iterations(10);

// The UI's share of a steady frame of island 1 (layout of every root canvas), nothing changed.
void BM_Island1UiUnchanged(benchmark::State& state) {
    Game game;
    if (!game.Load(1, state)) return;
    game.Run(3.0);
    UiSystem& ui = UiSystem::Get();
    for (auto _ : state) ui.Render();
}
BENCHMARK(BM_Island1UiUnchanged)->Unit(benchmark::kMicrosecond);

// Heap allocations of a steady frame of island 1: the character standing, nothing bought or dug.
void BM_Island1SteadyFrameAllocations(benchmark::State& state) {
    Game game;
    if (!game.Load(1, state)) return;
    game.Run(3.0);
    const long before = gAllocations.load();
    for (auto _ : state) game.world->Tick(kFrame);
    state.counters["allocs_per_frame"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Island1SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace
