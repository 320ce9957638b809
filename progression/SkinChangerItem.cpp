/*
 * Drives one row of the skin shop, where arrows step through a part's items and buttons buy or
 * wear the shown one. Start builds the price widgets and draws the row; after that, each click
 * changes the state through the Additive hooks and then redraws. Purchases redraw through the
 * shared OnUpdateSkin event, which reaches every enabled row that has started, while browsing and
 * wearing redraw this row only. UpdateView picks between the wear button for an owned item and the
 * prices with the buy button for the rest.
 */
#include "progression/SkinChangerItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "game/FeedbackServices.h"
#include "progression/EventsSkin.h"
#include "progression/SkinChangerItemController.h"
#include "toolkit/Helper.h"

ISLE_TYPE(SkinChangerItem) {
    type.Base<engine::Behaviour>()
        .Field("counterSkin", &SkinChangerItem::counterSkin)
        .Field("openButton", &SkinChangerItem::openButton)
        .Field("setButton", &SkinChangerItem::setButton)
        .Field("visualCostSkinItem", &SkinChangerItem::visualCostSkinItem)
        .Field("parentVisualCost", &SkinChangerItem::parentVisualCost)
        .Field("verticalGroup", &SkinChangerItem::verticalGroup)
        .Field("parentRectTransform", &SkinChangerItem::parentRectTransform)
        .Field("costParentRectTransform", &SkinChangerItem::costParentRectTransform)
        .Field("thisRectTransform", &SkinChangerItem::thisRectTransform)
        .Method("OnClickLeft", &SkinChangerItem::OnClickLeft)
        .Method("OnClickRight", &SkinChangerItem::OnClickRight)
        .Method("OnClickBuy", &SkinChangerItem::OnClickBuy)
        .Method("OnClickSet", &SkinChangerItem::OnClickSet)
        .Method("OnClickFreeBuy", &SkinChangerItem::OnClickFreeBuy)
        .Method("FindComponents", &SkinChangerItem::FindComponents);
}

namespace {

void Show(engine::Component* c, bool value) {
    if (c) c->gameObject()->SetActive(value);
}

}  // namespace

void SkinChangerItem::Start() {
    CreateCostWidgets();
    InitBuffShower();
    AdditiveStart();
    // Set only after the widgets and hooks are ready; until then the OnUpdateSkin listener ignores
    // events.
    started = true;
    UpdateView();
}

void SkinChangerItem::OnEnable() {
    // The callback holds this handle and tests it before use, so it does not rely on a bare
    // `this`.
    const engine::Ptr<SkinChangerItem> self(this);
    updateListener = EventsSkin::OnUpdateSkin.AddListener(this, [self] {
        if (self && self->started) self->UpdateView();
    });
}

void SkinChangerItem::OnDisable() { EventsSkin::OnUpdateSkin.RemoveListener(updateListener); }

void SkinChangerItem::CreateCostWidgets() {
    if (!visualCostSkinItem) {
        engine::Log::Warning("SkinChangerItem " + gameObject()->name() + ": no price widget template; prices are not shown");
        return;
    }
    // Creates a fixed set of widgets once; UpdateView reuses them by showing and hiding.
    for (int i = 0; i < kPriceWidgets; ++i)
        costs.emplace_back(engine::Instantiate(visualCostSkinItem.get(), parentVisualCost.get()));
}

void SkinChangerItem::InitBuffShower() { _buffShower = GetComponent<BuffShower>(); }

void SkinChangerItem::OnClickLeft() {
    if (maxCountSkin <= 0) return;
    // Wraps around: with 5 items, left from index 0 goes to 4, and right from 4 goes back to 0.
    if (--СurrentIndex < 0) СurrentIndex = maxCountSkin - 1;
    AdditiveClickArrow();
    UpdateView();
}

void SkinChangerItem::OnClickRight() {
    if (maxCountSkin <= 0) return;
    if (++СurrentIndex >= maxCountSkin) СurrentIndex = 0;
    AdditiveClickArrow();
    UpdateView();
}

void SkinChangerItem::CountBuyQuest() {
    TellQuestDeed(QuestSlot::Medium, TypeQuest::BuySkin);
}

