#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "toolkit/Singleton.h"

// One balloon model on the character's back.
class BalonObjectController : public engine::Behaviour {
public:
    engine::Vector3 defaultScale = engine::Vector3::one();
    void SetDefaultScale();
};

// The balloon tank's look: it grows with its level or changes model every few levels.
class BalonVisualController : public Singleton<BalonVisualController> {
public:
    std::vector<engine::Ptr<BalonObjectController>> balon;
    std::vector<engine::Ptr<BalonObjectController>> doubleBalon;
    int levelChangeSKin = 5;
    int currentIndexSkin = 0;
    bool isDoubleBalon = true;

    static void UpgradeScaleBalon();

    void Start() override;

private:
    void Refresh();
};
