#include "engine/core/GameHost.h"

#include "engine/core/Application.h"
#include "engine/core/Backend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"

namespace engine {

int GameHost::Run(Backend& backend, const RunOptions& options) {
    const std::string data = options.dataFolder.empty() ? Application::DefaultPersistentDataPath() : options.dataFolder;
    if (!Application::SetPersistentDataPath(data)) {
        Log::Error("Cannot use the data folder '" + data + "'");
        return 1;
    }
    PlayerPrefs::Open(data);
    Application::ClearQuitRequest();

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
            InputSystem::Get().SetScript(std::move(*script));
            Random::InitState(options.scriptSeed);
        }
        if (!SceneManager::LoadSceneNow(options.firstScene, LoadSceneMode::Single, error)) {
            Log::Error("Cannot load the first scene: " + error);
            backend.Shutdown(world);
            PlayerPrefs::Close();
            return 1;
        }
        Log::Status(std::string("Running with the ") + backend.name() + " front");
        if (options.onStarted) options.onStarted();
        double elapsed = 0;
        long long frames = 0;
        while (true) {
            backend.PumpEvents(world);
            if (backend.CloseRequested()) {
                world.SendApplicationPause(true);
                break;
            }
            const float dt = backend.FrameDeltaTime();
            world.Tick(dt);
            backend.Present(world);
            elapsed += dt;
            ++frames;
            if (Application::IsQuitRequested()) break;
            if (options.frames > 0 && frames >= options.frames) break;
            if (options.seconds > 0 && elapsed >= options.seconds) break;
        }
        world.SendApplicationQuit();
        if (!options.screenshot.empty()) {
            if (!backend.CaptureScreenshot(options.screenshot, error)) {
                Log::Error("Screenshot failed: " + error);
                code = 1;
            } else {
                Log::Status("Screenshot written to " + options.screenshot);
            }
        }
        Log::Status("Stopped after " + std::to_string(frames) + " frames, " + std::to_string(elapsed) + " s");
        if (world.callbackErrors() > 0)
            Log::Warning(std::to_string(world.callbackErrors()) + " callback errors during the run");
        backend.Shutdown(world);
    }
    PlayerPrefs::Close();
    return code;
}

}  // namespace engine
