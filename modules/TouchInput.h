#pragma once
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Vector2.h"

namespace Addons::Modules {

// The primary pointer as the touch modules read it.
struct TouchInput {
    // Screens that report no dpi count as a desktop monitor's.
    static constexpr float kFallbackDpi = 96.0f;
    static float Dpi() {
        const float dpi = engine::Screen::dpi();
        return dpi > 0.0f ? dpi : kFallbackDpi;
    }
    static engine::Vector2 Position() {
        const engine::Vector3 p = engine::Input::mousePosition();
        return {p.x, p.y};
    }
    static bool Pressed() { return engine::Input::GetMouseButtonDown(0); }
    static bool Held() { return engine::Input::GetMouseButton(0); }
    static bool Released() { return engine::Input::GetMouseButtonUp(0); }
};

}  // namespace Addons::Modules
