// Frames per second of a small scene drawn in a window at a phone's portrait size (run under
// xvfb-run with LIBGL_ALWAYS_SOFTWARE=1 for the software GL figure).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/desktop/DesktopTestScene.h"

namespace {

void BM_DesktopFrame(benchmark::State& state) {
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(-1);
    engine::World world;
    engine::SdlOptions options;
    options.width = 540;
    options.height = 1170;
    engine::SdlBackend backend(options);
    std::string error;
    if (!backend.Start(world, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    desktop_test::BuildScene();
    for (auto _ : state) {
        backend.PumpEvents(world);
        world.Tick(backend.FrameDeltaTime());
        backend.Present(world);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    backend.Shutdown(world);
}
BENCHMARK(BM_DesktopFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace
