#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// The map screen's fog: clears the character's path through the mine and stores the fog on focus
// loss and quit.
class MapFogController : public engine::Behaviour {
public:
    static constexpr float kRevealStep = 0.5f;

    engine::Ptr<engine::GameObject> mapButton;
    float fadeRadius = 1;
    // The map camera (its orthographic size sizes the fog image).
    engine::Ptr<engine::Camera> mapSliderCamera;
    engine::Ptr<engine::RectTransform> parentRectTransform;
    float offsetPlayer = 0;
    engine::Ptr<engine::RawImage> rawImage;
    engine::Ptr<engine::Texture2D> fog;
    engine::Vector2 lastPlayerPosition{0, 10};
    int fogWidth = 0;
    int fogHeight = 0;
    float maxRadius = 0;

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    // Clears the disc of `maxRadius` pixels around column c and depth d (rows count down from the top).
    void Reveal(int c, int d);

private:
    engine::Routine SetUp();
    void SizeImage();
    void Save();
};
