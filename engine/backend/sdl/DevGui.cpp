/*
 * Puts developer panels over the game with Dear ImGui. ProcessEvent handles the toggle key and,
 * while shown, feeds events to the GUI and tells the caller which ones it took; Draw builds one
 * frame from both the free-form DevPanels and the described DevMenu controls. The constructor and
 * destructor set up and tear down the ImGui context, so the window and GL context must outlive
 * this object.
 */
#include "engine/backend/sdl/DevGui.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <exception>
#include <string>
#include <vector>

#include "engine/backend/sdl/DevPanels.h"
#include "engine/core/Log.h"
#include "engine/ui/DevMenu.h"

namespace engine {

namespace {

// One control of a panel described through DevMenu.
void DrawControl(const DevMenu::Control& c) {
    using Kind = DevMenu::Control::Kind;
    switch (c.kind) {
        case Kind::Button:
            if (ImGui::Button(c.label.c_str()) && c.press) c.press();
            break;
        case Kind::Toggle: {
            // ImGui edits this local copy; the real state changes only through setOn, and a
            // control without isOn shows unchecked.
            bool on = c.isOn ? c.isOn() : false;
            if (ImGui::Checkbox(c.label.c_str(), &on) && c.setOn) c.setOn(on);
            break;
        }
        case Kind::Choice: {
            // Pointers into c.options, which need to stay valid just for the Combo call.
            std::vector<const char*> items;
            for (const auto& o : c.options) items.push_back(o.c_str());
            int chosen = c.chosen ? c.chosen() : 0;
            if (ImGui::Combo(c.label.c_str(), &chosen, items.data(), static_cast<int>(items.size())) && c.choose)
                c.choose(chosen);
            break;
        }
        case Kind::Slider: {
            float v = c.value ? c.value() : c.min;
            if (ImGui::SliderFloat(c.label.c_str(), &v, c.min, c.max) && c.setValue) c.setValue(v);
            break;
        }
    }
}

}  // namespace

DevGui::DevGui(SDL_Window* window, void* glContext) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Stops ImGui from saving window positions to an ini file.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

DevGui::~DevGui() {
    // Reverse of the setup order: the backends need the context still alive.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DevGui::ProcessEvent(const SDL_Event& event) {
    // Key repeats are skipped, or holding the key would flicker the GUI on and off.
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
    // Both backends go first: they prepare the display size and input that ImGui::NewFrame reads.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    const auto panels = DevPanels::All();
    const auto menus = DevMenu::All();
    if (panels.empty() && menus.empty()) {
        ImGui::Begin("Developer tools");
        ImGui::TextUnformatted("No panels registered.");
        ImGui::End();
    }
    for (const auto& panel : panels) {
        ImGui::Begin(panel.title.c_str());
        // Caught inside the window so that End still runs: ImGui requires one for every Begin, and
        // the remaining panels still get drawn.
        try {
            if (panel.draw) panel.draw();
        } catch (const std::exception& e) {
            Log::Error("Developer panel '" + panel.title + "' failed: " + e.what());
        }
        ImGui::End();
    }
    for (const auto& menu : menus) {
        ImGui::PushID(menu.id);
        ImGui::Begin(menu.title.c_str());
        try {
            for (const auto& control : menu.controls) DrawControl(control);
        } catch (const std::exception& e) {
            Log::Error("Developer panel '" + menu.title + "' failed: " + e.what());
        }
        ImGui::End();
        ImGui::PopID();
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
