#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "toolkit/AlphaAnimatedImage.h"

namespace Addons::Modules::TouchCursor {

// A screen element of an overlay canvas that follows the held finger, shown only while it is down
// when hideCursorIfNoTouch is set.
class CursorMover : public engine::Behaviour {
public:
    float posLerpParamT = 0.5f;
    bool hideCursorIfNoTouch = true;
    engine::Ptr<AlphaAnimatedImage> cursorImage;
    float lerpAlphaTime = 0.1f;

    void Start() override;
    void Update() override;
};

}  // namespace Addons::Modules::TouchCursor
