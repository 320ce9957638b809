/*
 * Serves the balance values from one settings object through static lookups. The getters reach it
 * through Read or Settings, so a missing object yields zero, null or an empty result. SetAbTest
 * can swap the tables for those of a balance variant, after which the same getters answer from the
 * new ones. Some lookups also depend on saved progress or test flags, such as the oil volume and
 * the start money.
 */
#include "game/GameSettings.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettings.h"
#include "game/SaveDataManager.h"

ISLE_TYPE(IdleIncome) {
    type.Field("maxSizeTank", &IdleIncome::maxSizeTank)
        .Field("barrierShowDialogWindow", &IdleIncome::barrierShowDialogWindow)
        .Field("LevelConfigIncome", &IdleIncome::LevelConfigIncome);
}
ISLE_TYPE(GameSettings) {
    type.Base<engine::Behaviour>()
        .Order(-300)
        .Field("startMoney", &GameSettings::startMoney)
        .Field("startOil", &GameSettings::startOil)
        .Field("multiplyBalonScale", &GameSettings::multiplyBalonScale)
        .Field("maxScale", &GameSettings::maxScale)
        .Field("multiplyCost", &GameSettings::multiplyCost)
        .Field("speedStairs", &GameSettings::speedStairs)
        .Field("oilValues", &GameSettings::oilValues)
        .Field("multiplyOilValue", &GameSettings::multiplyOilValue)
        .Field("pauseTick", &GameSettings::pauseTick)
        .Field("oilSpeedAnimation", &GameSettings::oilSpeedAnimation)
        .Field("oilPumpCosts", &GameSettings::oilPumpCosts)
        .Field("percentOpenNextLevel", &GameSettings::percentOpenNextLevel)
        .Field("costOpenLevel", &GameSettings::costOpenLevel)
        .Field("chestPrefabs", &GameSettings::chestPrefabs)
        .Field("liftSpeed", &GameSettings::liftSpeed)
        .Field("oilShop", &GameSettings::oilShop)
        .Field("gemShop", &GameSettings::gemShop)
        .Field("idleIncome", &GameSettings::idleIncome)
        .Field("timeFallingShardOfGround", &GameSettings::timeFallingShardOfGround)
        .Field("gems", &GameSettings::gems)
        .Field("teleport", &GameSettings::teleport)
        .Field("pet", &GameSettings::pet)
        .Field("doubleGems", &GameSettings::doubleGems)
        .Field("LevelFloorUpgrade", &GameSettings::LevelFloorUpgrade)
        .Field("additiveCostFloorOpen", &GameSettings::additiveCostFloorOpen)
        .Field("HealthShardGround", &GameSettings::HealthShardGround)
        .Field("groundShardLevel", &GameSettings::groundShardLevel)
        .Field("SecretPrefabs", &GameSettings::SecretPrefabs)
        .Field("LevelBalonUpgrade", &GameSettings::LevelBalonUpgrade)
        .Field("LevelPickUpgrade", &GameSettings::LevelPickUpgrade);
}

namespace {

const GameSettings* Settings() { return GameSettings::Instance(); }

// A missing table gives a default upgrade. Otherwise the table's own multiplier goes along with
// its rows and the level.
SettingsUpgrade Upgrade(const engine::Ptr<SettingsUpgradeObject>& table, int level) {
    if (!table) return {};
    return ExtensionSettingsUpgrade::GetWithLevel(table->Upgrade, level, table->Multiply);
}

// The function runs only when a settings object exists, so it may use its argument unchecked. The
// result type has to be named at the call, since a default argument cannot supply it.
template <class T, class F>
T Read(F f, T fallback = T{}) {
    const GameSettings* s = Settings();
    return s ? f(*s) : fallback;
}

}  // namespace

// A failed check only logs and startup goes on, so the getters still have to cope with missing
// tables.
void GameSettings::Awake() {
    // Designer constraints the lookups rely on; reported once here instead of failing later.
    const auto check = [this](bool ok, const char* what) {
        if (!ok) engine::Log::Warning(std::string("GameSettings on ") + gameObject()->name() + ": " + what);
    };
    check(LevelPickUpgrade && !LevelPickUpgrade->Upgrade.empty(), "pick table missing or empty");
    check(LevelBalonUpgrade && !LevelBalonUpgrade->Upgrade.empty(), "tank table missing or empty");
    check(HealthShardGround && !HealthShardGround->OilPumpCosts.empty(), "ground health table missing or empty");
    check(oilPumpCosts && !oilPumpCosts->OilPumpCosts.empty(), "pump price table missing or empty");
    check(gems && !gems->gems.empty(), "gem table missing or empty");
    check(groundShardLevel.size() >= 2, "fewer than two ground materials");
}

