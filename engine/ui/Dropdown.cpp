/*
 * Keeps a dropdown's chosen index inside its option list and the caption in step with it. Both
 * setters and Awake go through Set, which raises the event last, so listeners already see the new
 * value and caption.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::Awake() { Set(value, false); }

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::Set(int v, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0. An empty list is handled apart because
    // clamp needs an upper bound no lower than 0, and here it would be -1.
    v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    const bool changed = v != value;
    value = v;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, {}});
    RefreshShownValue();
}

// Goes around Set, so onValueChanged stays silent even when the value drops to 0.
void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.get())
        caption->text = (value >= 0 && value < static_cast<int>(options.size())) ? options[value].text : std::string();
}

using DropdownOptionData = Dropdown::OptionData;
ISLE_TYPE(DropdownOptionData) {
    type.Field("text", &DropdownOptionData::text).Field("image", &DropdownOptionData::image);
}

ISLE_TYPE(Dropdown) {
    type.Base<Selectable>()
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Field("captionText", &Dropdown::captionText)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("SetValue", &Dropdown::SetValue);
}

}  // namespace engine
