#pragma once
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/IEnvironmentPanel.h"

class GemText;

// One line of the gem list: icon and count of one gem kind.
struct GemUI {
    engine::Ptr<engine::RectTransform> Rect;
    engine::Ptr<engine::Image> Image;
    engine::Ptr<engine::Text> Value;
    engine::Vector2 initialScale;
    float initialScaleImage = 1;
    engine::Coroutine animText;
    engine::Coroutine animImage;
    double lastValue = 0;
};

struct PairGems {
    int Index = 0;
    double Count = 0;
};

// The game screen's per-kind gem list, in place of the single gem counter when the flag asks for it:
// lines ordered by count, smallest first; a kind's line appears with its first gem and its icon pops
// on every gain.
class ListGemValue : public engine::Behaviour, public IEnvironmentPanel {
public:
    static constexpr float kCountTime = 0.5f;
    static constexpr float kGrowTime = 0.25f;

    std::vector<GemUI> items;
    float scaleToAddOnClick = 0.25f;
    float animationTime = 0.075f;
    engine::AnimationCurve animationCurve;
    std::vector<engine::Ptr<engine::Sprite>> gemSprites;
    engine::Ptr<engine::VerticalLayoutGroup> group, groupList;
    engine::Ptr<GemText> defaultGemText;

    const std::vector<engine::Ptr<engine::Sprite>>& GetGemsSprite() const { return gemSprites; }

    void InitPanel() override;
    void SetText(const std::vector<int>& gems);
    void SetTextToItem(GemUI& item, double newValue);
    void Animation(GemUI& item);

private:
    engine::Routine WriteText(GemUI& item, double newValue);
    static bool Shown(const GemUI& item);
};
