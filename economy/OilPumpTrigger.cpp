/*
 * Holds a pump's stock and moves it in timed portions into the carried oil while the character
 * stands in the trigger. Awake fills in whatever capacity and stock are still unset, and
 * SetValueFromSaveData replaces them for a bought pump. The trigger events set isPlayer, Update
 * counts the timer down, and TakePortion does the transfer and then updates listeners, box and
 * flow effect. A negative countOil means that no stock has been set yet.
 */
#include "economy/OilPumpTrigger.h"

#include <algorithm>
#include <cmath>

#include "economy/ParticleValuesSpawner.h"
#include "engine/math/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenExt.h"
#include "game/ABSettings.h"
#include "game/Constants.h"
#include "game/EventManager.h"
#include "game/FeedbackServices.h"
#include "game/GameSettings.h"
#include "game/InventoryController.h"
#include "game/PlayerController.h"
#include "game/PlayerTag.h"

ISLE_TYPE(Oil) { type.Field("Open", &Oil::Open).Field("OilValue", &Oil::OilValue).Field("MaxOil", &Oil::MaxOil); }
ISLE_TYPE(OilPumpTrigger) {
    type.Base<engine::Behaviour>()
        .Field("HoleIndex", &OilPumpTrigger::HoleIndex)
        .Field("IndexOil", &OilPumpTrigger::IndexOil)
        .Field("floorNumber", &OilPumpTrigger::floorNumber)
        .Field("maxCountOil", &OilPumpTrigger::maxCountOil)
        .Field("isBought", &OilPumpTrigger::isBought)
        .Field("parent", &OilPumpTrigger::parent)
        .Field("model", &OilPumpTrigger::model)
        .Field("shadow", &OilPumpTrigger::shadow)
        .Field("listPartPump", &OilPumpTrigger::listPartPump)
        .Field("flowEffect", &OilPumpTrigger::flowEffect)
        .Field("pumpDoubleMesh", &OilPumpTrigger::pumpDoubleMesh)
        .Field("doublePump", &OilPumpTrigger::doublePump)
        .Field("isShowCounterBeforeBuy", &OilPumpTrigger::isShowCounterBeforeBuy)
        .Method("BuyPump", &OilPumpTrigger::BuyPump)
        .Method("RecalculateMaxOil", &OilPumpTrigger::RecalculateMaxOil);
}

namespace {

// The per-part bonus of oil, which the pump events add and take off.
double PartOilShare() { return Feedback<SkinBonuses>::Get().Part(SkinBuff::CountIncomeOil); }

// The skin bonus share of the starting stock; with both bonus flags on the per-part one wins.
double StartStockShare() {
    if (ABSettings::IsBuffsV2()) return PartOilShare();
    if (ABSettings::IsBuffsV1()) return Feedback<SkinBonuses>::Get().Outfit(SkinBuff::CountIncomeMine);
    return 0.0;
}

void SetUniformScale(engine::Transform* t, float s) {
    if (t) t->SetLocalScale(engine::Vector3::one() * s);
}

}  // namespace

// The fraction can pass 1: a capacity of 1000 with a starting bonus of 0.05 holds 1050, which
// gives 1.05.
double OilPumpTrigger::GetNewValue() const {
    if (countOil < 0) return 1.0;
    return maxCountOil > 0 ? countOil / maxCountOil : 0.0;
}

void OilPumpTrigger::Awake() {
    const engine::Ptr<OilPumpTrigger> self(this);
    Feedback<SkinBonuses>::Get().ListenPumpBonus(
        this, [self] { if (self) self->GiveBuff(); }, [self] { if (self) self->UnGiveBuff(); });
    // The model's own materials are recorded before the shadow material goes on below; recorded
    // later, the shadow would be taken for the default.
    if (defaultMaterial.empty()) GetDefaultMaterial();
    FindBox();
    if (maxCountOil == 0) RecalculateMaxOil();
    // Only a negative count is filled, so a stock restored earlier, even one of 0, is kept. The
    // bonus raises the stock but not the capacity.
    if (countOil < 0) countOil = maxCountOil * (1 + StartStockShare());
    if (!isBought) {
        ShowBody(false);
        SetMaterial(shadow.get());
    }
    FillParts();
}

