#include "engine/backend/sdl/DevGui.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <exception>
#include <string>

#include "engine/backend/sdl/DevPanels.h"
#include "engine/core/Log.h"

namespace engine {

DevGui::DevGui(SDL_Window* window, void* glContext) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

DevGui::~DevGui() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DevGui::ProcessEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_BACKQUOTE && !event.key.repeat) {
        shown_ = !shown_;
        return true;
    }
    if (!shown_) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
        default: return false;
    }
}

void DevGui::Draw() {
    if (!shown_) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    const auto panels = DevPanels::All();
    if (panels.empty()) {
        ImGui::Begin("Developer tools");
        ImGui::TextUnformatted("No panels registered.");
        ImGui::End();
    }
    for (const auto& panel : panels) {
        ImGui::Begin(panel.title.c_str());
        try {
            if (panel.draw) panel.draw();
        } catch (const std::exception& e) {
            Log::Error("Developer panel '" + panel.title + "' failed: " + e.what());
        }
        ImGui::End();
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
