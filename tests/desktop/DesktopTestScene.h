/*
 * Builds a small fixed scene whose sky, ground and badge have distinct colours, so a check on a
 * drawn picture can tell them apart. The render settings come first, then the lit objects with
 * their camera and sun, and last a canvas whose two children are placed relative to it. The badge
 * constants both lay out the image and tell a check where to look.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace desktop_test {

// Colours the checks look for.
inline const engine::Color kSky{0.2f, 0.45f, 0.9f, 1.0f};
inline const engine::Color kGround{0.15f, 0.75f, 0.15f, 1.0f};
inline const engine::Color kBadge{1.0f, 0.0f, 1.0f, 1.0f};
// The UI image: bottom-left corner of the screen, in pixels.
inline constexpr float kBadgeX = 20, kBadgeY = 20, kBadgeW = 120, kBadgeH = 80;

// Ground, a few cubes, a camera, a light and a canvas with an image and a text.
inline void BuildScene() {
    using namespace engine;
    // Comes before the assignments below, which it would otherwise undo.
    RenderSettings::Reset();
    RenderSettings::skyTopColor = kSky;
    RenderSettings::skyHorizonColor = kSky;
    RenderSettings::ambientLight = Color{0.5f, 0.5f, 0.5f, 1};

    GameObject* ground = CreatePrimitive(PrimitiveType::Plane);
    ground->transform()->SetLocalScale({10, 1, 10});
    ground->GetComponent<MeshRenderer>()->material()->SetColor(kGround);
    for (int i = 0; i < 4; ++i) {
        GameObject* cube = CreatePrimitive(PrimitiveType::Cube);
        // The row is centred on x = 0: i from 0 to 3 gives x = -3, -1, 1 and 3.
        cube->transform()->SetPosition({-3.0f + 2.0f * static_cast<float>(i), 0.5f, 4.0f});
        cube->GetComponent<MeshRenderer>()->material()->SetColor(Color{0.8f, 0.3f, 0.2f, 1});
    }

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 2, -8});
    cam->transform()->LookAt({0, 1.2f, 0});

    GameObject* sun = GameObject::Create("Sun");
    Light* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    sun->transform()->SetEulerAngles({50, -30, 0});

    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    GameObject* badge = GameObject::Create("Badge");
    auto* rt = badge->AddComponent<RectTransform>();
    badge->transform()->SetParent(canvasObject->transform(), false);
    // With anchors and pivot at the parent's bottom-left corner, the position is that of the
    // badge's own corner, so it spans x 20 to 140 and y 20 to 100.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {kBadgeX, kBadgeY};
    rt->sizeDelta = {kBadgeW, kBadgeH};
    badge->AddComponent<Image>()->color = kBadge;
    GameObject* label = GameObject::Create("Label");
    auto* lrt = label->AddComponent<RectTransform>();
    label->transform()->SetParent(canvasObject->transform(), false);
    // The anchors span the parent's top edge, so a width delta of 0 means full width, and the
    // pivot hangs the 60-high label down from that edge.
    lrt->anchorMin = {0, 1};
    lrt->anchorMax = {1, 1};
    lrt->pivot = {0.5f, 1};
    lrt->sizeDelta = {0, 60};
    auto* text = label->AddComponent<Text>();
    text->text = "Coins <b>120</b>";
    text->fontSize = 32;
    text->color = Color{1, 1, 1, 1};
    text->alignment = TextAnchor::MiddleCenter;
}

}  // namespace desktop_test
