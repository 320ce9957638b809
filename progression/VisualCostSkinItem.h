#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One price widget of a skin shop row: the amount and the gem's icon.
class VisualCostSkinItem : public engine::Behaviour {
public:
    engine::Ptr<engine::Text> cost;
    engine::Ptr<engine::Image> gem;
};
