/*
 * Produces oil into the tank while the tower is open and passes it to the character in portions
 * while he stands in the zone. Update does both: it gathers fractions in income, moves whole units
 * to the tank, then takes a portion out into the carried oil. SetIncomeValue adds the production
 * of an absence once, after a delay. BuyIncome handles the look of a new tower and restarts the
 * fraction; the open flag and level are read from GameController and not changed here.
 */
#include "economy/IdleIncomeTrigger.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "economy/ParticleValuesSpawner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenExt.h"
#include "game/ABSettings.h"
#include "game/FeedbackServices.h"
#include "game/GameController.h"
#include "game/GameSettings.h"
#include "game/InventoryController.h"
#include "game/PlayerTag.h"

ISLE_TYPE(IdleIncomeTrigger) {
    type.Base<engine::Behaviour>()
        .Field("pumpPartAnimation", &IdleIncomeTrigger::pumpPartAnimation)
        .Field("tank", &IdleIncomeTrigger::tank)
        .Field("_tankOnbj", &IdleIncomeTrigger::_tankOnbj)
        .Field("OilIndex", &IdleIncomeTrigger::OilIndex);
}

double IdleIncomeTrigger::RatePerHour() {
    return GameSettings::GetIdleIncome(GameController::LevelIdleIncoming).ProductionUpgrade * SkinBonusFactor();
}

double IdleIncomeTrigger::SkinBonusFactor() {
    if (ABSettings::IsBuffsV2()) return 1.0 + Feedback<SkinBonuses>::Get().Part(SkinBuff::CountIncomeOil);
    if (ABSettings::IsBuffsV1()) return 1.0 + Feedback<SkinBonuses>::Get().Outfit(SkinBuff::CountIncomeIdle);
    return 1.0;
}

float IdleIncomeTrigger::OfflineHours(const std::string& lastQuit, std::time_t now) {
    // No recorded quit means no absence to pay for.
    if (lastQuit.empty()) return 0;
    std::tm tm{};
    std::istringstream in(lastQuit);
    in >> std::get_time(&tm, "%Y-%m-%dT%H:%M:%S");
    if (in.fail()) {
        engine::Log::Warning("IdleIncomeTrigger: unreadable quit time '" + lastQuit + "'; no offline income");
        return 0;
    }
    // timegm reads the fields as UTC, like the current time it is compared with; a local-time
    // conversion would shift the absence by the time zone.
    const std::time_t quit = timegm(&tm);
    const double seconds = std::difftime(now, quit);
    // A clock set back gives a negative span, a broken one a huge span: both are bounded.
    if (!(seconds > 0)) return 0;
    // Capped at 720 hours before the split into units. For example 93784 seconds is 1 day, 2
    // hours, 3 minutes and 4 seconds, which gives about 26.05 hours.
    const long long whole = static_cast<long long>(std::min(seconds, double(maxOfflineHours) * 3600.0));
    const long long days = whole / 86400, hours = whole / 3600 % 24, minutes = whole / 60 % 60, secs = whole % 60;
    return static_cast<float>(days) * 24 + static_cast<float>(hours) + static_cast<float>(minutes) / 60.0f +
           static_cast<float>(secs) / 3600.0f;
}

// With a share of 0.1, a stored 50 gives 5, while a stored 4 gives 0.4, raised to 1. The room is
// applied last, so with space for 3 the first case gives 3.
double IdleIncomeTrigger::CollectAmount(double stored, double freeSpace) {
    const double amount = std::max(1.0, stored * std::clamp(static_cast<double>(GameSettings::ShopCost()), 0.0, 1.0));
    return std::min(amount, freeSpace);
}

IdleIncomeTankOil* IdleIncomeTrigger::Tank() {
    if (!tank) tank = GetComponentInChildren<IdleIncomeTankOil>(true);
    return tank.get();
}

void IdleIncomeTrigger::SetIncomeValue(const std::string& lastQuit) {
    engine::Ptr<IdleIncomeTrigger> self(this);
    // The tower may be gone when the delay ends, hence the check of self; the quit time is copied
    // into the callback for the same reason. The amount uses the table's plain rate, without the
    // outfit bonus, and is cut to whole units.
    engine::Tween::DelayedCall(1.2f, [self, lastQuit] {
        if (!self) return;
        const float hours = OfflineHours(lastQuit, engine::WallClock::Clock::to_time_t(engine::WallClock::UtcNow()));
        const double amount = std::trunc(GameSettings::GetIdleIncome(GameController::LevelIdleIncoming).ProductionUpgrade * hours);
        if (IdleIncomeTankOil* t = self->Tank()) t->IncomeValue(amount, true);
    }).SetLink(this);
}

