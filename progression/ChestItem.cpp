/*
 * Moves a pickup up half a unit and then to the character, with hooks for the payout. The end of
 * the rise calls OnEndMoveUp, which by default sends the pickup itself on its flight; subclasses
 * override the hooks to make an offer or send several parts.
 */
#include "progression/ChestItem.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/TweenExt.h"
#include "game/EventManager.h"
#include "game/FeedbackServices.h"
#include "game/PlayerController.h"

ISLE_TYPE(ChestItem) { type.Base<engine::Behaviour>().Field("speedRotate", &ChestItem::speedRotate); }

namespace {
constexpr float kFlightSeconds = 0.35f;
}  // namespace

void ChestItem::StartMoveObject(bool moveImmediately) { MoveUp(moveImmediately ? 0.0f : 1.0f); }

void ChestItem::StartMoveObjectWithoutRV() { MoveUp(1.0f); }

void ChestItem::MoveUp(float duration) {
    Feedback<SoundCues>::Get().Play(SoundCue::ChestItemFalling);
    engine::Ptr<ChestItem> self(this);
    engine::TweenExt::DOMoveY(transform(), transform()->position().y + 0.5f, duration)
        .OnComplete([self] {
            if (self) self->OnEndMoveUp();
        })
        .SetLink(this);
}

void ChestItem::OfferTake(std::function<void()> take) {
    engine::Ptr<ChestItem> self(this);
    // The first callback is the refusal and the second the take. The refusal holds only a weak
    // hold on the pickup, which may be gone by then.
    EventManager::OnBoosterTake.Invoke(
        [self] {
            if (!self) return;
            engine::TweenExt::DOScale(self->transform(), 0.0f, 0.5f).OnComplete([self] {
                if (self) engine::Object::Destroy(self->gameObject());
            });
        },
        std::move(take));
}

void ChestItem::OnEndMoveUp() { MoveToPlayer(transform(), nullptr); }

void ChestItem::MoveToPlayer(engine::Transform* item, std::function<void()> onComplete) {
    StartCoroutine(FlyToPlayer(item, std::move(onComplete)));
}

engine::Routine ChestItem::FlyToPlayer(engine::Ptr<engine::Transform> item, std::function<void()> onComplete) {
    if (!item) co_return;
    const engine::Vector3 start = item->position();
    float elapsed = 0;
    // The start is fixed but the target is read each frame, so the flight follows a moving
    // character: at 0.175 s the item is halfway to where the character is now.
    while (elapsed < kFlightSeconds) {
        if (!item) co_return;
        const engine::Vector3 target = PlayerController::Position() + engine::Vector3::up();
        item->SetPosition(start + (target - start) * std::clamp(elapsed / kFlightSeconds, 0.0f, 1.0f));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // The item may have been destroyed during the last wait. From here on nothing waits, so hiding
    // the item and paying out happen in the same step.
    if (!item) co_return;
    item->gameObject()->SetActive(false);
    OnItemPathEnded();
    if (onComplete) onComplete();
}

void ChestItem::RotateItem() { transform()->Rotate(engine::Vector3::up() * (speedRotate * engine::Time::deltaTime())); }
