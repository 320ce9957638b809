/*
 * Models an island as a list of floors, each with ground pieces and oil pumps, and works out its
 * worth, its remaining oil and its completion. InitializeLevel builds that list from the object
 * tree; pricing and material drawing then index it, so the floors must exist first. OilSubscribe
 * fills a second list, oils, with pumps that hold oil, and OnPumpEmpty shrinks it until the last
 * one enables LevelComplite. Which floors count as open is not kept here but asked from
 * LiftController's shared counter.
 */
#include "game/LevelController.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "economy/IdleIncomeTankOil.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameSettings.h"
#include "game/LevelComplite.h"
#include "toolkit/LocalizedExtension.h"

ISLE_TYPE(PartOfFloor) { type.Field("Ground", &PartOfFloor::Ground).Field("Pumps", &PartOfFloor::Pumps); }
// oils and countOil are not registered here, because OilSubscribe builds them at run time.
ISLE_TYPE(LevelController) {
    type.Base<engine::Behaviour>()
        .Order(-45)
        .Field("PartOfFloor", &LevelController::PartOfFloor)
        .Field("LevelEnvironments", &LevelController::LevelEnvironments)
        .Field("IdleIncomeBase", &LevelController::IdleIncomeBase)
        .Field("ChestSpawner", &LevelController::ChestSpawner)
        .Field("SecretFloorRandomize", &LevelController::SecretFloorRandomize)
        .Field("birdsPoints", &LevelController::birdsPoints)
        .Field("lifts", &LevelController::lifts)
        .Field("TankIncome", &LevelController::TankIncome)
        .Field("islandNumber", &LevelController::islandNumber)
        .Field("textOnPlate", &LevelController::textOnPlate)
        .Field("CountFloor", &LevelController::CountFloor);
}

void LevelController::Awake() {
    if (PartOfFloor.empty()) InitializeLevel();
}

// Missing settings or an unknown oil kind give a price of 0, so the sums below go on without that
// pump's share.
double LevelController::OilPrice(int oilKind) {
    const OilShopSettings* shop = GameSettings::OilShop();
    if (!shop || !shop->CostOneUnit) return 0;
    const auto& prices = shop->CostOneUnit->OilPumpCosts;
    return oilKind >= 0 && oilKind < static_cast<int>(prices.size()) ? prices[oilKind] : 0.0;
}

// The lifts must be registered before the two openings, since OpenNewFloor reaches only registered
// lifts. A lift that goes from 0 to 2 open stops this way adds 2 - 1 = 1 to CounterOpensFloor.
void LevelController::OpenFirstFloors() {
    LiftController::ClearLifts();
    for (const auto& lift : lifts)
        if (lift) lift->InitializeLifts();
    LiftController::ResetCounterOpenFloor();
    LiftController::OpenNewFloor();
    LiftController::OpenNewFloor();
}

namespace {

// The island hooks its pumps before they set themselves up: a pump not set up yet is judged by its
// capacity, so one without capacity never holds the island's completion back.
bool HoldsOil(OilPumpTrigger& pump) {
    // A count of zero or more marks a pump that is already set up; one whose value is down to 0 is
    // then left out.
    if (pump.CountOil() >= 0) return pump.GetNewValue() != 0.0;
    pump.RecalculateMaxOil();
    return pump.MaxCountOil() > 0;
}

}  // namespace

void LevelController::OilSubscribe() {
    for (const auto& floor : PartOfFloor)
        for (const auto& pump : floor.Pumps) {
            if (!pump || !HoldsOil(*pump)) continue;
            // A repeated call must not hook a pump twice, or countOil would exceed the number of
            // reports to come.
            if (std::find(oils.begin(), oils.end(), pump) != oils.end()) continue;
            oils.push_back(pump);
            ++countOil;
            pump->OnOilIsNull.AddListener(this, [this](OilPumpTrigger* p) { OnPumpEmpty(p); });
        }
}

// The list and countOil shrink together, so with three hooked pumps the count runs 3, 2, 1, 0 and
// only the last report enables the completion state.
void LevelController::OnPumpEmpty(OilPumpTrigger* pump) {
    const auto found = std::find(oils.begin(), oils.end(), engine::Ptr<OilPumpTrigger>(pump));
    if (found == oils.end()) return;  // a pump reports once
    oils.erase(found);
    --countOil;
    if (countOil == 0)
        if (LevelComplite* complete = LevelComplite::Instance()) complete->SetEnable();
}