void IdleIncomeTrigger::Start() {
    if (GameController::IdleOpen && _tankOnbj) _tankOnbj->SetActive(true);
}

void IdleIncomeTrigger::BuyIncome() {
    IdleIncomeTankOil* t = Tank();
    // The parts' parent is switched on first, since parts under an inactive parent would stay
    // invisible.
    if (!pumpPartAnimation.empty() && pumpPartAnimation[0])
        if (engine::Transform* up = pumpPartAnimation[0]->parent()) up->gameObject()->SetActive(true);
    if (_tankOnbj) _tankOnbj->SetActive(true);
    std::vector<engine::Ptr<engine::Transform>> parts = pumpPartAnimation;
    if (t) {
        engine::Transform* p = t->transform()->parent();
        engine::Transform* grand = p ? p->parent() : nullptr;
        // If the object two levels above the tank is already showing, it is left out of the list
        // so that it isn't flattened and grown again. Otherwise the tank starts out drawn empty.
        if (grand && grand->gameObject()->activeSelf()) {
            std::erase_if(parts, [&](const engine::Ptr<engine::Transform>& part) { return part.get() == grand; });
        } else {
            t->SetFill(0);
        }
    }
    for (const auto& part : parts)
        if (part) {
            // Flattened in height and hidden before the first one grows, so the parts still
            // waiting their turn are not seen.
            part->SetLocalScale({1, 0, 1});
            part->gameObject()->SetActive(false);
        }
    income = 0;
    GrowPart(std::move(parts), 0);
}

// Grows one part and calls itself for the next when the tween completes, so four parts take about
// 1.2 seconds. Empty entries are skipped, and the list travels with the callback, independent of
// the field.
void IdleIncomeTrigger::GrowPart(std::vector<engine::Ptr<engine::Transform>> parts, size_t index) {
    while (index < parts.size() && !parts[index]) ++index;
    if (index >= parts.size()) return;
    engine::Transform* part = parts[index].get();
    part->gameObject()->SetActive(true);
    engine::Ptr<IdleIncomeTrigger> self(this);
    engine::TweenExt::DOScaleY(part, 1, 0.3f).OnComplete([self, parts, index] {
        if (self) self->GrowPart(parts, index + 1);
    });
}

void IdleIncomeTrigger::Update() {
    if (!GameController::IdleOpen) return;
    IdleIncomeTankOil* t = Tank();
    if (!t) return;
    // A full tank stops production, and the fraction gathered so far waits until there is room.
    if (t->GetCountIncome() < IdleIncomeTankOil::Capacity(GameController::LevelIdleIncoming)) {
        // A rate of 7200 an hour adds 2 a second, or 0.04 in a frame of 0.02 seconds. At 1.04 one
        // unit goes to the tank and 0.04 stays, so slow rates lose nothing to rounding.
        income += static_cast<float>(engine::Time::deltaTime() * RatePerHour() / 3600.0);
        if (income > 1) {
            engine::Log::Info("Oil income " + std::to_string(income));
            const float whole = std::trunc(income);
            t->IncomeValue(whole, false);
            income -= whole;
        }
    }
    if (!isPlayer || t->IsNullOil() || !InventoryController::OilTake()) return;
    auto& oil = InventoryController::Oil.MutableValue();
    // Checked before the write below, which would otherwise reach outside the list of carried
    // kinds.
    if (OilIndex < 0 || OilIndex >= static_cast<int>(oil.size())) {
        engine::Log::Warning("IdleIncomeTrigger: oil kind " + std::to_string(OilIndex) + " is not carried");
        return;
    }
    // Whole units change hands: room for 0.6 gives a portion of 0.6, cut to 0, and nothing moves.
    const double amount = std::trunc(CollectAmount(t->GetCountIncome(), InventoryController::GetUnusedOil()));
    if (amount < 1) return;
    oil[OilIndex] += amount;
    t->IncomeValue(-amount, false);
    Feedback<SoundCues>::Get().Play(SoundCue::IdleTakeOil);
    // The amount was written in place through the mutable reference, so the listeners are told
    // explicitly, once the tank has been reduced as well.
    InventoryController::Oil.InvokeUpdate();
    TellQuestDeed(QuestSlot::Simple, TypeQuest::OilPump, static_cast<float>(amount));
    ParticleValuesSpawner::SpawnOilParticles(amount);
}

void IdleIncomeTrigger::OnTriggerEnter(engine::Collider* other) {
    if (IsPlayer(other)) isPlayer = true;
}

void IdleIncomeTrigger::OnTriggerExit(engine::Collider* other) {
    if (IsPlayer(other)) isPlayer = false;
}
