#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

enum class PointerAction { Down, Move, Up };

// Turns pointer input into UI events. Hit-testing goes through the graphics of the root overlay
// canvases, topmost first (higher sorting order, then later in draw order); events go to the first
// object, from the hit object up through its parents, that has a handler for them. Pointer input
// comes from the platform's primary pointer each frame, or directly through InjectPointer.
class EventSystem : public Behaviour {
public:
    // The platform's primary pointer (touch or left mouse) comes in as pointer 0.
    static constexpr int kPlatformPointer = 0;

    // Distance in pixels a pressed pointer moves before a drag begins.
    int pixelDragThreshold = 10;

    // The first active event system, or null.
    static EventSystem* current();

    // Processes one pointer change now.
    void InjectPointer(PointerAction action, Vector2 position, int pointerId = 0,
                       InputButton button = InputButton::Left);
    // Whether the pointer (any known pointer for -1) is over a UI graphic that takes rays.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    bool IsPointerPressed(int pointerId = 0) const;

    // Objects hit at a screen point, topmost first.
    static std::vector<GameObject*> RaycastAll(Vector2 screenPoint);

    void Update() override;
    void OnDisable() override;

private:
    struct PointerState {
        PointerEventData data;
        std::vector<Ptr<GameObject>> hovered;
        bool pressed = false;
        bool known = false;
    };

    void ProcessMove(PointerState& p, Vector2 position, GameObject* hit);
    void ProcessDown(PointerState& p, GameObject* hit);
    void ProcessUp(PointerState& p, GameObject* hit);
    void UpdateHover(PointerState& p, GameObject* hit);
    void ReleaseAll();
    void PollPlatformPointer();

    std::map<int, PointerState> pointers_;
    Vector2 platformPosition_;
    bool platformKnown_ = false;
};

}  // namespace engine
