/*
 * Runs one whole game session and turns its outcome into an exit code. The data folder and store
 * are opened first, then the backend, the optional input script and the first scene; a failure
 * after the store is open closes it again before returning. The loop then pumps events, ticks the
 * world and presents until a close, signal, quit request or limit ends it. After the loop the
 * pause and quit callbacks run while the world, backend and store are still there. Exit code 1
 * stands for a failure, 2 for an unusable input script.
 */
#include "engine/core/GameHost.h"

#include <csignal>

#include "engine/core/Application.h"
#include "engine/core/Backend.h"
#include "engine/core/DataFiles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"

namespace engine {
namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The handler only sets this flag, since little else is allowed inside a signal handler. The frame
// loop polls it, so a stop takes effect between frames.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void OnStopSignal(int signal) { stopSignal = signal; }

const char* SignalName(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
    }
    return "a signal";
}

// While a run lives, a stop signal ends it through the quit path instead of killing the process.
class StopSignals {
public:
    // The flag is cleared before the handlers go in, so a signal left from an earlier run cannot
    // end this one. sa_flags stays 0, so a blocking system call may return early with EINTR when a
    // signal arrives.
    StopSignals() {
        stopSignal = 0;
        struct sigaction action {};
        action.sa_handler = &OnStopSignal;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &action, &previous_[i]);
    }
    // Puts back the handlers found at construction, on the early returns from Run too.
    ~StopSignals() {
        for (size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &previous_[i], nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct sigaction previous_[std::size(kStopSignals)] {};
};

// The store and the data files must be writable: a run that cannot keep progress would play a
// game the player then loses.
bool OpenDataFolder(const std::string& data) {
    if (!Application::SetPersistentDataPath(data)) {
        Log::Error("Cannot use the data folder '" + data + "'");
        return false;
    }
    std::string error;
    if (!DataFiles::CheckWritable(error)) {
        Log::Error("Cannot save progress in the data folder '" + data + "': " + error);
        return false;
    }
    // Tested apart from the folder: a writable folder can still hold a store that does not open.
    if (!PlayerPrefs::Open(data)) {
        Log::Error("Cannot save progress in the data folder '" + data + "': its store cannot be opened");
        PlayerPrefs::Close();
        return false;
    }
    DataFiles::RemoveStaleTemporaries();
    return true;
}

}  // namespace

int GameHost::Run(Backend& backend, const RunOptions& options) {
    const std::string data = options.dataFolder.empty() ? Application::DefaultPersistentDataPath() : options.dataFolder;
    if (!OpenDataFolder(data)) return 1;
    Application::ClearQuitRequest();
    // Declared outside the world's block, so the handlers stay in place until the store is closed:
    // a second SIGTERM during shutdown does not kill the process in the middle of saving.
    const StopSignals signals;

    int code = 0;
    {
        World world;
        std::string error;
        if (!backend.Start(world, error)) {
            Log::Error(std::string("The ") + backend.name() + " front could not start: " + error);
            PlayerPrefs::Close();
            return 1;
        }
        if (!options.inputFile.empty()) {
            auto script = ScriptedInput::LoadFile(options.inputFile, error);
            if (!script) {
                Log::Error("Cannot use the input script: " + error);
                backend.Shutdown(world);
                PlayerPrefs::Close();
                return 2;
            }
            // Script and seed are set before the first scene loads, so random draws made while it
            // loads are replayed too.
            InputSystem::Get().SetScript(std::move(*script));
            Random::InitState(options.scriptSeed);
        }
        if (!SceneManager::LoadSceneNow(options.firstScene, LoadSceneMode::Single, error)) {
            Log::Error("Cannot load the first scene: " + error);
            backend.Shutdown(world);
            PlayerPrefs::Close();
            return 1;
        }
        Log::Info(std::string("Running with the ") + backend.name() + " front");
        if (options.onStarted) options.onStarted();
        double elapsed = 0;
        long long frames = 0;
        while (true) {
            backend.PumpEvents(world);
            if (backend.CloseRequested()) break;
            if (stopSignal != 0) {
                Log::Info(std::string("Stopping on ") + SignalName(stopSignal));
                break;
            }
            const float dt = backend.FrameDeltaTime();
            world.Tick(dt);
            backend.Present(world);
            // Sums the backend's frame times, not wall time. With seconds = 1 and steps of 0.25
            // the loop ends after the fourth frame.
            elapsed += dt;
            ++frames;
            // Checked after the tick, so a quit requested while the first scene was loading still
            // normally gets one full frame.
            if (Application::IsQuitRequested()) break;
            if (options.frames > 0 && frames >= options.frames) break;
            if (options.seconds > 0 && elapsed >= options.seconds) break;
        }
        // Every way out is the quit path: pause (the game saves), then quit.
        world.SendApplicationPause(true);
        world.SendApplicationQuit();
        // Captured before Shutdown, while the backend is still running. A failure changes the exit
        // code, but the rest of the ending goes on.
        if (!options.screenshot.empty()) {
            if (!backend.CaptureScreenshot(options.screenshot, error)) {
                Log::Error("Screenshot failed: " + error);
                code = 1;
            }
        }
        Log::Info("Stopped after " + std::to_string(frames) + " frames, " + std::to_string(elapsed) + " s");
        // Callback errors are reported but leave the exit code alone.
        if (world.callbackErrors() > 0)
            Log::Warning(std::to_string(world.callbackErrors()) + " callback errors during the run");
        if (!Application::ContentError().empty()) {
            Log::Error("Stopped: the content could not be loaded (" + Application::ContentError() + ")");
            code = 1;
        }
        backend.Shutdown(world);
    }
    // The world was destroyed at the end of the block above, so its teardown can still reach the
    // open store.
    PlayerPrefs::Close();
    return code;
}

}  // namespace engine
