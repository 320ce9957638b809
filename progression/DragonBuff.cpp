/*
 * Runs the gift as a chain: a repeating timer calls ActivateBuff, the outward flight ends in
 * StayThenReturn, the return flight chases the player, and its completion pays the reward. The
 * flags on PetMovement are shared state: during the flight IsActiveMovement is false and
 * IsMovementFromBuff is true, so the normal following leaves the transform to the tweens. Both the
 * end of the return flight and OnDisable set the flags back. OnEnable must run first, since it
 * finds the pet, seeds the generator and fills the rotations.
 */
#include "progression/DragonBuff.h"

#include <chrono>
#include <memory>
#include <string>

#include "economy/ShopBall.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TweenExt.h"
#include "game/ABSettings.h"
#include "game/FeedbackServices.h"
#include "game/GameSettings.h"
#include "game/InventoryController.h"
#include "game/PlayerController.h"
#include "progression/ChestItem.h"
#include "progression/Pet.h"
#include "progression/PetConfig.h"
#include "progression/PetMovement.h"

ISLE_TYPE(DragonBuff) {
    type.Base<PetBuff>()
        .Field("prefabItems", &DragonBuff::prefabItems)
        .Field("_durationMoveToBuffPos", &DragonBuff::_durationMoveToBuffPos)
        .Field("_delayStayOnBuffPos", &DragonBuff::_delayStayOnBuffPos)
        .Method("ActivateBuff", &DragonBuff::ActivateBuff);
}

namespace {
constexpr float kReturnSeconds = 1.0f;
constexpr float kSnapDistance = 0.4f;
// Larger than the snap distance on purpose of the check below: at 0.45 the flight is first aimed
// at the current goal and then completed, while at 0.3 it completes on the goal set last.
constexpr float kArriveDistance = 0.5f;
constexpr float kLookSeconds = 0.1f;
constexpr float kFirstGemDelay = 0.5f;
constexpr float kGemInterval = 0.1f;
constexpr float kTurnAwaySeconds = 2.0f;
const engine::Vector3 kReturnOffset{0, 1.5f, -1};
const engine::Vector3 kBehind{0, 0, 1.0f / 3.0f};

engine::Vector3 ReturnGoal() { return PlayerController::Position() + kReturnOffset; }
}  // namespace

PetMovement* DragonBuff::Movement() const { return _pet ? _pet->Movement() : nullptr; }

