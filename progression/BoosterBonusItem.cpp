/*
 * Starts a booster pickup's movement, either directly or through a video offer, and credits the
 * booster once the item has reached the player.
 */
#include "progression/BoosterBonusItem.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettings.h"
#include "game/FeedbackServices.h"

ISLE_TYPE(BoosterBonusItem) { type.Base<ChestItem>(); }

void BoosterBonusItem::StartMoveObject(bool moveImmediately) {
    // A kind not found yet is taken directly, so the first pickup never asks for a video.
    if (!OffersVideo() || !ABSettings::IsBoosterTakeRV() || !Found().Value()) {
        ChestItem::StartMoveObject(moveImmediately);
        return;
    }
    // The callback may run after the pickup is destroyed, so it holds a checked pointer instead of
    // a bare this.
    engine::Ptr<BoosterBonusItem> self(this);
    OfferTake([self, moveImmediately] {
        if (self) self->ChestItem::StartMoveObject(moveImmediately);
    });
}

void BoosterBonusItem::OnEndMoveUp() {
    Feedback<SoundCues>::Get().Play(SoundCue::ChestItemFalling);
    engine::Ptr<BoosterBonusItem> self(this);
    MoveToPlayer(transform(), [self] {
        if (!self) return;
        Feedback<SoundCues>::Get().Play(SoundCue::ChestItemTakeUp);
        // The count first, then the found flag, so a first pickup's button appears with its count.
        self->Stock().SetValue(self->Stock().Value() + 1);
        self->Found().SetValue(true);
    });
}
