/*
 * Implements the shop row's hooks for one outfit part by forwarding them to the two controllers
 * with P as the part. The arrows change the current index and preview it, while buying or setting
 * saves it and then swaps the bonus through Exchange. ReturnValue drops an unsaved preview by
 * reading the worn index back from the record.
 */
#pragma once
#include <vector>

#include "game/ABSettings.h"
#include "progression/BuffKitSkin.h"
#include "progression/BuffSkin.h"
#include "progression/SkinChangerController.h"
#include "progression/SkinChangerItem.h"
#include "progression/SkinChangerItemController.h"
#include "progression/SkinPart.h"

// A shop row bound to one outfit part.
template <SkinPart P>
class SkinChangerPartItem : public SkinChangerItem {
public:
    void ReturnValue() override {
        // With item 2 worn and item 5 previewed, both indexes become 2. They are set before
        // ShowBuff and UpdateView, which work from the current index.
        СurrentIndex = _previousIndex = SkinChangerController::GetCurrentMaterials(P);
        ShowBuff(СurrentIndex);
        UpdateView();
    }
    void AdditiveClickBuy(bool isTakeGem) override {
        // Read before BuyItem, which saves the new index as the worn one; read afterwards, it
        // would give the new item and the old bonus could not be identified.
        const int worn = SkinChangerController::GetCurrentMaterials(P);
        SkinChangerItemController::BuyItem(P, СurrentIndex, isTakeGem);
        Exchange(worn, false);
    }
    void AdditiveClickSet() override {
        // Taken before SaveNewIndex for the same reason as in AdditiveClickBuy. The two paths
        // differ in the flag given to Exchange: true for wearing an owned item, false for a
        // purchase.
        const int worn = SkinChangerController::GetCurrentMaterials(P);
        SkinChangerController::SaveNewIndex(P, СurrentIndex);
        Exchange(worn, true);
    }
    void AdditiveStart() override {
        maxCountSkin = SkinChangerController::GetCountMaterials(P);
        ShowBuff(СurrentIndex);
    }
    void UpdateAdBtn() override { ShowAdBtn(СurrentIndex, SkinChangerController::GetOpenedItems(P)); }
    void AdditiveClickArrow() override {
        SkinChangerController::SetMaterial(P, СurrentIndex);
        ShowBuff(СurrentIndex);
        UpdateAdBtn();
    }
    bool IsItemOpened() override { return SkinChangerController::GetOpenItem(P, СurrentIndex); }
    void GetDataToSetBuyButton(std::vector<PairCostSkinItem>& pairCostSkinItem,
                               std::vector<engine::Ptr<engine::Sprite>>& gems) override {
        SkinChangerItemController::GetValueToButton(P, СurrentIndex, pairCostSkinItem, gems);
        // The row keeps its own copy of the prices last handed to the button, available to derived
        // classes.
        _pairCostSkinItem = pairCostSkinItem;
    }
    bool IsCurrentItemSet() override { return SkinChangerController::IsItemSet(P, СurrentIndex); }

protected:
    std::vector<PairCostSkinItem> _pairCostSkinItem;

private:
    // The item worn before is taken from the record, so a stale row never exchanges the wrong bonus.
    void Exchange(int worn, bool isWear) {
        if (SkinChangerController* outfit = SkinChangerController::Instance()) {
            outfit->ExchangeBuff(P, worn, СurrentIndex, isWear);
            // Raised after ExchangeBuff, so listeners run when the bonus has already been swapped.
            outfit->GetEventBuffSkin().CallOnUpdateBag();
        }
        _previousIndex = СurrentIndex;
    }
    void ShowBuff(int index) {
        if (!_buffShower) return;
        // The two settings are tested independently: either display, both or neither can be
        // updated. The second one takes its level from the part number and the item index, for
        // example 3 and the index for the belt.
        if (ABSettings::IsBuffsV1()) _buffShower->ShowingBuffV1(index, BuffKitSkin::ListBuff(index));
        if (ABSettings::IsBuffsV2()) _buffShower->ShowingBuffV2(BuffSkin::Level(static_cast<int>(P), index));
    }
};
