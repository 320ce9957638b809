#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/render/Material.h"
#include "engine/scene/SettingsAsset.h"

// One gem kind: money value and the shard material that holds it.
struct GemUtils {
    int Cost = 0;
    engine::Ptr<engine::Material> Material;
};

class GemsObject : public engine::SettingsAsset {
public:
    std::vector<GemUtils> gems;
};