void OilPumpTrigger::FindBox() {
    if (box) return;
    engine::Transform* up = transform()->parent();
    box = up ? up->gameObject()->GetComponentInChildren<BoxMeshCreator>(true) : GetComponentInChildren<BoxMeshCreator>(true);
}

// Takes the body's direct children as parts, only while the list is still empty. Their child order
// is the order in which PopParts shows them.
void OilPumpTrigger::FillParts() {
    if (!listPartPump.empty() || !parent) return;
    engine::Transform* body = parent->transform();
    for (int i = 0; i < body->childCount(); ++i) listPartPump.emplace_back(body->GetChild(i));
}

void OilPumpTrigger::ShowBody(bool show) {
    if (parent) parent->SetActive(show);
}

// Fills only a capacity of 0, so one that is already set or doubled survives repeated calls.
void OilPumpTrigger::RecalculateMaxOil() {
    if (maxCountOil == 0) maxCountOil = GameSettings::GetOilQuantityByFloorAndHoleIndex(floorNumber, HoleIndex);
}

void OilPumpTrigger::GetDefaultMaterial() {
    defaultMaterial.clear();
    for (const auto& r : model) defaultMaterial.emplace_back(r ? r->sharedMaterial() : nullptr);
}

void OilPumpTrigger::SetMaterial(engine::Material* material) {
    if (!material) return;
    for (const auto& r : model)
        if (r) r->SetSharedMaterial(material);
}

void OilPumpTrigger::SetDefaultMaterial() {
    for (size_t i = 0; i < model.size() && i < defaultMaterial.size(); ++i)
        if (model[i] && defaultMaterial[i]) model[i]->SetSharedMaterial(defaultMaterial[i]);
}

// A stock equal to the hole's base value gives 1.5; with a base of 200 and 100 left the scale is
// 0.75.
float OilPumpTrigger::FlowScaleWhenFull() const {
    const auto* table = GameSettings::OilValues();
    const double base = table && HoleIndex >= 0 && HoleIndex < static_cast<int>(table->size()) ? (*table)[HoleIndex] : 0;
    // A hole without a base value shows the flow by the pump's own fill.
    return static_cast<float>(1.5 * (base > 0 ? countOil / base : GetNewValue()));
}

void OilPumpTrigger::KillFlow() {
    particleAnim.Kill();
    particleAnim = {};
    flowHandleSet = false;
}

// flowHandleSet keeps Update from starting another tween each frame. With clearOnComplete the flag
// falls when the tween ends; without it the flag stays up until KillFlow.
void OilPumpTrigger::TweenFlow(float scale, bool clearOnComplete) {
    if (!flowEffect) return;
    flowHandleSet = true;
    particleAnim = engine::TweenExt::DOScale(flowEffect.get(), scale, 0.2f);
    if (!clearOnComplete) return;
    engine::Ptr<OilPumpTrigger> self(this);
    particleAnim.OnComplete([self] {
        if (!self) return;
        self->particleAnim = {};
        self->flowHandleSet = false;
    });
}

void OilPumpTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    isPlayer = true;
    isOpenMapPump = true;
    if (!isBought) {
        EventManager::OnEnterPumpTrigger.Invoke(this);
        ShowBody(true);
        return;
    }
    KillFlow();
    // With room in the tank TakePortion sets the flow's scale itself. For a full tank the flow
    // swells here, and once that tween ends Update shrinks it to zero.
    if (InventoryController::OilTake()) return;
    TweenFlow(FlowScaleWhenFull(), true);
}

