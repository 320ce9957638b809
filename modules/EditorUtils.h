#pragma once

namespace Utilities {

// Hooks for the editing tools; nothing happens at run time.
struct EditorUtils {
    static void ShowInspectorWindow() {}
};

}  // namespace Utilities
