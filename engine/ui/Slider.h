#pragma once
#include "engine/reflect/DesignerEvent.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue, set by pressing or dragging along the slider's rectangle.
class Slider : public Selectable,
               public IPointerDownHandler,
               public IDragHandler,
               public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // Designer value; write it through SetValue or SetValueWithoutNotify.
    float value = 0.0f;
    Direction direction = Direction::LeftToRight;
    Ptr<RectTransform> fillRect;
    Ptr<RectTransform> handleRect;
    DesignerEvent<float> onValueChanged;

    // Clamps to the range (rounds with wholeNumbers); raises onValueChanged when the value changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
    void Awake() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPoint);
};

}  // namespace engine