// Worth of what is left on the opened floors: pumps are scaled by their current value, so a
// capacity of 200 at value 0.5 and price 3 adds 300.
double LevelController::GetCostOpenedFloor() const {
    // The lifts may count more floors than the list has, so the smaller number bounds the loop.
    const int k = std::min(LiftController::CounterOpensFloor(), FloorCount());
    double total = 0;
    for (int i = 0; i < k; ++i) {
        for (const auto& piece : PartOfFloor[i].Ground)
            if (piece) total += piece->GetCostGemsFromGround();
        for (const auto& pump : PartOfFloor[i].Pumps)
            if (pump) total += pump->maxCountOil * pump->GetNewValue() * OilPrice(pump->IndexOil);
    }
    return total;
}

// Unlike GetCostOpenedFloor, this takes pumps at full capacity whatever is left in them: capacity
// 200 at price 3 adds 600. An index outside the list gives 0, which covers the -1 passed by the
// overload below when no floor is counted.
double LevelController::GetCostOnlyOpenFloor(int floor) const {
    if (floor < 0 || floor >= FloorCount()) return 0;
    double total = 0;
    for (const auto& piece : PartOfFloor[floor].Ground)
        if (piece) total += piece->GetCostAllGemsFromGround();
    for (const auto& pump : PartOfFloor[floor].Pumps)
        if (pump) total += pump->maxCountOil * OilPrice(pump->IndexOil);
    return total;
}

double LevelController::GetCostOnlyOpenFloor() const { return GetCostOnlyOpenFloor(LiftController::CounterOpensFloor() - 1); }

double LevelController::GetCostOnlyPreviousOpenFloor() const {
    // With 3 floors counted, the current one has index 2 and the previous one index 1.
    const int floor = LiftController::CounterOpensFloor() - 2;
    return floor < 0 ? 0 : GetCostOnlyOpenFloor(floor);
}

double LevelController::GetAllLevelMoney() const {
    double total = 0;
    for (int i = 0; i < FloorCount(); ++i) total += GetCostOnlyOpenFloor(i);
    return total;
}

// Drained pumps have left oils but still count in the divisor. With 4 pumps, of which two remain
// at 0.5 and 1.0, the result is 1.5 / 4 * 100 = 37.5. It relies on OilSubscribe having filled
// oils.
float LevelController::GetPercentFromOil() const {
    size_t allPumps = 0;
    for (const auto& floor : PartOfFloor) allPumps += floor.Pumps.size();
    // An island without pumps has no oil left to drain.
    if (allPumps == 0) return 0;
    double sum = 0;
    for (const auto& pump : oils)
        if (pump) sum += pump->GetNewValue();
    return static_cast<float>(sum / static_cast<double>(allPumps) * 100.0);
}

// Gives each floor number one material and keeps two successive draws from matching. The variable
// a holds the material barred from the next draw; it returns to the candidates once another has
// been drawn. With n = 3 and a = 0 the candidates are {1, 2}; drawing 2 leaves {1, 0}, so the next
// floor number cannot get 2.
void LevelController::FirstRandomizeMaterialInGround() {
    const int n = GameSettings::CountGroundMaterial();
    // With fewer than two materials the candidate list would be empty and there would be nothing
    // to index.
    if (n < 2) {
        engine::Log::Warning("LevelController: fewer than two ground materials; materials not redrawn");
        return;
    }
    int a = engine::Random::Range(0, n);
    std::vector<int> candidates;
    for (int i = 0; i < n; ++i)
        if (i != a) candidates.push_back(i);
    std::map<int, int> drawn;
    for (const auto& floor : PartOfFloor) {
        if (floor.Ground.empty() || !floor.Ground.front()) continue;
        const int key = floor.Ground.front()->floorNumber;
        int material;
        // Floors that share a floorNumber reuse its material without using up a draw.
        if (const auto it = drawn.find(key); it != drawn.end()) {
            material = it->second;
        } else {
            const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
            material = candidates[pick];
            candidates.erase(candidates.begin() + pick);
            candidates.push_back(a);
            drawn[key] = material;
            a = material;
        }
        for (const auto& piece : floor.Ground)
            if (piece) piece->IndexMaterial = material;
    }
}