// Only CostOneUnit and LevelConfigIncome change inside the two nested structs; the tank size and
// dialog barrier keep their values. The checks in Awake are not repeated for the new tables.
// GameController copies pick damage and tank capacity out in its Awake, so a later swap does not
// reach those copies until they are set again.
void GameSettings::SetAbTest(const BalanceData& balance) {
    gems = balance.gems;
    oilPumpCosts = balance.oilPumpCosts;
    costOpenLevel = balance.costOpenLevel;
    oilShop.CostOneUnit = balance.oilShop;
    idleIncome.LevelConfigIncome = balance.idleIncome;
    LevelFloorUpgrade = balance.LevelFloorUpgrade;
    HealthShardGround = balance.HealthShardGround;
    LevelBalonUpgrade = balance.LevelBalonUpgrade;
    LevelPickUpgrade = balance.LevelPickUpgrade;
}

SettingsUpgrade GameSettings::GetPick(int level) {
    return Read<SettingsUpgrade>([&](const GameSettings& s) { return Upgrade(s.LevelPickUpgrade, level); });
}
SettingsUpgrade GameSettings::GetBalon(int level) {
    return Read<SettingsUpgrade>([&](const GameSettings& s) { return Upgrade(s.LevelBalonUpgrade, level); });
}
SettingsUpgrade GameSettings::GetIdleIncome(int level) {
    return Read<SettingsUpgrade>([&](const GameSettings& s) { return Upgrade(s.idleIncome.LevelConfigIncome, level); });
}

// A missing price table reads as a cost of zero, so zero alone does not tell a caller that the
// pump is free.
double GameSettings::CostMinePump(int index) {
    return Read<double>([&](const GameSettings& s) { return s.oilPumpCosts ? double(s.oilPumpCosts->Lookup(index)) : 0.0; });
}

