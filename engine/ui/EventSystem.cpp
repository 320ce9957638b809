/*
 * Turns pointer changes into handler calls on game objects. InjectPointer is the way in: it
 * hit-tests the position, runs ProcessMove so that hover and drag are current, then ProcessDown or
 * ProcessUp. Each pointer id has its own PointerState in pointers_, which carries the press, the
 * drag target and the hovered chain from one call to the next. Update feeds the platform pointer
 * through the same path, and OnDisable releases what is still held.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// A component that is not a Behaviour has no enabled state to ask for, so its object's active
// state decides.
bool Live(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    return b ? b->isActiveAndEnabled() : c->gameObject()->activeInHierarchy();
}

template <class I>
bool HasHandler(const GameObject* go) {
    for (I* h : go->GetComponents<I>())
        if (Live(dynamic_cast<Component*>(h))) return true;
    return false;
}

// Calls every live handler of I on the object; false when it has none.
template <class I, class F>
bool Execute(GameObject* go, F&& call) {
    if (!go) return false;
    bool any = false;
    for (I* h : go->GetComponents<I>()) {
        auto* c = dynamic_cast<Component*>(h);
        if (!Live(c)) continue;
        // Set before the call, so the result tells that a live handler exists, not how its call
        // went.
        any = true;
        World::Current()->Guard("pointer event", c, [&] { call(*h); });
    }
    return any;
}

// The first object from `start` up through its parents with a live handler of I.
template <class I>
GameObject* HandlerOf(GameObject* start) {
    for (GameObject* go = start; go; go = go->ParentObject())
        if (HasHandler<I>(go)) return go;
    return nullptr;
}

// Only the nearest object with a live handler gets the call, and its parents do not. Returns that
// object, or null when there is none.
template <class I, class F>
GameObject* ExecuteHierarchy(GameObject* start, F&& call) {
    GameObject* target = HandlerOf<I>(start);
    if (target) Execute<I>(target, call);
    return target;
}

// Leaf first, root last; empty for a null leaf.
std::vector<GameObject*> Chain(GameObject* leaf) {
    std::vector<GameObject*> out;
    for (GameObject* go = leaf; go; go = go->ParentObject()) out.push_back(go);
    return out;
}

}  // namespace

EventSystem* EventSystem::current() { return FindObjectOfType<EventSystem>(); }

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<GameObject*> hits;
    auto canvases = UiSystem::RootCanvases();
    // Both loops run backwards because what is drawn later lies on top; the front of hits is then
    // the topmost object.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject* root = (*it)->gameObject();
        if (auto* rt = root->GetComponent<RectTransform>()) rt->SyncTree();
        std::vector<Graphic*> drawOrder = root->GetComponentsInChildren<Graphic>();
        for (auto g = drawOrder.rbegin(); g != drawOrder.rend(); ++g)
            if ((*g)->Raycast(screenPoint)) hits.push_back((*g)->gameObject());
    }
    return hits;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Tests the pointer's last reported position against the UI as it stands now, so the answer
    // can change without the pointer moving.
    for (const auto& [id, p] : pointers_)
        if (p.known && (pointerId < 0 || id == pointerId) && !RaycastAll(p.data.position).empty()) return true;
    return false;
}

bool EventSystem::IsPointerPressed(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pressed;
}

void EventSystem::InjectPointer(PointerAction action, Vector2 position, int pointerId, InputButton button) {
    PointerState& p = pointers_[pointerId];
    p.data.pointerId = pointerId;
    // The button is fixed at the press: events that arrive while the pointer is held don't change
    // it.
    if (!p.pressed) p.data.button = button;
    const auto hits = RaycastAll(position);
    GameObject* hit = hits.empty() ? nullptr : hits.front();
    // The move comes first so that ProcessDown finds the new position to store as pressPosition,
    // and enter events arrive before the down event.
    ProcessMove(p, position, hit);
    // A second Down while pressed, or an Up with no press, acts as a plain move.
    if (action == PointerAction::Down && !p.pressed) ProcessDown(p, hit);
    if (action == PointerAction::Up && p.pressed) ProcessUp(p, hit);
}

// Compares the old and new chains of hit object and parents. Exits run from leaf to root, then
// enters from root to leaf. Going from one button to its sibling under a shared panel sends an
// exit to the first and an enter to the second, and nothing to the panel.
void EventSystem::UpdateHover(PointerState& p, GameObject* hit) {
    const auto next = Chain(hit);
    // Copied because p.hovered is rewritten before the enter loop compares against the old chain.
    // An entry whose object has died tests as null and is skipped.
    std::vector<Ptr<GameObject>> old = p.hovered;
    auto contains = [](const auto& list, GameObject* go) {
        return std::any_of(list.begin(), list.end(), [&](const auto& x) { return x == go; });
    };
    p.data.pointerEnter = hit;
    for (const auto& h : old)
        if (h && !contains(next, h.get()))
            Execute<IPointerExitHandler>(h.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(p.data); });
    p.hovered.clear();
    for (GameObject* go : next) p.hovered.emplace_back(go);
    for (auto it = next.rbegin(); it != next.rend(); ++it)
        if (!std::any_of(old.begin(), old.end(), [&](const auto& x) { return x == *it; }))
            Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& x) { x.OnPointerEnter(p.data); });
}

void EventSystem::ProcessMove(PointerState& p, Vector2 position, GameObject* hit) {
    // A pointer's first report has no earlier position, so its delta is zero and not a jump from
    // the origin.
    p.data.delta = p.known ? position - p.data.position : Vector2::zero();
    p.data.position = position;
    p.data.pointerCurrentRaycast = hit;
    p.known = true;
    UpdateHover(p, hit);
    if (!p.pressed) return;
    GameObject* drag = p.data.pointerDrag.get();
    if (drag && !p.data.dragging) {
        const float threshold = p.data.useDragThreshold ? float(pixelDragThreshold) : 0.0f;
        // Measured from the press point, so slow movement adds up over many events. With a
        // threshold of 10, being (6, 8) away gives 36 + 64 = 100 and starts the drag.
        const Vector2 moved = position - p.data.pressPosition;
        // The delta test keeps a zero threshold from starting a drag on an event without movement.
        if (p.data.delta != Vector2::zero() && moved.sqrMagnitude() >= threshold * threshold) {
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& x) { x.OnBeginDrag(p.data); });
            p.data.dragging = true;
            // A drag taken by another object cancels the press.
            if (GameObject* press = p.data.pointerPress.get(); press && press != drag) {
                Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& x) { x.OnPointerUp(p.data); });
                p.data.eligibleForClick = false;
                // Cleared so that ProcessUp sends this object neither a second up nor a click.
                p.data.pointerPress = nullptr;
            }
        }
    }
    // Also runs in the call that began the drag, so the first OnDrag follows OnBeginDrag at once.
    // The target is read again because a handler may have destroyed it.
    if (p.data.dragging && p.data.delta != Vector2::zero())
        if (GameObject* d = p.data.pointerDrag.get())
            Execute<IDragHandler>(d, [&](IDragHandler& x) { x.OnDrag(p.data); });
}

void EventSystem::ProcessDown(PointerState& p, GameObject* hit) {
    p.pressed = true;
    p.data.pressPosition = p.data.position;
    p.data.delta = Vector2::zero();
    p.data.eligibleForClick = true;
    p.data.dragging = false;
    // Restored on each press, before OnInitializePotentialDrag below gives the drag target its
    // chance to turn it off, as Joystick does.
    p.data.useDragThreshold = true;
    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& x) { x.OnPointerDown(p.data); });
    // An object that handles clicks but not downs still becomes the press target, or ProcessUp
    // would have nothing to click.
    if (!press) press = HandlerOf<IPointerClickHandler>(hit);
    p.data.pointerPress = press;
    GameObject* drag = HandlerOf<IDragHandler>(hit);
    p.data.pointerDrag = drag;
    if (drag)
        Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& x) {
            x.OnInitializePotentialDrag(p.data);
        });
}

void EventSystem::ProcessUp(PointerState& p, GameObject* hit) {
    // Cleared before the handlers run, so IsPointerPressed is already false inside them.
    p.pressed = false;
    GameObject* press = p.data.pointerPress.get();
    if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& x) { x.OnPointerUp(p.data); });
    // A click needs the release to lead up to the same object as the press. Letting go over a
    // button's child still clicks it; sliding off the button first gives an up but no click.
    if (press && p.data.eligibleForClick && HandlerOf<IPointerClickHandler>(hit) == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& x) { x.OnPointerClick(p.data); });
    if (p.data.dragging)
        if (GameObject* d = p.data.pointerDrag.get())
            Execute<IEndDragHandler>(d, [&](IEndDragHandler& x) { x.OnEndDrag(p.data); });
    p.data.dragging = false;
    p.data.eligibleForClick = false;
    p.data.pointerPress = nullptr;
    p.data.pointerDrag = nullptr;
}

void EventSystem::ReleaseAll() {
    // No new position comes with a release of this kind, so the last hit object is used.
    for (auto& [id, p] : pointers_)
        if (p.pressed) ProcessUp(p, p.data.pointerCurrentRaycast.get());
}

void EventSystem::OnDisable() { ReleaseAll(); }

void EventSystem::Update() {
    // With several event systems loaded (additive scenes), only the current one reads the platform.
    if (current() == this) PollPlatformPointer();
}

void EventSystem::PollPlatformPointer() {
    if (!InputSystem::Find()) return;
    const Vector3 p3 = Input::mousePosition();
    const Vector2 position{p3.x, p3.y};
    const bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
    // The first poll only records the position, since there is nothing to compare it with.
    const bool moved = platformKnown_ && position != platformPosition_;
    platformPosition_ = position;
    platformKnown_ = true;
    // Down carries the position itself, so no separate Move is sent. Up is tested on its own, so a
    // press and release within one frame both arrive, in that order.
    if (down)
        InjectPointer(PointerAction::Down, position, kPlatformPointer);
    else if (moved)
        InjectPointer(PointerAction::Move, position, kPlatformPointer);
    if (up) InjectPointer(PointerAction::Up, position, kPlatformPointer);
}

ISLE_TYPE(EventSystem) { type.Base<Behaviour>().Field("pixelDragThreshold", &EventSystem::pixelDragThreshold); }

}  // namespace engine