void SkinChangerItem::OnClickBuy() {
    // The button guards these too; a press by other means never pays twice or goes into debt.
    if (IsItemOpened()) {
        engine::Log::Warning("SkinChangerItem " + gameObject()->name() + ": item " + std::to_string(СurrentIndex) +
                             " is owned already; nothing bought");
        return;
    }
    std::vector<PairCostSkinItem> pairs;
    std::vector<engine::Ptr<engine::Sprite>> gems;
    GetDataToSetBuyButton(pairs, gems);
    // Every price is checked before anything is paid, so an item with several gem prices is never
    // bought in part.
    for (const PairCostSkinItem& pair : pairs)
        if (!SkinChangerItemController::IsAffordable(pair)) {
            engine::Log::Warning("SkinChangerItem " + gameObject()->name() + ": not enough gems for item " +
                                 std::to_string(СurrentIndex) + "; nothing bought");
            return;
        }
    // The argument is true for a paid purchase and false for a free one.
    AdditiveClickBuy(true);
    CountBuyQuest();
    // This row listens to the event too, so it needs no UpdateView call of its own.
    EventsSkin::CallOnUpdateSkin();
}

void SkinChangerItem::OnClickFreeBuy() {
    AdditiveClickBuy(false);
    CountBuyQuest();
    EventsSkin::CallOnUpdateSkin();
}

void SkinChangerItem::OnClickSet() {
    if (!IsItemOpened()) {
        engine::Log::Warning("SkinChangerItem " + gameObject()->name() + ": item " + std::to_string(СurrentIndex) +
                             " is not owned; it cannot be worn");
        return;
    }
    AdditiveClickSet();
    UpdateView();
}

void SkinChangerItem::UpdateView() {
    // The index counts from 0 but is shown from 1, so index 0 of 5 items reads "1/5".
    if (counterSkin) counterSkin->text = std::to_string(СurrentIndex + 1) + "/" + std::to_string(maxCountSkin);
    if (IsItemOpened()) {
        RebuildLayout();
        Show(openButton.get(), false);
        const bool isSet = IsCurrentItemSet();
        engine::Log::Info(std::string("isCurrentItemSet = ") + (isSet ? "True" : "False"));
        // The wear button is hidden for the item that is already worn.
        if (setButton) RecalculateHeightView(setButton->gameObject(), !isSet);
        RebuildLayout();
        return;
    }
    std::vector<PairCostSkinItem> pairs;
    std::vector<engine::Ptr<engine::Sprite>> gems;
    GetDataToSetBuyButton(pairs, gems);
    bool anyShown = false, affordable = true;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const bool canPay = SkinChangerItemController::IsAffordable(pairs[i]);
        // One price out of reach is enough to disable the buy button. Prices beyond the number of
        // widgets still count here, though they are not drawn.
        affordable = affordable && canPay;
        if (canPay) ShowAdBtn(false);
        if (i >= costs.size() || !costs[i]) continue;
        VisualCostSkinItem& widget = *costs[i];
        Show(&widget, true);
        anyShown = true;
        if (widget.cost) {
            widget.cost->text = Helper::ToShortView(static_cast<double>(pairs[i].Value));
            widget.cost->color = canPay ? engine::Color::white() : engine::Color::red();
        }
        if (widget.gem) widget.gem->sprite = i < gems.size() ? gems[i] : engine::Ptr<engine::Sprite>{};
    }
    // Widgets left over from an item with more prices are hidden: with 2 prices and 3 widgets, the
    // third goes.
    for (size_t i = pairs.size(); i < costs.size(); ++i) Show(costs[i].get(), false);
    RebuildLayout();
    if (anyShown && openButton) RecalculateHeightView(openButton->gameObject(), true);
    // An item that costs too much keeps its button visible but not clickable, next to the prices
    // marked in red.
    if (openButton) openButton->interactable = affordable;
    Show(openButton.get(), true);
    Show(setButton.get(), false);
    RebuildLayout();
}

// Sets the object to the opposite state first, so the final SetActive is a real change even when
// the object was already in that state. The layout group is off during that last switch and
// enabled again after it.
void SkinChangerItem::RecalculateHeightView(engine::GameObject* object, bool endValue) {
    if (!object) return;
    object->SetActive(!endValue);
    if (verticalGroup) verticalGroup->SetEnabled(false);
    object->SetActive(endValue);
    if (verticalGroup) verticalGroup->SetEnabled(true);
}

void SkinChangerItem::RebuildLayout() {
    // Rebuilds at once instead of waiting for the next layout pass. Unset references are skipped.
    for (engine::RectTransform* rt : {parentRectTransform.get(), costParentRectTransform.get(), thisRectTransform.get()})
        if (rt) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

// Fills the layout references from the hierarchy. The parent's and the price holder's transforms
// keep their old values when there is no parent or no price holder.
void SkinChangerItem::FindComponents() {
    verticalGroup = GetComponentInParent<engine::VerticalLayoutGroup>();
    if (engine::Transform* parent = transform()->parent()) parentRectTransform = parent->GetComponent<engine::RectTransform>();
    if (parentVisualCost) costParentRectTransform = parentVisualCost->GetComponent<engine::RectTransform>();
    thisRectTransform = GetComponent<engine::RectTransform>();
    engine::Log::Info("Items init panel");
}
