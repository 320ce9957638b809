/*
 * Shows gem counts as lines that are ranked by size. InitPanel chooses between this list and the
 * single counter, and subscribes SetText to the inventory. SetText gives one line to each rank,
 * and SetTextToItem hides that line or starts WriteText, which runs the figure to its new value.
 * The lastValue kept in a line links one update to the next.
 */
#include "game/ListGemValue.h"

#include <algorithm>
#include <memory>
#include <string>

#include "economy/CounterText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/CurveCodecs.h"
#include "engine/routines/Waits.h"
#include "engine/ui/UiTweens.h"
#include "game/ABSettings.h"
#include "game/InventoryController.h"
#include "toolkit/Helper.h"

ISLE_TYPE(GemUI) { type.Field("Rect", &GemUI::Rect).Field("Image", &GemUI::Image).Field("Value", &GemUI::Value); }
ISLE_TYPE(ListGemValue) {
    type.Base<engine::Behaviour>()
        .Field("items", &ListGemValue::items)
        .Field("scaleToAddOnClick", &ListGemValue::scaleToAddOnClick)
        .Field("animationTime", &ListGemValue::animationTime)
        .Field("animationCurve", &ListGemValue::animationCurve)
        .Field("gemSprites", &ListGemValue::gemSprites)
        .Field("group", &ListGemValue::group)
        .Field("groupList", &ListGemValue::groupList)
        .Field("defaultGemText", &ListGemValue::defaultGemText);
}

void ListGemValue::InitPanel() {
    if (!ABSettings::IsListGem()) {
        gameObject()->SetActive(false);
        if (defaultGemText) defaultGemText->gameObject()->SetActive(true);
        return;
    }
    if (defaultGemText) defaultGemText->gameObject()->SetActive(false);
    // The sizes found here are the resting ones that WriteText and Animation work from, so they
    // are recorded before the subscription below can start a growth or a pop.
    for (GemUI& item : items) {
        if (item.Value) item.Value->text = "0";
        if (item.Rect) item.initialScale = item.Rect->sizeDelta;
        if (item.Image) item.initialScaleImage = item.Image->transform()->localScale().x;
    }
    const engine::Ptr<ListGemValue> self(this);
    InventoryController::Gems.SubscripeChanges(this, [self](const std::vector<int>& gems) {
        if (self) self->SetText(gems);
    });
}

void ListGemValue::SetText(const std::vector<int>& gems) {
    std::vector<PairGems> pairs;
    pairs.reserve(gems.size());
    for (size_t i = 0; i < gems.size(); ++i) pairs.push_back({static_cast<int>(i), static_cast<double>(gems[i])});
    std::stable_sort(pairs.begin(), pairs.end(), [](const PairGems& a, const PairGems& b) { return a.Count < b.Count; });
    if (pairs.size() > items.size())
        engine::Log::Warning("ListGemValue " + gameObject()->name() + ": " + std::to_string(pairs.size()) +
                             " gem kinds but " + std::to_string(items.size()) + " lines; the largest counts are not shown");
    for (size_t i = 0; i < pairs.size() && i < items.size(); ++i) {
        GemUI& item = items[i];
        const size_t kind = static_cast<size_t>(pairs[i].Index);
        if (item.Image && kind < gemSprites.size()) item.Image->sprite = gemSprites[kind];
        SetTextToItem(item, pairs[i].Count);
    }
}

bool ListGemValue::Shown(const GemUI& item) { return item.Rect && item.Rect->gameObject()->activeSelf(); }

void ListGemValue::SetTextToItem(GemUI& item, double newValue) {
    // The comparison comes before WriteText is started, since that coroutine overwrites lastValue.
    if (newValue > item.lastValue) Animation(item);
    // Two counts running on one line would both write its text and lastValue, so the earlier one
    // is stopped first.
    if (item.animText.IsRunning()) StopCoroutine(item.animText);
    if (newValue < 1 && Shown(item)) {
        item.Rect->gameObject()->SetActive(false);
        return;
    }
    item.animText = StartCoroutine(WriteText(item, newValue));
}

void ListGemValue::Animation(GemUI& item) {
    if (!item.Image) return;
    item.animImage = CounterText::PopIcon(item.Image->transform(), engine::Vector3::one() * item.initialScaleImage,
                                          scaleToAddOnClick, animationTime, animationCurve);
}

// The item is a reference held across frames, so the items vector must not be resized while a
// count is running.
engine::Routine ListGemValue::WriteText(GemUI& item, double newValue) {
    if (newValue >= 1 && item.Rect && !Shown(item)) {
        engine::RectTransform* rect = item.Rect.get();
        rect->gameObject()->SetActive(true);
        rect->sizeDelta = {item.initialScale.x, 0};
        const engine::Ptr<engine::VerticalLayoutGroup> a = group, b = groupList;
        auto step = std::make_shared<float>(0.1f);
        // Nudging the layouts on every update makes them rebuild while the line grows.
        engine::TweenExt::DOSizeDelta(rect, item.initialScale, kGrowTime).OnUpdate([a, b, step] {
            if (a) a->spacing += *step;
            if (b) b->spacing += *step;
            *step = -*step;
        });
    }
    const double start = item.lastValue;
    const double difference = newValue - start;
    float elapsed = 0;
    while (elapsed < kCountTime) {
        // lastValue follows the displayed figure, so a count that is interrupted continues from
        // the number on screen. Going from 10 to 20, it is 15 after 0.25 of the 0.5 seconds.
        item.lastValue = start + difference * (elapsed / kCountTime);
        if (item.Value) item.Value->text = Helper::ToShortView(item.lastValue);
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The loop ends without writing its last step, so the exact target is set here.
    item.lastValue = newValue;
    if (item.Value) item.Value->text = Helper::ToShortView(newValue);
}
