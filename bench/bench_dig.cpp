// One frame of the two-floor fixture island with the character digging into a ground block of floor 1.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/MinerGround.h"
#include "game/PlayerController.h"
#include "game/RandomizeGemsSpawn.h"
#include "game/ShardOfGround.h"

namespace {
using namespace engine;

// The constructor brings the fixture to a steady state of digging: it loads the island, steers the
// character into the lift by scripted joystick, rides down, makes the ground last, and leaves the
// stick pushed over. After that each Tick(1) is one comparable frame.
struct Island {
    Island() {
        Log::SetEcho(false);
        // The process id in the name keeps two runs at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("bench_dig_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        Application::SetPersistentDataPath(folder.string());
        PlayerPrefs::Open(folder);
        world = std::make_unique<World>();
        std::ifstream in(std::string(ISLE_TESTS_DIR) + "/game/fixtures/two_floor_island.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        const auto doc = ParseJson(text.str(), error);
        if (!doc || !SceneManager::LoadSceneFromDocument(*doc, "two_floor_island", 1, LoadSceneMode::Single, error)) {
            std::fprintf(stderr, "fixture island: %s\n", error.c_str());
            std::exit(1);
        }
        Tick(2);
        // Into the lift and down to floor 1.
        Hold(1, 0, [] { return PlayerController::Position().x > 0; });
        Hold(0, 1, [] { return PlayerController::Position().z > -0.3f; });
        // Waits for the lift to start before the next line waits for it to stop. Without this step
        // the second wait could end at once, because a lift that has not yet moved also reports
        // false.
        Hold(0, 0, [] { return PlayerController::LiftMovement(); });
        Hold(0, 0, [] { return !PlayerController::LiftMovement(); });
        // Ground that never gives way, so every measured frame digs.
        GameObject* floor = GameObject::Find("Floor 1");
        Transform* ground = floor ? floor->transform()->Find("Ground 1") : nullptr;
        auto* block = ground ? ground->GetComponent<RandomizeGemsSpawn>() : nullptr;
        // Stops the whole program, since without the block there would be nothing to dig and the
        // timing would mean something else.
        if (!block) {
            std::fprintf(stderr, "fixture island: no Floor 1/Ground 1\n");
            std::exit(1);
        }
        for (const auto& s : block->allShards)
            if (s) s->Health = 1e15;
        InputSystem::Get().SetScriptedJoystick({true, {1, 0}});
        // Two seconds of game time, untimed, to reach the block and get digging under way.
        Tick(120);
    }
    ~Island() {
        // The world goes first, while the store is still open and the folder still exists. The
        // error_code overload below keeps a failed removal from throwing out of the destructor.
        world.reset();
        PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) world->Tick(1.0f / 60.0f);
    }
    // Keeps the stick at (h, v) until done() is true, testing before each frame. It gives up
    // silently after 600 frames, 10 seconds of game time, and the stick stays where it was put.
    template <class Done>
    void Hold(float h, float v, Done done) {
        InputSystem::Get().SetScriptedJoystick({true, {h, v}});
        for (int i = 0; i < 600 && !done(); ++i) Tick(1);
    }
    std::filesystem::path folder;
    std::unique_ptr<World> world;
};

void BM_DigFrame(benchmark::State& state) {
    Island island;
    for (auto _ : state) island.Tick(1);
    // Read once after the last frame: 0 warns that the character was not digging at the end, so
    // the time is not that of a digging frame.
    state.counters["digging"] = MinerGround::Mine() ? 1 : 0;
}
BENCHMARK(BM_DigFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
