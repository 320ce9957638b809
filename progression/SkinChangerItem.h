#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/AllObjectOfBodyPart.h"
#include "progression/BuffShower.h"
#include "progression/VisualCostSkinItem.h"

// One row of the skin shop: arrows preview the part's items on the character, an owned item can be
// worn, an unowned one shows its gem prices and can be bought when every price is affordable.
class SkinChangerItem : public engine::Behaviour {
public:
    static constexpr int kPriceWidgets = 6;

    engine::Ptr<engine::Text> counterSkin;
    engine::Ptr<engine::Button> openButton;
    engine::Ptr<engine::Button> setButton;
    engine::Ptr<VisualCostSkinItem> visualCostSkinItem;  // the price widgets' template
    engine::Ptr<engine::Transform> parentVisualCost;
    std::vector<engine::Ptr<VisualCostSkinItem>> costs;
    int СurrentIndex = 0;
    int maxCountSkin = 0;
    engine::Ptr<engine::VerticalLayoutGroup> verticalGroup;
    engine::Ptr<engine::RectTransform> parentRectTransform, costParentRectTransform, thisRectTransform;

    void OnClickLeft();
    void OnClickRight();
    void OnClickBuy();
    void OnClickSet();
    // The rewarded unlock: owned and worn without payment.
    void OnClickFreeBuy();
    void UpdateView();
    void InitBuffShower();
    void RebuildLayout();
    void RecalculateHeightView(engine::GameObject* object, bool endValue);
    // Editing helpers: the layout references from the surrounding objects.
    void FindComponents();

    // The previewed and the previous item become the worn one.
    virtual void ReturnValue() = 0;
    virtual void AdditiveClickBuy(bool isTakeGem) = 0;
    virtual void AdditiveClickSet() = 0;
    virtual void AdditiveStart() = 0;
    virtual void UpdateAdBtn() = 0;
    virtual void AdditiveClickArrow() = 0;
    virtual bool IsItemOpened() = 0;
    virtual void GetDataToSetBuyButton(std::vector<PairCostSkinItem>& pairCostSkinItem,
                                       std::vector<engine::Ptr<engine::Sprite>>& gems) = 0;
    virtual bool IsCurrentItemSet() = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The rewarded-unlock offer for the previewed item; the offer arrives with the skin shop.
    void ShowAdBtn(int /*currentIndex*/, const std::vector<bool>& /*itemsOpened*/) {}
    void ShowAdBtn(bool /*state*/) {}
    // A bought or unlocked item counts for the medium quest of buying skins.
    static void CountBuyQuest();

    int _previousIndex = 0;
    engine::Ptr<BuffShower> _buffShower;

private:
    void CreateCostWidgets();
    bool started = false;
    engine::ListenerId updateListener{};
};
