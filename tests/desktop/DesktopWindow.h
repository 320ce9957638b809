#pragma once
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture2D.h"
#include "shell/ProcessState.h"

namespace desktop_test {

// A world drawn in a window of the desktop front (software GL under a virtual X server in CI), stepped
// with a fixed frame time, in a fresh process state (before and after). Screenshots are kept in the build's desktop-artifacts folder.
class DesktopWindow : public ::testing::Test {
protected:
    static constexpr int kW = 360, kH = 780;

    void SetUp() override {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        ProcessState::Reset();
        if (dataFolder.empty()) dataFolder = std::filesystem::path(ISLE_DESKTOP_ARTIFACTS) / "data";
        std::filesystem::create_directories(dataFolder);
        engine::Application::SetPersistentDataPath(dataFolder.string());
        world = std::make_unique<engine::World>();
        engine::SdlOptions options;
        options.width = kW;
        options.height = kH;
        backend = std::make_unique<engine::SdlBackend>(options);
        std::string error;
        ASSERT_TRUE(backend->Start(*world, error)) << error;
        // The window's own first events (shown, focus, pointer) come before the test's.
        SDL_Delay(50);
        Frames(3);
    }
    void TearDown() override {
        if (backend) backend->Shutdown(*world);
        backend.reset();
        world.reset();
        ProcessState::Reset();
    }

    void Frames(int n, float dt = 1.0f / 30) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    void Frame(float dt = 1.0f / 30) {
        backend->PumpEvents(*world);
        world->Tick(dt);
        backend->Present(*world);
    }

    // The last frame, also written to desktop-artifacts/<name>; null (with a failure) if it cannot be read.
    std::unique_ptr<engine::Texture2D> Shot(const std::string& name) {
        std::filesystem::create_directories(ISLE_DESKTOP_ARTIFACTS);
        const std::string file = std::string(ISLE_DESKTOP_ARTIFACTS) + "/" + name;
        std::string error;
        if (!backend->CaptureScreenshot(file, error)) {
            ADD_FAILURE() << error;
            return nullptr;
        }
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        auto image = std::make_unique<engine::Texture2D>();
        if (!engine::Texture2D::LoadImage(*image, bytes)) {
            ADD_FAILURE() << "cannot read back " << file;
            return nullptr;
        }
        return image;
    }

    std::filesystem::path dataFolder;  // set before SetUp for another one
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::SdlBackend> backend;
};

}  // namespace desktop_test
