#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/render/Sprite.h"
#include "game/ListGemValue.h"
#include "progression/AllObjectOfBodyPart.h"
#include "progression/SkinChangerController.h"
#include "progression/SkinPart.h"
#include "toolkit/Singleton.h"

class SkinChangerItem;

// The skin shop's rows and the prices of the parts' items.
class SkinChangerItemController : public Singleton<SkinChangerItemController> {
public:
    // Price pairs one item shows, tests and pays.
    static constexpr int kMaxPricePairs = 6;

    std::vector<engine::Ptr<SkinChangerItem>> items;
    engine::Ptr<ListGemValue> gemSprites;
    engine::Ptr<AllObjectOfBodyPart> capSkins, glassSkins, beltSkins, sneakersSkins, bodySkins;

    // Takes each pair's gems from the gem store.
    static void PayForItem(const std::vector<PairCostSkinItem>& cost);
    // Pays for the item (when `takeMoney`) and saves it as owned and worn.
    static void BuyItem(SkinPart part, int index, bool takeMoney);
    // The item's price pairs (at most kMaxPricePairs) and the gem icon of each.
    static void GetValueToButton(SkinPart part, int currentIndex, std::vector<PairCostSkinItem>& pairCostSkinItem,
                                 std::vector<engine::Ptr<engine::Sprite>>& gems);
    static std::vector<engine::Ptr<engine::Sprite>> GetGemsSprites(const std::vector<PairCostSkinItem>& pairs);
    // The player holds the pair's gems.
    static bool IsAffordable(const PairCostSkinItem& pair);

#define ISLE_SKIN_ITEM_OPS(P, M, I)                                                                     \
    static void Buy##I##Item(int index, bool takeMoney) { BuyItem(P, index, takeMoney); }               \
    static void Get##I##ValueToButton(int currentIndex, std::vector<PairCostSkinItem>& pairCostSkinItem, \
                                      std::vector<engine::Ptr<engine::Sprite>>& gems) {                 \
        GetValueToButton(P, currentIndex, pairCostSkinItem, gems);                                      \
    }
    ISLE_SKIN_PARTS(ISLE_SKIN_ITEM_OPS)
#undef ISLE_SKIN_ITEM_OPS

    void OnEnable() override;
    void OnDisable() override;

private:
    // The part's list from the shop, else from the outfit controller.
    static const AllObjectOfBodyPart* Skins(SkinPart part);
};
