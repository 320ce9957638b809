#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

// Shows buttonOn or buttonOff on its image as its toggle turns on or off.
class ButtonSpriteSwapper : public engine::Behaviour {
public:
    engine::Ptr<engine::Toggle> toggle;
    engine::Ptr<engine::Sprite> buttonOff;
    engine::Ptr<engine::Sprite> buttonOn;
    engine::Ptr<engine::Image> image;

    void OnValueChanged(bool value);
    void Awake() override;
};
