#pragma once
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class Canvas;

// The UI's hook into the frame: lays out the layout groups of every canvas before rendering.
// Added to the current world on first use.
class UiSystem : public WorldSystem {
public:
    static UiSystem& Get();

    // Screen size in pixels used by the canvases (never zero).
    static Vector2 ScreenSize();
    // Tests and tools may fix the screen size; nullopt goes back to the platform's screen.
    void SetScreenSizeOverride(std::optional<Vector2> size) { screenOverride_ = size; }

    // Root overlay canvases, lowest sorting order first (draw order).
    static std::vector<Canvas*> RootCanvases();
    // The same into a list the caller keeps.
    static void RootCanvases(std::vector<Canvas*>& out);

    void Render() override;
    // Objects laid out while hidden are laid out again as they come back.
    void OnActivating(GameObject& object) override;

private:
    std::optional<Vector2> screenOverride_;
    std::vector<Canvas*> canvases_;
};

}  // namespace engine
