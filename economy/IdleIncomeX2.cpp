/*
 * Runs a second tank that offers the oil of the first one again. Start hides it; Double shows it,
 * copies the first tank's amount and turns the camera to it. Update then hands the copy to the
 * character in portions until less than one unit is left, when the tank shrinks and hides.
 * OnClickDouble reaches it through Instance, so callers need no reference to it.
 */
#include "economy/IdleIncomeX2.h"

#include <algorithm>
#include <cmath>

#include "economy/IdleIncomeTrigger.h"
#include "economy/ParticleValuesSpawner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/TweenExt.h"
#include "game/CameraFollow.h"
#include "game/FeedbackServices.h"
#include "game/InventoryController.h"
#include "game/PlayerTag.h"

ISLE_TYPE(IdleIncomeX2) {
    type.Base<engine::Behaviour>().Field("boxMeshCreator", &IdleIncomeX2::boxMeshCreator).Field("tank", &IdleIncomeX2::tank);
}

// The object two levels up is what gets hidden and shown; null if the chain is shorter.
engine::GameObject* IdleIncomeX2::Holder() const {
    engine::Transform* p = transform()->parent();
    engine::Transform* g = p ? p->parent() : nullptr;
    return g ? g->gameObject() : nullptr;
}

void IdleIncomeX2::Start() {
    // Taken while still active: once its holder is hidden the lookup would no longer find it.
    Instance();
    if (engine::GameObject* h = Holder()) h->SetActive(false);
}

void IdleIncomeX2::OnClickDouble() {
    if (IdleIncomeX2* x2 = Instance()) {
        x2->Double();
    } else {
        engine::Log::Warning("IdleIncomeX2: no second tank in the scene");
    }
}

void IdleIncomeX2::Double() {
    // Shown before the scale tween starts, so the growth from zero can be seen.
    if (engine::GameObject* h = Holder()) h->SetActive(true);
    transform()->SetLocalScale(engine::Vector3::zero());
    engine::TweenExt::DOScale(transform(), 1.0f, 0.25f);
    closing = false;
    // A copy: the first tank keeps its oil. The starting amount is kept as the measure of a full
    // tank.
    countOils = maxCountOils = tank ? tank->GetCountIncome() : 0;
    if (boxMeshCreator) boxMeshCreator->SetFill(1);
    CameraFollow::ViewToPoint(transform());
}

void IdleIncomeX2::Update() {
    // The closing flag stops collection during the shrink, which would otherwise be started again.
    if (!isPlayer || closing || countOils < 1 || !InventoryController::OilTake()) return;
    auto& oil = InventoryController::Oil.MutableValue();
    if (oil.empty()) return;
    // With at least 1 stored, the portion can't exceed the stock: the share is at most all of it
    // and the minimum is 1. Unlike in the first tank, fractions are handed over; the particles
    // show whole units.
    const double amount = IdleIncomeTrigger::CollectAmount(countOils, InventoryController::GetUnusedOil());
    oil[0] += amount;
    countOils -= amount;
    Feedback<SoundCues>::Get().Play(SoundCue::IdleTakeOil);
    InventoryController::Oil.InvokeUpdate();
    // With 100 at the start and 10 taken, the tank is drawn at 0.9.
    if (boxMeshCreator && maxCountOils > 0) boxMeshCreator->SetFill(static_cast<float>(countOils / maxCountOils));
    ParticleValuesSpawner::SpawnOilParticles(std::trunc(amount));
    if (countOils >= 1) return;
    closing = true;
    engine::Ptr<IdleIncomeX2> self(this);
    engine::TweenExt::DOScale(transform(), 0.0f, 0.25f).OnComplete([self] {
        if (!self) return;
        // Hidden when the shrink is done, as hiding it earlier would cut the animation short.
        if (engine::GameObject* h = self->Holder()) h->SetActive(false);
    });
}

void IdleIncomeX2::OnTriggerEnter(engine::Collider* other) {
    if (IsPlayer(other)) isPlayer = true;
}

void IdleIncomeX2::OnTriggerExit(engine::Collider* other) {
    if (IsPlayer(other)) isPlayer = false;
}
