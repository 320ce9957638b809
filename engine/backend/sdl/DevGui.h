#pragma once
#include <SDL.h>

namespace engine {

// Dear ImGui over the window, drawing the panels registered with DevPanels. Hidden until the
// back-quote key shows it; while shown and the GUI wants the mouse or keyboard, the game does not get
// those events.
class DevGui {
public:
    DevGui(SDL_Window* window, void* glContext);
    ~DevGui();
    DevGui(const DevGui&) = delete;
    DevGui& operator=(const DevGui&) = delete;

    // True when the GUI took the event.
    bool ProcessEvent(const SDL_Event& event);
    // Draws into the bound framebuffer.
    void Draw();
    bool shown() const { return shown_; }
    void SetShown(bool value) { shown_ = value; }

private:
    bool shown_ = false;
};

}  // namespace engine
