#include "progression/BoosterBonusItem.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettings.h"
#include "shell/GameplaySounds.h"

ISLE_TYPE(BoosterBonusItem) { type.Base<ChestItem>(); }

void BoosterBonusItem::StartMoveObject(bool moveImmediately) {
    if (!OffersVideo() || !ABSettings::IsBoosterTakeRV() || !Found().Value()) {
        ChestItem::StartMoveObject(moveImmediately);
        return;
    }
    engine::Ptr<BoosterBonusItem> self(this);
    OfferTake([self, moveImmediately] {
        if (self) self->ChestItem::StartMoveObject(moveImmediately);
    });
}

void BoosterBonusItem::OnEndMoveUp() {
    GameplaySounds::OnChestItemFalling();
    engine::Ptr<BoosterBonusItem> self(this);
    MoveToPlayer(transform(), [self] {
        if (!self) return;
        GameplaySounds::OnChestItemTakeUp();
        // The count first, then the found flag, so a first pickup's button appears with its count.
        self->Stock().SetValue(self->Stock().Value() + 1);
        self->Found().SetValue(true);
    });
}