// The table value is cut towards zero before the conversion, so 12.9 becomes 12.
int GameSettings::StartHealthGround(int index) {
    return Read<int>([&](const GameSettings& s) {
        if (!s.HealthShardGround) return 0;
        // As a float the int maximum rounds up to 2147483648, so anything strictly below it fits.
        // The negated comparison also sends NaN to the maximum, where a plain greater-or-equal
        // test would let it through to the cast.
        const float health = std::trunc(s.HealthShardGround->Lookup(index));
        // Far past the table the product leaves the int range: saturate instead of overflowing.
        if (!(health < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
        if (health < static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
        return static_cast<int>(health);
    });
}

// The return value tells what cost holds. With three rows, index 2 gives true and that row's
// price, while index 3 gives false and the table's multiplier. A missing table gives false and
// zero.
bool GameSettings::CostOpenLevel(int index, double& cost) {
    cost = 0;
    const GameSettings* s = Settings();
    if (!s || !s->costOpenLevel) return false;
    const auto& rows = s->costOpenLevel->OilPumpCosts;
    if (index >= 0 && index < static_cast<int>(rows.size())) {
        cost = rows[index];
        return true;
    }
    // Negative indexes also end up here and receive the multiplier, not a price.
    cost = s->costOpenLevel->multiplyCostOilPump;
    return false;
}

// Unlike CostOpenLevel, an index past the table leaves cost at zero and supplies no multiplier;
// MultiplyFloorUpgrade returns that separately.
bool GameSettings::GetFloor(int index, double& cost) {
    cost = 0;
    const GameSettings* s = Settings();
    if (!s || !s->LevelFloorUpgrade) return false;
    // Negative indexes read the first row.
    if (index < 0) index = 0;
    const auto& rows = s->LevelFloorUpgrade->OilPumpCosts;
    if (index < static_cast<int>(rows.size())) {
        cost = rows[index];
        return true;
    }
    return false;
}

// The volume grows exponentially with k, the floor index plus the floors counted in the save. At a
// rate of 0.25 and a multiplier of 1, a base of 100 at k = 2 gives exp(0.5 + 1.04) / 3.5 * 100,
// about 133. An invalid hole index gives zero.
double GameSettings::GetOilQuantityByFloorAndHoleIndex(int floorIndex, int holeIndex) {
    const GameSettings* s = Settings();
    if (!s || holeIndex < 0 || holeIndex >= static_cast<int>(s->oilValues.size())) return 0;
    const int k = floorIndex + SaveDataManager::GetSaveGameData().Currency().countFloors;
    const double base = s->oilValues[holeIndex];
    // Here the table value is returned as it is, without the exponential or multiplyOilValue.
    if (k == 1) return base;
    // The growth rate is stored in the pump price table, so swapping that table changes oil
    // volumes too; 0.25 stands in when there is none.
    const float rate = s->oilPumpCosts ? s->oilPumpCosts->speedUpOilVolume : 0.25f;
    const float exponent = rate * static_cast<float>(k);
    return std::exp(static_cast<double>(exponent) + 1.04) / 3.5 * base * s->multiplyOilValue;
}

// The configured amount is given only while the start money flag is on.
double GameSettings::StartMoney() {
    return Read<double>([](const GameSettings& s) { return ABSettings::IsGiveStartMoney() ? double(s.startMoney) : 0.0; });
}

std::vector<double> GameSettings::StartOil() {
    return Read<std::vector<double>>([](const GameSettings& s) { return std::vector<double>(s.startOil.begin(), s.startOil.end()); });
}

// This points into the current gem table, so it should be fetched again after SetAbTest, which can
// put another table in its place.
const std::vector<GemUtils>* GameSettings::GemsUtil() {
    const GameSettings* s = Settings();
    return s && s->gems ? &s->gems->gems : nullptr;
}
// The pointer leads to the live list, and null means that no settings object exists, which differs
// from an empty list.
const std::vector<int>* GameSettings::OilValues() {
    const GameSettings* s = Settings();
    return s ? &s->oilValues : nullptr;
}
const OilShopSettings* GameSettings::OilShop() {
    const GameSettings* s = Settings();
    return s ? &s->oilShop : nullptr;
}
const ShopSettings* GameSettings::GemShop() {
    const GameSettings* s = Settings();
    return s ? &s->gemShop : nullptr;
}

// Each use defines one static getter. The expression must call the settings object s, the name of
// the lambda's parameter, and its value is converted to the given type, as with the list size that
// becomes an int. Without settings the getter returns zero.
#define ISLE_SETTING(Name, Type, expr) \
    Type GameSettings::Name() { return Read<Type>([](const GameSettings& s) { return Type(expr); }); }
ISLE_SETTING(PercentOpenNextLevel, float, s.percentOpenNextLevel)
ISLE_SETTING(MultiplyOilValue, float, s.multiplyOilValue)
ISLE_SETTING(AdditiveCostFloorOpen, float, s.additiveCostFloorOpen)
ISLE_SETTING(StairsSpeed, float, s.speedStairs)
ISLE_SETTING(TimeFallingShardOfGround, float, s.timeFallingShardOfGround)
ISLE_SETTING(MultiplyBalonScale, float, s.multiplyBalonScale)
ISLE_SETTING(MaxBalonScale, float, s.maxScale)
ISLE_SETTING(OilSpeedAnimation, float, s.oilSpeedAnimation)
ISLE_SETTING(ShopCost, float, s.multiplyCost)
ISLE_SETTING(PauseTick, float, s.pauseTick)
ISLE_SETTING(LiftSpeed, float, s.liftSpeed)
ISLE_SETTING(MaxSizeTank, int, s.idleIncome.maxSizeTank)
ISLE_SETTING(BarrierShowWindow, float, s.idleIncome.barrierShowDialogWindow)
ISLE_SETTING(MultiplyFloorUpgrade, float, s.LevelFloorUpgrade ? s.LevelFloorUpgrade->multiplyCostOilPump : 0.0f)
ISLE_SETTING(CountGroundMaterial, int, s.groundShardLevel.size())
#undef ISLE_SETTING

engine::GameObject* GameSettings::Teleport() { return Read<engine::GameObject*>([](const GameSettings& s) { return s.teleport.get(); }); }
engine::GameObject* GameSettings::Pet() { return Read<engine::GameObject*>([](const GameSettings& s) { return s.pet.get(); }); }
engine::GameObject* GameSettings::DoubleGems() { return Read<engine::GameObject*>([](const GameSettings& s) { return s.doubleGems.get(); }); }
// The list is returned by value, so a caller can reorder or shorten it without touching the
// settings.
std::vector<engine::Ptr<OpenableLevelEnvironment>> GameSettings::GetChestPrefabs() {
    return Read<std::vector<engine::Ptr<OpenableLevelEnvironment>>>([](const GameSettings& s) { return s.chestPrefabs; });
}
std::vector<engine::Ptr<SecretFloorObject>> GameSettings::GetSecretPrefabs() {
    return Read<std::vector<engine::Ptr<SecretFloorObject>>>([](const GameSettings& s) { return s.SecretPrefabs; });
}
// Ids are not wrapped or clamped: one outside the list gives null, as does an empty slot, so
// callers have to test the result.
engine::Material* GameSettings::GroundShardLevel(int id) {
    const GameSettings* s = Settings();
    if (!s || id < 0 || id >= static_cast<int>(s->groundShardLevel.size())) return nullptr;
    return s->groundShardLevel[id].get();
}