void OilPumpTrigger::OnTriggerExit(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    isPlayer = false;
    if (!isBought) {
        EventManager::OnExitPumpTrigger.Invoke();
        ShowBody(false);
        return;
    }
    KillFlow();
    TweenFlow(0.0f, true);
}

void OilPumpTrigger::Update() {
    if (countOil > 0 && isPlayer && !InventoryController::OilTake() && !flowHandleSet) TweenFlow(0.0f, false);
    if (!isBought || !isPumping || !isPlayer || !(countOil > 0) || !InventoryController::OilTake()) return;
    if (!(timerOilTake < 0)) {
        const float speed = ABSettings::IsNewSpeedOilPump() ? _speedTaking : 1.0f;
        timerOilTake -= engine::Time::deltaTime() * speed;
        return;
    }
    TakePortion();
}

void OilPumpTrigger::TakePortion() {
    const double speed = PlayerController::Multiply();
    const double multiply = speed > 0 ? speed : 1.0;
    const double t = GameSettings::PauseTick() / multiply;
    timerOilTake = static_cast<float>(t);
    // The portion is sized to empty a full pump in about maxTakeTime seconds of timer: capacity
    // 1000 and t = 0.1 give 1000 / (10 * 5) = 20, so 50 portions. It is at least 1, so small pumps
    // still run out.
    const double p = std::max(1.0, maxCountOil / ((1.0 / t) * maxTakeTime));
    TellQuestDeed(QuestSlot::Heavy, TypeQuest::MineOil, static_cast<float>(std::nearbyint(p)));
    // Never more than the tank's room nor more than the pump still holds.
    const double a = std::min({InventoryController::GetUnusedOil(), p, countOil});
    countOil -= a;
    TellQuestDeed(QuestSlot::Heavy, TypeQuest::MineAllOil, static_cast<float>(std::nearbyint(a)));

    auto& oil = InventoryController::Oil.MutableValue();
    if (IndexOil >= 0) {
        // An index past the end gets its slot here: index 3 with two slots grows the list to four,
        // the new ones at 0.
        if (static_cast<size_t>(IndexOil) >= oil.size()) oil.resize(IndexOil + 1, 0.0);
        oil[IndexOil] += a;
    }
    Feedback<AnalyticsEvents>::Get().AddTally(Constants::OilPerLevel, static_cast<float>(a));
    ParticleValuesSpawner::SpawnOilParticles(a);

    // A remainder under 1 is dropped, so the pump ends at exactly 0, where Update stops taking.
    if (countOil < 1) {
        countOil = 0;
        Emptied();
    }
    OnChangeCounOil.Invoke(countOil);
    // The slot was edited through a reference, so subscribers are told here, once the portion is
    // complete.
    InventoryController::Oil.InvokeUpdate();
    const float f = static_cast<float>(GetNewValue());
    if (box) box->SetValue(f);
    SetUniformScale(flowEffect.get(), 1.5f * f);
}

// Several paths can reach zero; emptyReported lets only the first of them raise the event.
void OilPumpTrigger::Emptied() {
    if (emptyReported) return;
    emptyReported = true;
    OnOilIsNull.Invoke(this);
}

void OilPumpTrigger::BuyPump() {
    // The panel is closed here because isBought sends the later trigger exit down the branch that
    // does not raise this event.
    EventManager::OnExitPumpTrigger.Invoke();
    isBought = true;
    engine::Ptr<OilPumpTrigger> self(this);
    engine::Tween::DelayedCall(1.5f, [self] {
        if (self) self->isPumping = true;
    }).SetLink(this);
    SetDefaultMaterial();
    ShowBody(true);
    FillParts();
    for (const auto& part : listPartPump)
        if (part) part->gameObject()->SetActive(false);
    PopParts(listPartPump);
    // The count goes out before the buy event, so the badge has its number when it opens.
    OnChangeCounOil.Invoke(countOil);
    OnBuyPump.Invoke();
}

