#pragma once
#include <functional>

#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// One flying "+N" label with its icon.
class ValueUIParticle : public engine::Behaviour {
public:
    engine::Ptr<engine::Text> Text;
    engine::Ptr<engine::Image> Image;
    engine::Ptr<engine::RectTransform> RectTransform;
    engine::Ptr<engine::CanvasGroup> CanvasGroup;

    void SetSprite(engine::Sprite* sprite);
    void SetValue(double count);
    // Rises 300 units over 1 s while fading in and out, then deactivates and calls onComplete.
    void StartAnimation(double count, std::function<void()> onComplete);
};