void LevelController::SetTextIslandNumber(int number) {
    if (!islandNumber) return;
    islandNumber->SetPlainText(LocalizedExtension::GetStringWithParameters("{0} {1}", {textOnPlate, std::to_string(number)}));
}

void LevelController::InitializeLevel() {
    engine::GameObject* root = gameObject();
    LevelEnvironments.clear();
    for (auto* o : root->GetComponentsInChildren<OpenableLevelEnvironment>(true)) LevelEnvironments.push_back(o);
    IdleIncomeBase = root->GetComponentInChildren<IdleIncomeTrigger>(true);
    ChestSpawner = root->GetComponentInChildren<::ChestSpawner>(true);
    SecretFloorRandomize = root->GetComponentInChildren<::SecretFloorRandomize>(true);
    lifts.clear();
    for (auto* l : root->GetComponentsInChildren<LiftController>(true)) lifts.push_back(l);
    // TankIncome is the object two levels above the tank, which LevelLoader switches on and off as
    // a whole.
    if (auto* tank = root->GetComponentInChildren<IdleIncomeTankOil>(true)) {
        engine::Transform* t = tank->transform();
        if (t->parent() && t->parent()->parent()) TankIncome = t->parent()->parent()->gameObject();
    }

    PartOfFloor.clear();
    std::vector<int> numbers;
    for (auto* piece : root->GetComponentsInChildren<RandomizeGemsSpawn>(true)) {
        // Floors are listed in the order their numbers are first met, not sorted: pieces numbered
        // 5, 5, 2 make floor 0 from the fives and floor 1 from the two. numbers and PartOfFloor
        // grow together, so the index taken before the push is also right for a new floor.
        const auto it = std::find(numbers.begin(), numbers.end(), piece->floorNumber);
        size_t index = static_cast<size_t>(it - numbers.begin());
        if (it == numbers.end()) {
            numbers.push_back(piece->floorNumber);
            PartOfFloor.emplace_back();
        }
        PartOfFloor[index].Ground.push_back(piece);
    }
    for (size_t i = 0; i < PartOfFloor.size(); ++i) {
        auto& floor = PartOfFloor[i];
        for (const auto& piece : floor.Ground) {
            engine::Transform* parent = piece->transform()->parent();
            if (!parent) continue;
            for (auto* pump : parent->gameObject()->GetComponentsInChildren<OilPumpTrigger>(true)) {
                // Pieces under the same parent find the same pumps, so those already listed are
                // skipped.
                if (std::find(floor.Pumps.begin(), floor.Pumps.end(), engine::Ptr<OilPumpTrigger>(pump)) != floor.Pumps.end())
                    continue;
                // The pump gets its place in the list plus one, which can differ from the
                // floorNumber of the pieces.
                pump->floorNumber = static_cast<int>(i) + 1;
                floor.Pumps.push_back(pump);
            }
        }
    }
    int points = 0;
    for (const auto& lift : lifts) points += static_cast<int>(lift->floorPoint.size());
    // One stop per lift is not counted as a floor, as in CounterOpensFloor: lifts with 4 and 3
    // stops give 7 - 2 = 5.
    CountFloor = lifts.empty() ? 1 : points - static_cast<int>(lifts.size());

    // This runs last because each component receives this controller and may read the fields
    // filled above.
    for (auto* component : root->GetComponentsInChildren<engine::Component>(true))
        if (auto* init = dynamic_cast<ILevelInitialize*>(component)) init->Initialize(*this);
    engine::Log::Info("Initialize " + root->name());
}

void LevelController::CountMoney() const {
    for (int i = 0; i < FloorCount(); ++i) {
        double oil = 0, gem = 0;
        for (const auto& pump : PartOfFloor[i].Pumps)
            if (pump) oil += pump->maxCountOil * OilPrice(pump->IndexOil);
        for (const auto& piece : PartOfFloor[i].Ground)
            if (piece) gem += piece->GetCostAllGemsFromGround();
        char line[160];
        // The casts drop fractions after adding, so oil 10.6 and gems 20.6 print as 10 and 20 with
        // a sum of 31.
        std::snprintf(line, sizeof(line), "%d floor: Oil = %lld; Gem = %lld; summ %lld\n", i + 1,
                      static_cast<long long>(oil), static_cast<long long>(gem), static_cast<long long>(oil + gem));
        engine::Log::Info(line);
    }
}