// Shows the parts one after another: each finished tween calls the method again with the shorter
// list. Parts destroyed meanwhile are dropped at the next call.
void OilPumpTrigger::PopParts(std::vector<engine::Ptr<engine::Transform>> rest) {
    rest.erase(std::remove(rest.begin(), rest.end(), nullptr), rest.end());
    if (rest.empty()) return;
    engine::Transform* first = rest.front().get();
    rest.erase(rest.begin());
    first->gameObject()->SetActive(true);
    first->SetLocalScale(engine::Vector3::zero());
    engine::Ptr<OilPumpTrigger> self(this);
    engine::TweenExt::DOScale(first, 1.0f, 0.5f).OnComplete([self, rest] {
        if (self) self->PopParts(rest);
    });
}

void OilPumpTrigger::DoubleValueInPump() {
    countOil *= 2;
    // Capacity follows the doubled stock, so the fill becomes 1: 1050 of 1000 turns into 2100 of
    // 2100.
    maxCountOil = countOil;
    for (const auto& r : pumpDoubleMesh)
        if (r && doublePump) r->SetSharedMaterial(doublePump);
    OnChangeCounOil.Invoke(countOil);
}

void OilPumpTrigger::SetValueFromSaveData(float percent, bool bought, double capacity) {
    isBought = isPumping = bought;
    if (!bought) {
        ShowBody(false);
        SetMaterial(shadow.get());
        return;
    }
    // A damaged fraction counts as empty; values above 1 are kept, since a bonus can fill past the
    // capacity.
    if (!std::isfinite(percent) || percent < 0) percent = 0;
    FindBox();
    RecalculateMaxOil();
    // A saved capacity above the table's is a doubled pump: it comes back doubled. Anything else
    // (older records without one, damaged values) keeps the table's.
    if (std::isfinite(capacity) && capacity > maxCountOil && capacity <= maxCountOil * 4) {
        // With a table capacity of 1000 a saved 2000 gets here; 1000, 0 or 5000 does not.
        maxCountOil = capacity;
        for (const auto& r : pumpDoubleMesh)
            if (r && doublePump) r->SetSharedMaterial(doublePump);
    }
    countOil = maxCountOil * percent;
    if (box) box->SetValue(percent);
    if (defaultMaterial.empty()) GetDefaultMaterial();
    SetDefaultMaterial();
    ShowBody(true);
    FillParts();
    for (const auto& part : listPartPump)
        if (part) {
            part->gameObject()->SetActive(true);
            part->SetLocalScale(engine::Vector3::one());
        }
    SetUniformScale(flowEffect.get(), 1.5f * percent);
    OnChangeCounOil.Invoke(countOil);
    if (percent == 0) {
        countOil = 0;
        Emptied();
    }
}

void OilPumpTrigger::GiveBuff() { ApplySkinShare(+1); }
void OilPumpTrigger::UnGiveBuff() { ApplySkinShare(-1); }

// Adds the bonus or takes it back as a rounded share of the capacity: 0.02 of 1000 moves 20. Both
// flags can be on, and then both steps run in turn.
void OilPumpTrigger::ApplySkinShare(double sign) {
    const bool v1 = ABSettings::IsBuffsV1(), v2 = ABSettings::IsBuffsV2();
    auto step = [&](double share) {
        // An emptied pump gets no bonus, so it stays empty; one whose stock is not set yet (-1) is
        // skipped too.
        if (!(countOil > 0)) return;
        countOil += sign * std::nearbyint(static_cast<float>(maxCountOil * share));
        // Taking the bonus back never leaves less than empty; an emptied pump reports like a drained one.
        if (countOil < 1) {
            countOil = 0;
            Emptied();
        }
        OnChangeCounOil.Invoke(countOil);
    };
    if (v1) step(0.02);
    if (v2) step(PartOilShare());
}
