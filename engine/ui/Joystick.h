#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class RectTransform;

// On-screen joystick. Press anywhere on the object's graphic and drag: the axes are the drag from the
// press point divided by the background's radius (half its size on screen), clamped to length 1, and
// zero inside the dead zone. The handle is drawn at the axes times the radius times handleRange from
// the background's centre. Releasing (or ForceRelease) puts everything back to 0. While the platform's
// scripted joystick is active, its axes are used instead.
class Joystick : public Behaviour,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler {
public:
    enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

    Ptr<RectTransform> background;
    Ptr<RectTransform> handle;
    float handleRange = 1.0f;
    float deadZone = 0.0f;
    AxisOptions axisOptions = AxisOptions::Both;

    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    Vector2 Direction() const;
    bool isPressed() const { return pressed_; }

    // Drops the current press: axes 0 until the next press.
    void ForceRelease();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
    void OnDisable() override { ForceRelease(); }
    void Update() override;

private:
    RectTransform* Area() const;
    void SetInput(Vector2 input);
    void PlaceHandle(Vector2 input);

    Vector2 input_{0, 0};
    Vector2 pressPosition_{0, 0};
    int pointerId_ = 0;
    bool pressed_ = false;
};

}  // namespace engine
