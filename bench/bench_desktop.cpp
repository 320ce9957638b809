// Frames per second drawn in a window at a phone's portrait size: a small test scene, and island 1 as
// the game starts it (run under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1 for the software GL figure).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/GameController.h"
#include "game/PlayerController.h"
#include "tests/desktop/DesktopTestScene.h"
#include "shell/ProcessState.h"

namespace {

// A phone's portrait shape (1080 x 2340) at the given width.
constexpr int kWidth = 540;
constexpr int PhoneHeight(int width) { return width * 2340 / 1080; }

// A window with a world and an empty data folder, for one benchmark run.
struct Window {
    explicit Window(int width = kWidth) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        engine::Application::SetVSyncCount(0);
        engine::Application::SetTargetFrameRate(-1);
        engine::SdlOptions options;
        options.width = width;
        options.height = PhoneHeight(width);
        backend = std::make_unique<engine::SdlBackend>(options);
        started = backend->Start(*world, error);
    }
    ~Window() {
        if (started) backend->Shutdown(*world);
        backend.reset();
        world.reset();
        std::filesystem::remove_all(folder);
    }
    void Frame(float dt) {
        backend->PumpEvents(*world);
        world->Tick(dt);
        backend->Present(*world);
    }
    // Timed frames, each stepping the world by the real time since the last.
    void Measure(benchmark::State& state) {
        for (auto _ : state) Frame(backend->FrameDeltaTime());
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "isle_bench_desktop";
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    std::unique_ptr<engine::SdlBackend> backend;
    std::string error;
    bool started = false;
};

void BM_DesktopFrame(benchmark::State& state) {
    Window window;
    if (!window.started) {
        state.SkipWithError(window.error.c_str());
        return;
    }
    desktop_test::BuildScene();
    window.Measure(state);
}
BENCHMARK(BM_DesktopFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// Island 1 from a fresh save, the character standing on the base in the follow camera's view, in a
// window of the argument's width at phone shape.
void BM_DesktopIslandFrame(benchmark::State& state) {
    ProcessState::Reset();
    {
        Window window(static_cast<int>(state.range(0)));
        engine::PlayerPrefs::Open(window.folder);
        std::string error;
        const auto build = engine::AssetDatabase::ReadJson("scenes/build.json", error);
        if (window.started && build) {
            int index = 0;
            for (const auto& path : (*build)["scenes"]) engine::SceneManager::RegisterScene(index++, path.get<std::string>());
        }
        if (!window.started || !build || !engine::SceneManager::LoadSceneNow(0, engine::LoadSceneMode::Single, error)) {
            state.SkipWithError((window.started ? error : window.error).c_str());
        } else {
            // The loader's two seconds in big steps, untimed.
            for (int i = 0; i < 100 && (engine::SceneManager::GetSceneByBuildIndex(0) || !GameController::Instance()); ++i)
                window.Frame(0.1f);
            window.Frame(0.1f);
            // The island sets the game's frame-rate cap; the figure is what the front can draw.
            engine::Application::SetTargetFrameRate(-1);
            if (engine::SceneManager::GetSceneByBuildIndex(0))
                state.SkipWithError("the loader never gave way to the island");
            else
                window.Measure(state);
        }
    }
    ProcessState::Reset();
}
BENCHMARK(BM_DesktopIslandFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)->MinTime(5.0)->UseRealTime();

}  // namespace
