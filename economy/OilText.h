/*
 * Declares a counter that adds a panel, a colour and a flag for a full tank, and overrides four
 * steps of its base.
 */
#pragma once
#include "economy/CounterText.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

// The carried-oil counter with its tank-full banner.
class OilText : public CounterText {
public:
    engine::Ptr<engine::RectTransform> fullPanel;
    engine::Color fullColor = engine::Color::red();
    bool isFullOil = false;

    void Start() override;
    void Update() override;

protected:
    void Subscribe() override;
    void OnCountFinished() override;
};
