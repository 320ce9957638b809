/*
 * Sets one of five stats from the part number and the worn item's index. The part picks both the
 * stat and its level table, so a new item on a part simply overwrites the old level.
 */
#include "progression/BuffSkin.h"

#include <string>

#include "engine/core/Log.h"

namespace {

struct PartStat {
    float BuffSkin::*stat;
    const char* label;
};

// The order must match _listMassBuffs, as one part number indexes both.
constexpr std::array<PartStat, 5> kStats{{
    {&BuffSkin::BuffCountIncomeOilValue, "Значение баффа нефти везде "},
    {&BuffSkin::BuffMoreGemsValue, "Значение баффа гемов"},
    {&BuffSkin::BuffCapacityBagValue, "Значение баффа Вместимости бака"},
    {&BuffSkin::BuffPowerDigValue, "Значение баффа силы"},
    {&BuffSkin::BuffSpeedMovementValue, "Значение баффа скорости"},
}};

}  // namespace

float BuffSkin::Level(int part, int index) {
    if (part < 0 || part >= static_cast<int>(_listMassBuffs.size())) return 0.0f;
    const Levels& levels = *_listMassBuffs[part];
    return index >= 0 && index < static_cast<int>(levels.size()) ? levels[index] : 0.0f;
}

void BuffSkin::GiveBuffSkins(int indexMassBuffsValue, int indexBuff) {
    if (indexBuff < 0 || indexBuff >= static_cast<int>(kStats.size())) {
        engine::Log::Warning("BuffSkin: no bonus for part " + std::to_string(indexBuff));
        return;
    }
    const PartStat& s = kStats[indexBuff];
    // Part 2 with item 3 sets the bag stat to 0.09. Item 0 or an index outside the table sets it
    // back to 0.
    this->*s.stat = Level(indexBuff, indexMassBuffsValue);
    engine::Log::Info(s.label + std::to_string(this->*s.stat));
}
