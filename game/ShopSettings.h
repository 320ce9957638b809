#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/render/Material.h"
#include "game/CostValues.h"

// A selling point's settings.
struct ShopSettings {
    float Speed = 0;
    engine::Ptr<engine::GameObject> Prefab;
};

// The oil selling point: money per unit of oil and the look of each oil kind.
struct OilShopSettings : ShopSettings {
    engine::Ptr<CostValues> CostOneUnit;
    std::vector<engine::Ptr<engine::Material>> material;
};
