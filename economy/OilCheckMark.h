#pragma once
#include "economy/OilPumpTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

// The badge over a pump with its remaining stock.
class OilCheckMark : public engine::Behaviour {
public:
    engine::Ptr<OilPumpTrigger> pump;
    engine::Ptr<engine::Text> textCount;
    engine::Ptr<engine::GameObject> greenBackground, redBackground;

    void Start() override;

private:
    void ShowStock(double stock);
    void SetRed();
    void Reveal();
};