void DragonBuff::OnEnable() {
    // A fresh set of rotations for each enabling (the list keeps its size, however often the pet is shown).
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    _pet = GetComponent<Pet>();
    _random.seed(static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
    _randomizeRotate.assign(kRotationValues, 0.0f);
    for (float& r : _randomizeRotate) r = unit(_random);
    _counterRotation = 0;
    // Checked after the rotations are filled, so the list has its full size even with gifts
    // switched off.
    if (ABSettings::IsDisabledDragonBuff()) return;
    const PetConfig* config = _pet ? _pet->Config() : nullptr;
    if (!config || config->TimingBuff() <= 0) {
        engine::Log::Warning("DragonBuff: " + gameObject()->name() + " has no time between gifts; no gifts");
        return;
    }
    // The first gift comes one full interval after enabling, not at once.
    InvokeRepeating("ActivateBuff", config->TimingBuff(), config->TimingBuff());
}

void DragonBuff::OnDisable() {
    StopAllCoroutines();
    CancelInvoke("ActivateBuff");
    // The gift's tweens stop with the pet: nothing moves or pays for a pet put away.
    KillFlight();
    // A pet put away in mid-flight would otherwise come back with following still switched off.
    if (PetMovement* movement = Movement()) {
        movement->IsMovementFromBuff = false;
        movement->IsActiveMovement = true;
    }
}

void DragonBuff::KillFlight() {
    flight.Kill();
    look.Kill();
}

void DragonBuff::FixedUpdate() {
    // The following code does nothing while IsActiveMovement is false, so the model's turning is
    // driven from here during the flight.
    if (PetMovement* movement = Movement(); movement && movement->IsMovementFromBuff) movement->MoveRotation();
}

void DragonBuff::LookAtLevel(engine::Vector3 towards, float duration) {
    // Aims at the pet's own height, so it turns towards the point without tilting up or down.
    const engine::Vector3 at{towards.x, transform()->position().y, towards.z};
    look = engine::TweenExt::DOLookAt(transform(), at, duration).SetLink(this);
}

void DragonBuff::ActivateBuff() {
    PetMovement* movement = Movement();
    // Refuses a gift while one is in flight, or while an idle trick or a stop holds the pet. The
    // tick is dropped, and the timer tries again after the next interval.
    if (!movement || !movement->IsActiveMovement || movement->IsStopPet) return;
    movement->IsActiveMovement = false;
    // Ten units against the engine's forward axis, whichever way the pet faces.
    _posToMoveForBuff = transform()->position() - engine::Vector3::forward() * 10.0f;
    movement->IsMovementFromBuff = true;
    const engine::Ptr<DragonBuff> self(this);
    flight = engine::TweenExt::DOMove(transform(), _posToMoveForBuff, _durationMoveToBuffPos)
                 .OnComplete([self] {
                     // The wait runs as a coroutine of this behaviour, so the StopAllCoroutines in
                     // OnDisable also ends a gift paused at the far point.
                     if (self) self->StartCoroutine(self->StayThenReturn());
                 })
                 .SetLink(this);
    LookAtLevel(_posToMoveForBuff, kLookSeconds);
}

engine::Routine DragonBuff::StayThenReturn() {
    co_await engine::WaitForSeconds{_delayStayOnBuffPos};
    ReturnToCharacter();
}

void DragonBuff::ReturnToCharacter() {
    const engine::Ptr<DragonBuff> self(this);
    flight = engine::TweenExt::DOMove(transform(), ReturnGoal(), kReturnSeconds).SetLink(this);
    // The update callback steers through its own copy of the handle and needs no access to the
    // member.
    const engine::TweenHandle chase = flight;
    // Completing runs the update once more: it must not complete again.
    auto arrived = std::make_shared<bool>(false);
    flight.OnUpdate([self, chase, arrived] {
              if (!self || *arrived) return;
              self->LookAtLevel(PlayerController::Position() + kBehind, kLookSeconds);
              const engine::Vector3 goal = ReturnGoal();
              const float distance = engine::Vector3::Distance(self->transform()->position(), goal);
              // The character moved on: head for where it is now, from here.
              if (distance > kSnapDistance) chase.ChangeEndValue(goal, true);
              if (distance < kArriveDistance) {
                  *arrived = true;
                  chase.Complete();
              }
          })
        .OnComplete([self] {
            if (!self) return;
            // For gems this merely starts a coroutine, so the flags below are restored at once and
            // the pet follows the player while its gems are still leaving.
            self->GiveReward();
            if (PetMovement* movement = self->Movement()) {
                movement->IsMovementFromBuff = false;
                movement->IsActiveMovement = true;
            }
        });
}

int DragonBuff::DrawGemCount(std::mt19937& random, int min, int max) {
    // An empty range (min = max, or a designer slip with max below min) gives min; no distribution
    // over [min, min - 1].
    if (max - 1 <= min) return std::max(min, 0);
    std::uniform_int_distribution<int> count(min, max - 1);
    return std::max(count(random), 0);
}

void DragonBuff::GiveReward() {
    const PetConfig* config = _pet ? _pet->Config() : nullptr;
    if (!config) return;
    if (config->PetType() != PetType::Unique) {
        StartCoroutine(GiveGems());
        return;
    }
    if (prefabItems.empty()) {
        engine::Log::Warning("DragonBuff: " + gameObject()->name() + " has no pickups to drop");
        return;
    }
    // The distribution includes both ends, hence the minus one; the empty list had to be ruled out
    // first, or the subtraction would wrap around.
    std::uniform_int_distribution<size_t> pick(0, prefabItems.size() - 1);
    ChestItem* chosen = prefabItems[pick(_random)].get();
    // An unassigned entry drops nothing, yet the pet still makes its turn.
    if (chosen) {
        ChestItem* item = engine::Instantiate(chosen, PlayerController::Position() + engine::Vector3::right(),
                                              engine::Quaternion::identity());
        if (item) {
            item->gameObject()->SetActive(true);
            item->StartMoveObjectWithoutRV();
        }
    }
    LookAtLevel(PlayerController::Position() + engine::Vector3{-2, 0, -2} + kBehind, kLookSeconds);
}

engine::Routine DragonBuff::GiveGems() {
    co_await engine::WaitForSeconds{kFirstGemDelay};
    // Read after the wait, so a pet or config that has gone by then ends the gift quietly.
    const PetConfig* config = _pet ? _pet->Config() : nullptr;
    if (!config) co_return;
    const int n = DrawGemCount(_random, config->MinCountGems(), config->MaxCountGems());
    for (int i = 0; i < n; ++i) {
        SendGem(config->IndexGem());
        co_await engine::WaitForSeconds{kGemInterval};
    }
    LookAtLevel(PlayerController::Position() + engine::Vector3{-2, 0, -2} + kBehind, kTurnAwaySeconds);
    co_await engine::WaitForSeconds{kTurnAwaySeconds};
}

float DragonBuff::NextRotationValue() {
    if (_randomizeRotate.empty()) return 0.0f;
    // Wraps round the 22 values. A gem takes three, so the first seven gems use indices 0 to 20
    // and the eighth uses 21, 0 and 1.
    if (_counterRotation >= static_cast<int>(_randomizeRotate.size())) _counterRotation = 0;
    return _randomizeRotate[_counterRotation++];
}

std::vector<engine::Vector3> DragonBuff::GemPath(engine::Vector3 s, engine::Vector3 c) {
    const engine::Vector3 up = engine::Vector3::up();
    // The fixed -0.5 keeps this vector from being zero when the pet is straight above the
    // character, so it can be normalized.
    const engine::Vector3 d{c.x - s.x, -0.5f, c.z - s.z};
    const float m = d.magnitude() / 2.0f;
    const engine::Vector3 n = d.normalized();
    // The middle of the arc: n * m is half of d, which puts b halfway across, and the lift grows
    // with the distance. From s = (0, 2, 0) to c = (1.2, 0, 0), d is (1.2, -0.5, 0) with length
    // 1.3, m is 0.65 and b is (0.6, 0.9, 0).
    const engine::Vector3 b = engine::Vector3{s.x, c.y + 0.5f, s.z} + n * m + up * m;
    return {s + up * 0.5f, s, s - up * 0.5f, b + n * 0.5f, b, b - n * 0.5f, c - up * 0.5f, c, c + up * 0.5f};
}

void DragonBuff::SendGem(int gemKind) {
    const auto& gems = InventoryController::Gems.Value();
    // Checked before launch, so no ball flies for a kind that the store cannot count.
    if (gemKind < 0 || gemKind >= static_cast<int>(gems.size())) {
        engine::Log::Warning("DragonBuff: gem kind " + std::to_string(gemKind) + " is not in the gem store; no gem sent");
        return;
    }
    const ShopSettings* shop = GameSettings::GemShop();
    const std::vector<GemUtils>* kinds = GameSettings::GemsUtil();
    // A kind beyond the end of the material list is still sent, with a null material.
    engine::Material* material =
        kinds && gemKind < static_cast<int>(kinds->size()) ? (*kinds)[gemKind].Material.get() : nullptr;
    const float r1 = NextRotationValue(), r2 = NextRotationValue(), r3 = NextRotationValue();
    const engine::Vector3 start = transform()->position();
    ShopBall::Launch(shop ? shop->Prefab.get() : nullptr, start, engine::Quaternion::Euler(360 * r1, 360 * r2, 360 * r3),
                     material, GemPath(start, PlayerController::Position()), nullptr, [gemKind] {
                         // The gem is credited in this callback and not at launch. The index is
                         // tested again because the store may have changed size in between, and
                         // InvokeUpdate is called explicitly after the element is changed in
                         // place.
                         auto& store = InventoryController::Gems.MutableValue();
                         if (gemKind < static_cast<int>(store.size())) store[gemKind] += 1;
                         InventoryController::Gems.InvokeUpdate();
                         Feedback<SoundCues>::Get().Play(SoundCue::GettingGems);
                         Feedback<HapticPulses>::Get().Light();
                     });
}
