/*
 * Supplies the skin shop rows with item prices, gem icons and the purchase itself. A price starts
 * in the part's item list, which Skins finds. GetValueToButton copies it out, and BuyItem fetches
 * it again through the same call, so the amount paid follows the same rule as the amount shown.
 * Payment goes to the shared gem store and ownership to SkinChangerController. BuyItem subtracts
 * without consulting IsAffordable, so that test belongs to the caller and comes first.
 */
#include "progression/SkinChangerItemController.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/InventoryController.h"
#include "progression/SkinChangerItem.h"

ISLE_TYPE(SkinChangerItemController) {
    type.Base<engine::Behaviour>()
        .Field("items", &SkinChangerItemController::items)
        .Field("gemSprites", &SkinChangerItemController::gemSprites)
        .Field("capSkins", &SkinChangerItemController::capSkins)
        .Field("glassSkins", &SkinChangerItemController::glassSkins)
        .Field("beltSkins", &SkinChangerItemController::beltSkins)
        .Field("sneakersSkins", &SkinChangerItemController::sneakersSkins)
        .Field("bodySkins", &SkinChangerItemController::bodySkins);
}

// Rows are touched once SkinChangerController reports its data loaded, because ReturnValue reads
// the worn index from there.
void SkinChangerItemController::OnEnable() {
    if (!SkinChangerController::IsCompletedLoadInstance()) return;
    for (const auto& item : items) {
        if (!item) continue;
        // InitBuffShower goes first: ReturnValue shows the item's bonus through the row's
        // _buffShower and skips it while that pointer is empty.
        item->InitBuffShower();
        item->ReturnValue();
    }
}

// The arrows put previewed items on the character without saving them, so closing the shop hands
// the look back to the saved outfit.
void SkinChangerItemController::OnDisable() { SkinChangerController::ReturnToSavedSkinVisual(); }

// Maps the part number to a member pointer, so the table must follow the SkinPart values and not
// the field order: Body is 2 and sits third here, though bodySkins is declared last. A list set on
// the shop wins; the result is null when neither controller supplies one.
const AllObjectOfBodyPart* SkinChangerItemController::Skins(SkinPart part) {
    // By part number.
    static constexpr std::array<engine::Ptr<AllObjectOfBodyPart> SkinChangerItemController::*, 5> kLists{
        &SkinChangerItemController::capSkins, &SkinChangerItemController::glassSkins, &SkinChangerItemController::bodySkins,
        &SkinChangerItemController::beltSkins, &SkinChangerItemController::sneakersSkins};
    if (const SkinChangerItemController* shop = Instance())
        if (AllObjectOfBodyPart* own = (shop->*kLists.at(static_cast<size_t>(part))).get()) return own;
    const SkinChangerController* outfit = SkinChangerController::Instance();
    return outfit ? outfit->Skins(part) : nullptr;
}

// A gem kind beyond the store counts as zero held, so such a pair passes at price 0 and fails at
// any higher one. The sign is tested before the cast, since -1 would otherwise become 4294967295
// and cover any price. Holding exactly the price is enough: 5 held against 5 passes.
bool SkinChangerItemController::IsAffordable(const PairCostSkinItem& pair) {
    const std::vector<int>& gems = InventoryController::Gems.Value();
    const int held = pair.Index < gems.size() ? gems[pair.Index] : 0;
    return held >= 0 && static_cast<std::uint32_t>(held) >= pair.Value;
}

void SkinChangerItemController::PayForItem(const std::vector<PairCostSkinItem>& cost) {
    std::vector<int>& gems = InventoryController::Gems.MutableValue();
    for (const PairCostSkinItem& pair : cost) {
        if (pair.Index >= gems.size()) {
            engine::Log::Warning("SkinChangerItemController: gem kind " + std::to_string(pair.Index) +
                                 " is not in the gem store; nothing taken for it");
            continue;
        }
        gems[pair.Index] -= static_cast<int>(pair.Value);
    }
    // One update after the loop covers all the pairs, so listeners notified by it find the whole
    // price already taken.
    InventoryController::Gems.InvokeUpdate();
}

void SkinChangerItemController::BuyItem(SkinPart part, int index, bool takeMoney) {
    if (takeMoney) {
        std::vector<PairCostSkinItem> pairs;
        std::vector<engine::Ptr<engine::Sprite>> sprites;
        GetValueToButton(part, index, pairs, sprites);
        PayForItem(pairs);
    }
    SkinChangerController::SaveNewIndex(part, index);
}

void SkinChangerItemController::GetValueToButton(SkinPart part, int currentIndex,
                                                 std::vector<PairCostSkinItem>& pairCostSkinItem,
                                                 std::vector<engine::Ptr<engine::Sprite>>& gems) {
    // The caller's vector may still hold another item's prices; clearing it first means an unknown
    // part list or index yields no prices and no icons.
    pairCostSkinItem.clear();
    const AllObjectOfBodyPart* list = Skins(part);
    if (list && list->Has(currentIndex)) {
        const std::vector<PairCostSkinItem>& cost = list->Item(currentIndex).cost;
        if (cost.size() > static_cast<size_t>(kMaxPricePairs))
            engine::Log::Warning("SkinChangerItemController: item " + std::to_string(currentIndex) + " of part " +
                                 std::to_string(static_cast<int>(part)) + " has more than six prices; the first six count");
        // With eight listed prices n is 6, and the last two are neither shown nor paid.
        const size_t n = std::min(cost.size(), static_cast<size_t>(kMaxPricePairs));
        pairCostSkinItem.assign(cost.begin(), cost.begin() + static_cast<std::ptrdiff_t>(n));
    }
    gems = GetGemsSprites(pairCostSkinItem);
}

std::vector<engine::Ptr<engine::Sprite>> SkinChangerItemController::GetGemsSprites(
    const std::vector<PairCostSkinItem>& pairs) {
    const SkinChangerItemController* shop = Instance();
    const ListGemValue* list = shop ? shop->gemSprites.get() : nullptr;
    std::vector<engine::Ptr<engine::Sprite>> out;
    // The result stays parallel to `pairs`: a kind without a sprite, or a missing sprite list,
    // still adds an empty pointer, so icon i belongs to price i.
    for (const PairCostSkinItem& pair : pairs) {
        if (list && pair.Index < list->GetGemsSprite().size())
            out.push_back(list->GetGemsSprite()[pair.Index]);
        else
            out.emplace_back();
    }
    return out;
}
