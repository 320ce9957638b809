/*
 * Keeps a toggle's state, its graphic and its group in step. Changes made through the setters or a
 * click pass through Set, which asks the group to switch the others off before it raises the
 * toggle's own event. The group finds its members through Register, so a toggle must be registered
 * before it takes part in exclusion.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::Awake() {
    if (group) group->Register(this);
    if (graphic) graphic->SetEnabled(isOn);
    // Runs after Register. If two toggles start on, the second to awake silently switches the
    // first off.
    if (group && isOn) group->NotifyToggleOn(this, false);
}

void Toggle::OnDestroy() {
    if (group) group->Unregister(this);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    // Leaves the old group first, so the toggle is not counted in both.
    if (group) group->Unregister(this);
    group = newGroup;
    if (newGroup) {
        newGroup->Register(this);
        if (isOn) newGroup->NotifyToggleOn(this, true);
    }
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (isOn == value) return;
    // The last toggle on in a group that may not be empty stays on.
    if (!value && group && !group->allowSwitchOff && group->ActiveToggles().size() == 1) return;
    // Set before the group is told, so the group already sees this toggle as on. With A on,
    // clicking B raises A's off event, then B's on event.
    isOn = value;
    if (graphic) graphic->SetEnabled(isOn);
    if (isOn && group) group->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left && IsInteractable()) SetIsOn(!isOn);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

// Builds a separate list, so the loops that switch toggles do not walk toggles_ while listeners
// run.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (t && t->isOn) out.push_back(t.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool keep = allowSwitchOff;
    // Lifts the rule for the loop; otherwise Set would refuse to switch off the last toggle.
    allowSwitchOff = true;
    for (Toggle* t : ActiveToggles()) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = keep;
}

void ToggleGroup::Register(Toggle* toggle) {
    // Drops handles whose toggle is gone, then adds the new one only if it is not yet listed.
    std::erase_if(toggles_, [](const Ptr<Toggle>& t) { return !t; });
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ptr<Toggle>& t) { return t == toggle; }))
        toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase_if(toggles_, [&](const Ptr<Toggle>& t) { return !t || t == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    const bool keep = allowSwitchOff;
    allowSwitchOff = true;
    // Switching a toggle off does not call back into NotifyToggleOn, so this does not recurse.
    for (Toggle* t : ActiveToggles())
        if (t != toggle) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = keep;
}

ISLE_TYPE(Toggle) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("group", &Toggle::group)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

ISLE_TYPE(ToggleGroup) { type.Base<Behaviour>().Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

}  // namespace engine
