#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// What the handlers learn about one pointer. Positions are in screen pixels (origin bottom-left).
struct PointerEventData {
    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    bool dragging = false;
    bool eligibleForClick = false;
    // A drag handler may turn this off when the press begins, so the drag starts with any movement.
    bool useDragThreshold = true;
    // The topmost object under the pointer at this event, the object that took the press, the one
    // that takes the drag, and the one being hovered.
    Ptr<GameObject> pointerCurrentRaycast;
    Ptr<GameObject> pointerPress;
    Ptr<GameObject> pointerDrag;
    Ptr<GameObject> pointerEnter;
};

// Handler interfaces: components implement them to receive pointer events for their object (or for
// any child without a handler of its own).
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
