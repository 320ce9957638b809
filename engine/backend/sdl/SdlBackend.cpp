/*
 * Runs the game in an SDL window: Start builds the window, the GL context, the renderers and the
 * sound device, and must succeed before events are pumped or frames presented. Pointer positions
 * are turned into drawable pixels with the origin at the bottom left, matching the size given to
 * Screen. Input is offered to the developer GUI first, then to a playing rewarded video and last
 * to the game. Start registers callbacks that capture this object, so Shutdown has to clear them
 * before it is destroyed.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/sdl/DesktopPublisherSdk.h"
#include "engine/backend/sdl/DevGui.h"
#include "engine/backend/sdl/GlRenderer.h"
#include "engine/backend/sdl/OpenAlDevice.h"
#include "engine/backend/sdl/SdlKeys.h"
#include "engine/backend/sdl/TtfTextCache.h"
#include "engine/backend/sdl/UiRenderer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/Service.h"

namespace engine {

namespace {

// Looked up anew on each call; null without a current world or when the installed service is not
// the desktop one.
DesktopPublisherSdk* OverlaySdk() {
    if (!World::Current()) return nullptr;
    return dynamic_cast<DesktopPublisherSdk*>(&PublisherSdkService::Current());
}

}  // namespace

SdlBackend::SdlBackend(SdlOptions options) : options_(std::move(options)) {}

// Works after a Start that failed half way, because each step is checked by pointer or flag. The
// UI renderer was built on the GL renderer and the text cache, so it goes before them. The text
// cache deletes textures and closes fonts, so it needs the GL context and SDL_ttf still alive.
SdlBackend::~SdlBackend() {
    devGui_.reset();
    ui_.reset();
    text_.reset();
    gl_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (ttfStarted_) TTF_Quit();
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// On failure error holds the reason, and whatever was already made stays in the members for the
// destructor.
bool SdlBackend::Start(World&, std::string& error) {
    // Stops SDL from making mouse events out of touches and touches out of mouse events, which
    // would deliver one press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    if (TTF_Init() != 0) {
        error = std::string("no font engine: ") + TTF_GetError();
        return false;
    }
    ttfStarted_ = true;

    // SDL reads these attributes when it creates the window and context, so they are set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    int w = options_.width, h = options_.height;
    if (w <= 0 || h <= 0) {
        // The 1280 x 800 rectangle stands in if SDL cannot report the display. A usable height of
        // 800 gives h = 720 and w = 720 * 9 / 19.5 = 332.
        SDL_Rect usable{0, 0, 1280, 800};
        SDL_GetDisplayUsableBounds(0, &usable);
        h = std::max(240, static_cast<int>(static_cast<float>(usable.h) * 0.9f));
        w = static_cast<int>(static_cast<float>(h) * 9.0f / 19.5f);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options_.hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    // epoxy encodes the version as ten times major plus minor, so 33 is 3.3. It asks the current
    // context, which SDL_GL_CreateContext has just set.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version());
        return false;
    }
    gl_ = std::make_unique<GlRenderer>();
    if (!gl_->Init(error)) return false;
    text_ = std::make_unique<TtfTextCache>();
    ui_ = std::make_unique<UiRenderer>(*gl_, *text_);
    devGui_ = std::make_unique<DevGui>(window_, context_);
    ApplySwapInterval();
    SyncScreen();
    float ddpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) Screen::SetDpi(ddpi);

    if (auto device = OpenAlDevice::Open()) Audio::SetDevice(std::move(device));
    Application::SetOpenUrlHandler(&Application::LaunchBrowser);
    ScreenCapture::SetGrabber([this] { return gl_ ? gl_->ReadFrame() : nullptr; });
    ScreenCapture::SetTextureReader([this](const RenderTexture& t) { return gl_ ? gl_->ReadTarget(t) : nullptr; });
    InstallService<PublisherSdkService>(std::make_unique<DesktopPublisherSdk>());
    lastCounter_ = SDL_GetPerformanceCounter();
    frameStart_ = lastCounter_;
    Log::Info(std::string("Window: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", " +
              std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()));
    return true;
}

void SdlBackend::Shutdown(World&) {
    ScreenCapture::SetGrabber(nullptr);
    ScreenCapture::SetTextureReader(nullptr);
    Application::SetOpenUrlHandler(nullptr);
    Audio::SetDevice(nullptr);
}

// An empty drawable is skipped, so Screen keeps its last usable size.
void SdlBackend::SyncScreen() {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    if (dw > 0 && dh > 0) Screen::SetSize(dw, dh);
}

// Window coordinates can be coarser than pixels on high-DPI displays and run downwards, so they
// are scaled and flipped. With a 400 x 800 window and an 800 x 1600 drawable, (100, 200) becomes
// (200, 1600 - 400) = (200, 1200). The max guards the division against a zero window size.
Vector2 SdlBackend::ToScreen(int x, int y) const {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    const float sx = static_cast<float>(dw) / static_cast<float>(std::max(1, ww));
    const float sy = static_cast<float>(dh) / static_cast<float>(std::max(1, wh));
    return {static_cast<float>(x) * sx, static_cast<float>(dh) - static_cast<float>(y) * sy};
}

// Quit and window events are taken before the GUI and the overlay can consume them, so closing,
// resizing and pausing work while either is open.
void SdlBackend::PumpEvents(World& world) {
    SDL_Event e;
    auto& input = InputSystem::Get();
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            closeRequested_ = true;
            continue;
        }
        if (e.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(world, e.window);
            continue;
        }
        if (devGui_ && devGui_->ProcessEvent(e)) continue;
        if (HandleOverlayEvent(e)) continue;
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                const Vector2 p = ToScreen(e.button.x, e.button.y);
                input.Queue(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerDown(p, button) : InputEvent::PointerUp(p, button));
                break;
            }
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) input.Queue(InputEvent::PointerMove(ToScreen(e.motion.x, e.motion.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int dw = 1, dh = 1;
                SDL_GL_GetDrawableSize(window_, &dw, &dh);
                // SDL gives finger positions as 0 to 1 from the top left, so they scale straight
                // by the drawable size: y = 0.25 on a drawable 1600 pixels high is 1200.
                const Vector2 p{e.tfinger.x * static_cast<float>(dw), (1.0f - e.tfinger.y) * static_cast<float>(dh)};
                const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                         : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
                // The 64-bit finger id is cut to its low 31 bits so that it fits a non-negative
                // int.
                input.Queue(InputEvent::TouchEvent(static_cast<int>(e.tfinger.fingerId & 0x7fffffff), phase, p));
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: HandleKey(e.key); break;
            default: break;
        }
    }
    // Runs after the queue is drained, because polling is what brings SDL's keyboard state up to
    // date.
    UpdateKeyJoystick();
}

void SdlBackend::HandleWindowEvent(World& world, const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: world.SendApplicationFocus(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: world.SendApplicationFocus(true); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // minimised_ makes pause and resume come in pairs: a repeated minimise, or a maximise
            // of a window that was not minimised, sends nothing.
            if (!minimised_) world.SendApplicationPause(true);
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (minimised_) world.SendApplicationPause(false);
            minimised_ = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: SyncScreen(); break;
        case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
        default: break;
    }
}

// Held keys repeat in SDL; only the first press and the release are passed on. F12 writes a
// screenshot and is still queued as a key.
void SdlBackend::HandleKey(const SDL_KeyboardEvent& e) {
    if (e.repeat) return;
    const KeyCode key = KeyFromSdl(e.keysym.sym);
    if (key == KeyCode::None) return;
    if (key == KeyCode::F12 && e.type == SDL_KEYDOWN) {
        char stamp[32];
        const std::time_t now = std::time(nullptr);
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
        const std::string file = Application::persistentDataPath() + "/screenshot-" + stamp + ".png";
        if (ScreenCapture::CaptureScreenshot(file)) Log::Info("Screenshot written to " + file);
    }
    InputSystem::Get().Queue(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
}

// Returns true when the event must go no further. The close button is tested in drawable pixels,
// the space that ToScreen and the finger formula give.
bool SdlBackend::HandleOverlayEvent(const SDL_Event& e) {
    DesktopPublisherSdk* sdk = OverlaySdk();
    if (!sdk || !sdk->IsRewardedShowing()) return false;
    int dw = 1, dh = 1;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    const Rect close = DesktopPublisherSdk::CloseButton({static_cast<float>(dw), static_cast<float>(dh)});
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT && close.Contains(ToScreen(e.button.x, e.button.y)))
        sdk->CloseEarly();
    if (e.type == SDL_FINGERDOWN &&
        close.Contains(Vector2{e.tfinger.x * static_cast<float>(dw), (1.0f - e.tfinger.y) * static_cast<float>(dh)}))
        sdk->CloseEarly();
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) sdk->CloseEarly();
    // The video covers the game: nothing reaches it while it plays.
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_KEYDOWN:
        case SDL_KEYUP: return true;
        default: return false;
    }
}

void SdlBackend::UpdateKeyJoystick() {
    // WASD and the arrows act as the on-screen joystick through the platform joystick state; the
    // state is only written while keys drive it, so scripted input keeps its own joystick otherwise.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const DesktopPublisherSdk* sdk = OverlaySdk();
    const bool blocked = sdk && sdk->IsRewardedShowing();
    // Scancodes name physical positions, so the WASD block stays in place on other keyboard
    // layouts. While a rewarded video shows, every key counts as released.
    auto held = [&](SDL_Scancode a, SDL_Scancode b) { return !blocked && (keys[a] || keys[b]); };
    const float x = (held(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) ? 1.0f : 0.0f) - (held(SDL_SCANCODE_A, SDL_SCANCODE_LEFT) ? 1.0f : 0.0f);
    const float y = (held(SDL_SCANCODE_W, SDL_SCANCODE_UP) ? 1.0f : 0.0f) - (held(SDL_SCANCODE_S, SDL_SCANCODE_DOWN) ? 1.0f : 0.0f);
    const bool active = x != 0.0f || y != 0.0f;
    if (active) {
        // Opposite keys cancel out, and normalising keeps diagonals at length 1: W with D gives
        // about (0.71, 0.71).
        InputSystem::Get().SetScriptedJoystick({true, Vector2{x, y}.normalized()});
    } else if (keyJoystickActive_) {
        // Written once when the keys let go, so the stick returns to rest.
        InputSystem::Get().SetScriptedJoystick({});
    }
    keyJoystickActive_ = active;
}

void SdlBackend::ApplySwapInterval() {
    const int wanted = Application::vSyncCount() > 0 ? 1 : 0;
    // swapInterval_ starts at -1, which matches neither 0 nor 1, so the first call sets the
    // interval.
    if (wanted == swapInterval_) return;
    swapInterval_ = wanted;
    if (SDL_GL_SetSwapInterval(wanted) != 0 && wanted) Log::Info("Window: vertical sync is not available");
}

// Draws back to front: cameras, canvases, the rewarded video, then the developer GUI on top. The
// screen size is refreshed first, so the frame begins at the current drawable size. The text cache
// ends its frame after the drawing because that may delete text textures.
void SdlBackend::Present(World&) {
    SyncScreen();
    ApplySwapInterval();
    gl_->BeginFrame(Screen::width(), Screen::height());
    gl_->DrawCameras();
    gl_->BeginOverlay();
    ui_->DrawCanvases();
    if (const DesktopPublisherSdk* sdk = OverlaySdk(); sdk && sdk->IsRewardedShowing())
        ui_->DrawRewardedOverlay(sdk->secondsLeft());
    devGui_->Draw();
    text_->EndFrame();
    gl_->EndFrame();
    SDL_GL_SwapWindow(window_);
    ++frames_;
    PaceFrame();
}

void SdlBackend::PaceFrame() {
    // With vertical sync the swap paces the frames; otherwise the target frame rate does (if set).
    const int fps = Application::targetFrameRate();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    if (fps > 0 && swapInterval_ == 0) {
        const double target = 1.0 / fps;
        // Sleeps to about 1 ms before the deadline and spins for the rest, since SDL_Delay may
        // oversleep. At 60 fps with 6 ms spent, 10.67 ms are left and the delay is 9 ms; with 2 ms
        // or less left the loop only polls the counter.
        while (true) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / freq;
            if (spent >= target) break;
            const double left = target - spent;
            if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
        }
    }
    frameStart_ = SDL_GetPerformanceCounter();
}

float SdlBackend::FrameDeltaTime() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double dt = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    // Moved on even with a fixed step, so the counter marks the latest call in both modes.
    lastCounter_ = now;
    if (options_.fixedFrameStep) return Application::FixedFrameInterval();
    // A first frame or a stall (window dragged, debugger) counts as a normal frame's length at most 0.25 s.
    if (dt <= 0.0) return 1.0f / 60.0f;
    return static_cast<float>(std::min(dt, 0.25));
}

// Needs a drawn frame, since the grabber set in Start reads the picture back from the renderer.
bool SdlBackend::CaptureScreenshot(const std::string& file, std::string& error) {
    if (!gl_ || gl_->width() == 0) {
        error = "no frame was drawn";
        return false;
    }
    if (!ScreenCapture::CaptureScreenshot(file)) {
        error = "could not write '" + file + "'";
        return false;
    }
    return true;
}

}  // namespace engine
