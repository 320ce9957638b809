/*
 * Sends a trolley's gems to the player one by one and adds their counts to the gem store. Once the
 * rise ends, FlyGems launches the gems; each arrival calls StartAddGems, where isAddedGem lets
 * only the first one start AddGems. FlyGems destroys the object after its last wait.
 */
#include "progression/TrolleysItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routines/Waits.h"
#include "game/FeedbackServices.h"
#include "game/InventoryController.h"

ISLE_TYPE(TrolleysItem) {
    type.Base<ChestItem>()
        .Field("gems", &TrolleysItem::gems)
        .Field("countGemOnIndex", &TrolleysItem::countGemOnIndex);
}

void TrolleysItem::Update() { RotateItem(); }

// The argument is dropped: the base gets false even when the trolley passes true.
void TrolleysItem::StartMoveObject(bool) { ChestItem::StartMoveObject(false); }

void TrolleysItem::OnEndMoveUp() { StartCoroutine(FlyGems()); }

engine::Routine TrolleysItem::FlyGems() {
    Feedback<SoundCues>::Get().Play(SoundCue::ChestItemFalling);
    // Spreads the launches over a quarter second: 5 gems leave 0.05 s apart. The empty case avoids
    // a division by zero.
    const float step = gems.empty() ? 0.0f : 0.25f / static_cast<float>(gems.size());
    engine::Ptr<TrolleysItem> self(this);
    while (!gems.empty()) {
        engine::Ptr<engine::MeshRenderer> gem = gems.front();
        gems.erase(gems.begin());
        if (gem)
            MoveToPlayer(gem->transform(), [self] {
                if (self) self->StartAddGems();
            });
        co_await engine::WaitForSeconds{step};
    }
    co_await engine::WaitForSeconds{0.4f};
    engine::Object::Destroy(gameObject());
}

void TrolleysItem::StartAddGems() {
    if (isAddedGem) return;
    isAddedGem = true;
    Feedback<SoundCues>::Get().Play(SoundCue::ChestItemTakeUp);
    StartCoroutine(AddGems());
}

engine::Routine TrolleysItem::AddGems() {
    const float step = countGemOnIndex.empty() ? 0.0f : 0.25f / static_cast<float>(countGemOnIndex.size());
    for (size_t kind = 0; kind < countGemOnIndex.size(); ++kind) {
        // Fetched again on each pass because the coroutine is suspended in between. The stock is
        // changed in place, so InvokeUpdate has to announce it.
        auto& stock = InventoryController::Gems.MutableValue();
        if (kind < stock.size()) {
            stock[kind] += countGemOnIndex[kind];
            InventoryController::Gems.InvokeUpdate();
        } else {
            engine::Log::Warning("TrolleysItem: no gem kind " + std::to_string(kind) + " in the gem store");
        }
        co_await engine::WaitForSeconds{step};
    }
}
