#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/IEnvironmentPanel.h"

// In the preview cohort, a taller booster background with pictures instead of the default texts.
class PreviewBoosterABController : public engine::Behaviour, public IEnvironmentPanel {
public:
    float newHeight = 0;
    engine::Ptr<engine::RectTransform> background;
    std::vector<engine::Ptr<engine::Text>> defaultText;
    std::vector<engine::Ptr<engine::GameObject>> previewBooster;

    void InitPanel() override;
};
