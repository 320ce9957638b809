#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Backend.h"
#include "engine/math/Vector2.h"

namespace engine {

class DevGui;
class GlRenderer;
class TtfTextCache;
class UiRenderer;

struct SdlOptions {
    bool fullscreen = false;
    // Window size in pixels; 0 x 0: a phone's portrait shape (9 : 19.5) scaled to the display.
    int width = 0;
    int height = 0;
    bool hidden = false;  // tests and benchmarks
    // Frames advance by Application::FixedFrameInterval() whatever the wall clock does (scripted
    // runs replay as headless ones); the window is still paced as usual.
    bool fixedFrameStep = false;
    std::string title = "Islemine";
};

// The desktop front: an SDL window with an OpenGL 3.3 core context, mouse, touch and keyboard into
// the input system (WASD and the arrows also drive the joystick), sound through OpenAL, the
// rewarded-video overlay, developer GUI and screenshots (F12 into the data folder).
class SdlBackend final : public Backend {
public:
    explicit SdlBackend(SdlOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    const char* name() const override { return "window"; }
    bool Start(World& world, std::string& error) override;
    void PumpEvents(World& world) override;
    void Present(World& world) override;
    float FrameDeltaTime() override;
    bool CloseRequested() const override { return closeRequested_; }
    bool CaptureScreenshot(const std::string& file, std::string& error) override;
    void Shutdown(World& world) override;

    // Frames drawn so far.
    long long framesPresented() const { return frames_; }
    SDL_Window* window() const { return window_; }

private:
    void HandleWindowEvent(World& world, const SDL_WindowEvent& e);
    void HandleKey(const SDL_KeyboardEvent& e);
    bool HandleOverlayEvent(const SDL_Event& e);
    void UpdateKeyJoystick();
    void ApplySwapInterval();
    void PaceFrame();
    void SyncScreen();
    Vector2 ToScreen(int x, int y) const;

    SdlOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlRenderer> gl_;
    std::unique_ptr<TtfTextCache> text_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<DevGui> devGui_;
    bool sdlStarted_ = false;
    bool ttfStarted_ = false;
    bool closeRequested_ = false;
    bool keyJoystickActive_ = false;
    bool minimised_ = false;
    int swapInterval_ = -1;
    std::uint64_t lastCounter_ = 0;
    std::uint64_t frameStart_ = 0;
    long long frames_ = 0;
};

}  // namespace engine
