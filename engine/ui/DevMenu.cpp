/*
 * Keeps one process-wide list of developer panels behind DevMenu's static calls. Add appends a
 * panel and hands back the id that Remove takes, while All and Find answer with copies. Panels
 * whose owner is gone are swept out lazily, at the start of Add, All and Find, so nothing has to
 * report an owner's death.
 */
#include "engine/ui/DevMenu.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

struct Registry {
    std::vector<DevMenu::Panel> panels;
    // The last id given out. Ids start at 1, which leaves 0 free to mean "no panel" in Handle.
    int nextId = 0;
};

Registry& State() {
    // Reset by EngineState::Reset (engine/core/EngineState.cpp): add new statics there.
    static Registry registry;
    return registry;
}

// A null owner counts as gone, so a panel added without one disappears at the next Add, All or
// Find.
void DropOrphans() {
    auto& p = State().panels;
    p.erase(std::remove_if(p.begin(), p.end(), [](const DevMenu::Panel& x) { return !x.owner; }), p.end());
}

}  // namespace

DevMenu::Control DevMenu::Control::Button(std::string label, std::function<void()> press) {
    Control c;
    c.kind = Kind::Button;
    c.label = std::move(label);
    c.press = std::move(press);
    return c;
}

DevMenu::Control DevMenu::Control::Toggle(std::string label, std::function<bool()> isOn, std::function<void(bool)> setOn) {
    Control c;
    c.kind = Kind::Toggle;
    c.label = std::move(label);
    c.isOn = std::move(isOn);
    c.setOn = std::move(setOn);
    return c;
}

DevMenu::Control DevMenu::Control::Choice(std::string label, std::vector<std::string> options, std::function<int()> chosen,
                                          std::function<void(int)> choose) {
    Control c;
    c.kind = Kind::Choice;
    c.label = std::move(label);
    c.options = std::move(options);
    c.chosen = std::move(chosen);
    c.choose = std::move(choose);
    return c;
}

DevMenu::Control DevMenu::Control::Slider(std::string label, float min, float max, std::function<float()> value,
                                          std::function<void(float)> setValue) {
    Control c;
    c.kind = Kind::Slider;
    c.label = std::move(label);
    c.min = min;
    c.max = max;
    c.value = std::move(value);
    c.setValue = std::move(setValue);
    return c;
}

int DevMenu::Add(Object* owner, std::string title, std::vector<Control> controls) {
    auto& s = State();
    DropOrphans();
    Panel panel;
    panel.id = ++s.nextId;
    panel.title = std::move(title);
    panel.owner = owner;
    panel.controls = std::move(controls);
    s.panels.push_back(std::move(panel));
    return s.nextId;
}

// An id that matches no panel leaves the list as it was, which lets a Handle outlive its panel.
void DevMenu::Remove(int id) {
    auto& p = State().panels;
    p.erase(std::remove_if(p.begin(), p.end(), [id](const Panel& x) { return x.id == id; }), p.end());
}

// Ids keep counting up, so a handle kept from before never removes a newer panel.
void DevMenu::Clear() { State().panels.clear(); }

std::vector<DevMenu::Panel> DevMenu::All() {
    DropOrphans();
    return State().panels;
}

std::optional<DevMenu::Control> DevMenu::Find(const std::string& title, const std::string& label) {
    DropOrphans();
    for (const Panel& panel : State().panels) {
        if (panel.title != title) continue;
        for (const Control& c : panel.controls)
            if (c.label == label) return c;
        // The first panel with the title settles the search, even when it lacks the label and a
        // later panel of the same title has it.
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace engine
