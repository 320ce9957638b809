#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/render/Material.h"
#include "engine/scene/SettingsAsset.h"

// One price of a skin item: `Value` gems of kind `Index`.
struct PairCostSkinItem {
    std::uint32_t Index = 0;
    std::uint32_t Value = 0;
};

// One item of an outfit part: its look and its prices.
struct MaterialSkinItemData {
    engine::Ptr<engine::Material> material;
    std::vector<PairCostSkinItem> cost;

    const PairCostSkinItem& Item(int index) const { return cost.at(static_cast<size_t>(index)); }
};

// The item list of one outfit part (designer data); item 0 is the free one.
class AllObjectOfBodyPart : public engine::SettingsAsset {
public:
    std::string Name;
    std::vector<MaterialSkinItemData> items;

    int Count() const { return static_cast<int>(items.size()); }
    bool Has(int index) const { return index >= 0 && index < Count(); }
    const MaterialSkinItemData& Item(int index) const { return items.at(static_cast<size_t>(index)); }
};
