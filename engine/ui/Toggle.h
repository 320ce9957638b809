#pragma once
#include <vector>

#include "engine/reflect/DesignerEvent.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off switch; a click flips it. In a group, at most one toggle is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn = false;
    Ptr<ToggleGroup> group;
    // Shown while on (its enabled flag follows isOn).
    Ptr<Graphic> graphic;
    DesignerEvent<bool> onValueChanged;

    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(PointerEventData& eventData) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Set(bool value, bool notify);
};

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

    // Bookkeeping from Toggle.
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    void NotifyToggleOn(Toggle* toggle, bool notify);

private:
    std::vector<Ptr<Toggle>> toggles_;
};

}  // namespace engine
