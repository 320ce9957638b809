#pragma once

namespace engine {

// The screen (or window) in pixels. Never 0: until a backend says otherwise it is a phone's portrait
// screen, 1080 x 2340 at 440 dpi.
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 2340;
    static constexpr float kDefaultDpi = 440.0f;

    static int width();
    static int height();
    static float dpi();

    // Backends: a size or dpi that is not positive is refused (logged) and the old value kept.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    // Back to the defaults.
    static void Reset();
};

}  // namespace engine
