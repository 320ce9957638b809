#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The loader scene: loads the saved island beside itself behind a progress bar, then leaves.
class AsyncLevelLoader : public engine::Behaviour {
public:
    engine::Ptr<engine::Text> text;
    engine::Ptr<engine::RectTransform> progress;
    engine::Ptr<engine::GameObject> all;
    float defaultWidth = 0;
    float defaultRightOffset = 0;

    void Start() override;

private:
    engine::Routine Load();
    void Show(float p);
};
