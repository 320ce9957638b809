#pragma once
#include <string>
#include <vector>

#include "engine/reflect/DesignerEvent.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

// A choice among options. The chosen option's text is shown in captionText. (Headless there is no
// pop-up list; a desktop backend may draw one and call SetValue.)
class Dropdown : public Selectable {
public:
    struct OptionData {
        std::string text;
        Ptr<Sprite> image;
    };

    std::vector<OptionData> options;
    // Designer value; write it through SetValue or SetValueWithoutNotify.
    int value = 0;
    Ptr<Text> captionText;
    DesignerEvent<int> onValueChanged;

    // Clamps to the options (0 with none); raises onValueChanged when the value changed.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    void Awake() override;

private:
    void Set(int v, bool notify);
};

}  // namespace engine
