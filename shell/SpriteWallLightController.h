#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

// Designer values of a lift's wall light; nothing reads them at run time.
class SpriteWallLightController : public engine::Behaviour {
public:
    engine::Ptr<engine::Transform> lift;
    float sizeVerticalOffset = 0;
    engine::Ptr<engine::SpriteRenderer> sprite;
    float multiplyScale = 1;
    float defaultSizeHorizontal = 0;
    float defaultForwardPosition = 0;
};
