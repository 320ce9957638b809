/*
 * Keeps the developer menu closed until it is asked for, and records the opening in the save so
 * that its button shows in later runs. InitPanel sets the starting visibility, and OnOpenDebugMenu
 * shows the menu and writes the flag. RegisterDevPanel offers GUI entries that act on the
 * DebugMenuController found on the panel object.
 */
#include "shell/DebugController.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "game/SaveDataManager.h"
#include "shell/DebugMenuController.h"

ISLE_TYPE(DebugController) {
    type.Base<engine::Behaviour>()
        .Field("button", &DebugController::button)
        .Field("panel", &DebugController::panel)
        .Method("OnOpenDebugMenu", &DebugController::OnOpenDebugMenu);
}

namespace {
// What one press of the developer GUI's money and level entries gives.
constexpr double kDevMoney = 10000;
constexpr int kDevLevels = 1;
}  // namespace

void DebugController::InitPanel() {
    // The panel starts closed even on a save where the button shows.
    if (panel) panel->SetActive(false);
    const bool opened = SaveDataManager::GetSaveGameData().isOpenDebug;
    if (button) button->SetActive(opened);
    // With the flag unset, the object's own active state is left as it was.
    if (opened) gameObject()->SetActive(true);
    RegisterDevPanel();
}

void DebugController::OnOpenDebugMenu() {
    gameObject()->SetActive(true);
    if (panel) panel->SetActive(true);
    if (button) button->SetActive(true);
    // Held by reference, so the flag is set in the record that GetSaveGameData hands out, before
    // SetNewGameData receives it.
    SaveData& record = SaveDataManager::GetSaveGameData();
    record.isOpenDebug = true;
    SaveDataManager::SetNewGameData(record);
}

void DebugController::RegisterDevPanel() {
    using Control = engine::DevMenu::Control;
    const engine::Ptr<DebugController> self(this);
    std::vector<Control> controls{Control::Button("Open menu", [self] {
        if (self) self->OnOpenDebugMenu();
    })};
    // Without a panel, or without a DebugMenuController on it, "Open menu" is the one entry
    // offered.
    DebugMenuController* found = panel ? panel->GetComponent<DebugMenuController>() : nullptr;
    if (found) {
        const engine::Ptr<DebugMenuController> menu(found);
        // call is a plain function pointer, so the lambdas passed here must capture nothing. menu
        // is tested at press time because the component may be gone by then.
        const auto entry = [menu](std::string label, void (*call)(DebugMenuController&)) {
            return Control::Button(std::move(label), [menu, call] {
                if (menu) call(*menu);
            });
        };
        controls.push_back(entry("Pick level +1", [](DebugMenuController& m) { m.PickLevel(kDevLevels); }));
        controls.push_back(entry("Tank level +1", [](DebugMenuController& m) { m.BalonLevel(kDevLevels); }));
        controls.push_back(entry("Add gems", [](DebugMenuController& m) { m.AddGems(); }));
        controls.push_back(entry("Add money", [](DebugMenuController& m) { m.AddMoney(kDevMoney); }));
        if (engine::Toggle* toggle = found->groundCollider.get()) {
            const engine::Ptr<engine::Toggle> t(toggle);
            controls.push_back(Control::Toggle(
                "Ground colliders", [t] { return t && t->isOn; },
                [t, menu](bool on) {
                    // ChangeGroundCollider reads the toggle, so the toggle must hold the new value
                    // first.
                    if (t) t->SetIsOnWithoutNotify(on);
                    if (menu) menu->ChangeGroundCollider();
                }));
        }
        if (engine::Dropdown* selector = found->boosterSelector.get()) {
            const engine::Ptr<engine::Dropdown> d(selector);
            std::vector<std::string> options;
            // The labels are copied once; options added to the drop-down later do not reach the
            // GUI.
            for (const auto& o : selector->options) options.push_back(o.text);
            controls.push_back(Control::Choice(
                "Booster", std::move(options), [d] { return d ? d->value : 0; },
                [d](int i) {
                    // Choosing only moves the selection; "Add booster" then reads it from the same
                    // drop-down.
                    if (d) d->SetValueWithoutNotify(i);
                }));
        }
        controls.push_back(entry("Add booster", [](DebugMenuController& m) { m.OnClickAddBooster(); }));
        controls.push_back(entry("Skip island", [](DebugMenuController& m) { m.SkipLevel(); }));
        controls.push_back(entry("Clear save", [](DebugMenuController& m) { m.ClearPrefs(); }));
    }
    devPanel = engine::DevMenu::Register(this, kDevPanelTitle, std::move(controls));
}
