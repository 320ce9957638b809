#pragma once
#include "engine/render/Renderer.h"

namespace Utilities {

struct RendererUtils {
    // Seen by any camera at the last rendered frame.
    static bool IsVisibleEditor(const engine::Renderer& r) { return r.isVisible(); }
};

}  // namespace Utilities
