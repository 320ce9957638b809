/*
 * Gives UI tests a 1000 by 500 screen with a canvas and an event system, plus helpers that build
 * rectangles and inject pointer events. The screen size lives in the UiSystem singleton, and SetUp
 * sets it again for each test, so a size chosen through SetScreen doesn't carry over into the next
 * UiFixture test.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/WorldFixture.h"

namespace testing_support {

// A world with a fixed screen, one overlay canvas and an event system.
class UiFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::UiSystem::Get().SetScreenSizeOverride(engine::Vector2(1000, 500));
        canvasObject = Make("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        events = Make("EventSystem")->AddComponent<engine::EventSystem>();
    }

    void SetScreen(float w, float h) { engine::UiSystem::Get().SetScreenSizeOverride(engine::Vector2(w, h)); }

    // A child rectangle: anchors at `anchor` (both), given size and anchored position.
    engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                engine::Vector2 position = {0, 0}, engine::Vector2 anchor = {0.5f, 0.5f}) {
        auto* go = Make(name);
        go->transform()->SetParent(parent->transform(), false);
        auto* rt = go->AddComponent<engine::RectTransform>();
        // With equal anchors sizeDelta is the full size. Tests that need a stretched rectangle
        // overwrite the anchors afterwards.
        rt->anchorMin = rt->anchorMax = anchor;
        rt->sizeDelta = size;
        rt->anchoredPosition = position;
        return rt;
    }
    engine::Image* ImageAt(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                           engine::Vector2 position = {0, 0}) {
        auto* rt = Rect(name, parent, size, position);
        return rt->gameObject()->AddComponent<engine::Image>();
    }

    // Coordinates are screen pixels with y going up from the bottom. The event is handled within
    // the call, so tests can check its effect without running a frame.
    void Down(float x, float y) { events->InjectPointer(engine::PointerAction::Down, {x, y}); }
    void Move(float x, float y) { events->InjectPointer(engine::PointerAction::Move, {x, y}); }
    void Up(float x, float y) { events->InjectPointer(engine::PointerAction::Up, {x, y}); }
    void Tap(float x, float y) {
        Down(x, y);
        Up(x, y);
    }

    // Null until SetUp has run; a fixture that overrides SetUp must call this one first.
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* events = nullptr;
};

}  // namespace testing_support
