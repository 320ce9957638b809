#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/Save.h"

// Whether a tower look is the one shown.
struct InfoSkin {
    bool IsActive = false;
};

// One look of the idle tower; its state is kept in the Save component beside it.
class SkinIncome : public engine::Behaviour {
public:
    engine::Ptr<Save> _save;
    std::vector<engine::Ptr<engine::Transform>> _parts;
    InfoSkin Info;

    void Start() override;
    void OnApplicationQuit() override;
    void ActivateSkin(bool state);
};
