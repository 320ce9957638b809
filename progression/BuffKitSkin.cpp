/*
 * Keeps six running bonus totals in step with the worn outfit items. Putting an item on adds its
 * amount and taking it off subtracts the same amount, both through one table that maps the item
 * index to a stat. Callers must therefore pair each removal with an earlier addition.
 */
#include "progression/BuffKitSkin.h"

#include <string>

#include "engine/core/Log.h"

namespace {

struct KitStat {
    float BuffKitSkin::*stat;
    float amount;
    const char* label;
};

// By item index 1..6.
constexpr std::array<KitStat, 6> kStats{{
    {&BuffKitSkin::BuffMoreGemsValue, BuffKitSkin::YELLOW_BUFF, "Значение баффа гемов"},
    {&BuffKitSkin::BuffPowerDigValue, BuffKitSkin::RED_BUFF, "Значение баффа силы"},
    {&BuffKitSkin::BuffSpeedMovementValue, BuffKitSkin::GREEN_BUFF, "Значение баффа скорости"},
    {&BuffKitSkin::BuffCapacityBagValue, BuffKitSkin::BLUE_BUFF, "Значение баффа Вместимости бака"},
    {&BuffKitSkin::BuffCountIncomeIdleValue, BuffKitSkin::DARKGREEN_BUFF, "Значение баффа Айдл вышки"},
    {&BuffKitSkin::BuffCountIncomeMineValue, BuffKitSkin::VIOLET_BUFF, "Значение баффа нефти в шахте"},
}};

// Index 0 and anything above 6 give null, which both callers treat as no bonus.
const KitStat* StatOf(int index) { return index >= 1 && index <= 6 ? &kStats[index - 1] : nullptr; }

}  // namespace

void BuffKitSkin::GiveBuffSetSkins(int skinsIndex) {
    const KitStat* s = StatOf(skinsIndex);
    if (!s) return;
    // Repeated items add up: two of index 2 bring the power stat to 0.06.
    this->*s->stat += s->amount;
    engine::Log::Info(s->label + std::to_string(this->*s->stat));
}

void BuffKitSkin::PutAwayBuffSetSkins(int previousIndex) {
    const KitStat* s = StatOf(previousIndex);
    if (!s) return;
    if (this->*s->stat > 0) this->*s->stat -= s->amount;
    engine::Log::Info(s->label + std::to_string(this->*s->stat));
}

// Reads a separate list from kStats, so an amount changed in one must be changed in the other.
float BuffKitSkin::ListBuff(int index) {
    return index >= 0 && index < static_cast<int>(_listBuff.size()) ? _listBuff[index] : 0.0f;
}
