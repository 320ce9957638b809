/*
 * Rebuilds the player's stores and does the sums on them. Awake replaces each store with a fresh
 * one, then loads a repaired copy of the save or the starting values. Sales take one portion at a
 * time from the first kind that has stock, and the returned index tells the caller which kind it
 * was. Oil and gem cells are edited in place, so each change is followed by InvokeUpdate.
 */
#include "game/InventoryController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/CharacterCurrencyLoader.h"
#include "game/GameSettings.h"
#include "game/SaveDataManager.h"

ISLE_TYPE(InventoryController) { type.Base<engine::Behaviour>().Order(-50); }

void InventoryController::Awake() { BuildStores(); }

void InventoryController::BuildStores() {
    Money = ValueDTO<double>(0.0);
    Oil = ValueDTO<std::vector<double>>();
    Gems = ValueDTO<std::vector<int>>();
    TeleportStone = ValueDTO<bool>(false);
    Pet = ValueDTO<bool>(false);
    OpenPower = ValueDTO<bool>(false);
    OpenSpeed = ValueDTO<bool>(false);
    OpenDoubleGem = ValueDTO<bool>(false);
    PowerBonus = ValueDTO<int>(0);
    SpeedBonus = ValueDTO<int>(0);
    DoubleGemBonus = ValueDTO<int>(0);
    multiplyOilCapacity = 2;

    const auto* gemTable = GameSettings::GemsUtil();
    const size_t gemKinds = gemTable ? gemTable->size() : 0;

    SaveData& save = SaveDataManager::GetSaveGameData();
    // A record written before any full save (the developer menu can do that) holds no stores.
    if (SaveDataManager::IsFirstGameStarted() && save.currency) {
        // A copy, so the repairs below do not touch the save record itself.
        CharacterCurrency currency = *save.currency;
        if (currency.Oil.empty()) currency.Oil = GameSettings::StartOil();
        if (gemKinds > 0 && currency.GemsIndex.size() != gemKinds) {
            engine::Log::Warning("InventoryController: saved gems do not match the gem kinds; resized");
            // Missing kinds are added as 0 and surplus ones cut off. With no gem table the saved
            // list is kept as it is.
            currency.GemsIndex.resize(gemKinds, 0);
        }
        if (!std::isfinite(currency.Money)) currency.Money = 0;
        for (double& cell : currency.Oil)
            if (!std::isfinite(cell) || cell < 0) cell = 0;
        CharacterCurrencyLoader::LoadDataCharacter(currency);
    } else {
        Money.SetValue(GameSettings::StartMoney());
        Oil.SetValue(GameSettings::StartOil());
        Gems.SetValue(std::vector<int>(gemKinds, 0));
    }
}

double InventoryController::GetOilValue() {
    double sum = 0;
    // Cells below one unit are left out, matching GetIndexOil, which cannot sell them: cells of
    // 0.4 and 3 count as 3.
    for (double cell : Oil.Value())
        if (cell >= 1.0) sum += cell;
    return sum;
}

float InventoryController::OilValueFullness() {
    const double max = MaxOilVolume();
    // No usable capacity reads as an empty jar.
    return max > 0 ? static_cast<float>(GetOilValue() / max) : 0.0f;
}

double InventoryController::CountGems() {
    double sum = 0;
    for (int cell : Gems.Value()) sum += cell;
    return sum;
}

// Unlike GetOilValue, this counts fractions below one unit too. Kinds beyond the end of a price
// table add nothing.
double InventoryController::GetCostInInventory() {
    double total = 0;
    if (const OilShopSettings* shop = GameSettings::OilShop(); shop && shop->CostOneUnit) {
        const auto& prices = shop->CostOneUnit->OilPumpCosts;
        const auto& oil = Oil.Value();
        for (size_t i = 0; i < oil.size() && i < prices.size(); ++i) total += oil[i] * prices[i];
    }
    if (const auto* gems = GameSettings::GemsUtil()) {
        const auto& carried = Gems.Value();
        for (size_t i = 0; i < carried.size() && i < gems->size(); ++i) total += double(carried[i]) * (*gems)[i].Cost;
    }
    return total;
}

int InventoryController::GetIndexOil(double& value, double maxTime) {
    // The portion depends on tank capacity, not on what is carried: capacity 100, ShopCost 0.1 and
    // maxTime 2 give 100 / (10 * 2) = 5.
    const double portion = MaxOilVolume() / ((1.0 / GameSettings::ShopCost()) * maxTime);
    auto& cells = Oil.MutableValue();
    const auto found = std::find_if(cells.begin(), cells.end(), [](double c) { return c >= 1.0; });
    if (found == cells.end()) {
        value = -1;
        return -1;
    }
    if (portion < *found) {
        // At least one unit is sold. The cell holds 1 or more and exceeds the portion, so it
        // cannot go negative.
        const double taken = std::max(portion, 1.0);
        *found -= taken;
        value = taken;
    } else {
        // A cell no larger than the portion is emptied completely, fraction included.
        value = *found;
        *found = 0;
    }
    const int index = static_cast<int>(found - cells.begin());
    Oil.InvokeUpdate();
    return index;
}

int InventoryController::GetIndexGem(int& value) {
    const float t = std::clamp(GameSettings::ShopCost(), 0.0f, 1.0f);
    // The portion is a share of all gems but is taken from one kind: 25 gems at 0.1 give 2.5, cut
    // to 2. A share below 1 still sells one gem, so stock always runs down.
    const float portion = static_cast<float>(CountGems()) * t;
    auto& cells = Gems.MutableValue();
    const auto found = std::find_if(cells.begin(), cells.end(), [](int c) { return c > 0; });
    if (found == cells.end()) {
        value = 0;
        return -1;
    }
    if (portion < static_cast<float>(*found)) {
        const int taken = portion < 1.0f ? 1 : static_cast<int>(portion);
        *found -= taken;
        value = taken;
    } else {
        value = *found;
        *found = 0;
    }
    const int index = static_cast<int>(found - cells.begin());
    Gems.InvokeUpdate();
    return index;
}

void InventoryController::RecalculatedOilValue() {
    const double carried = GetOilValue();
    const double max = MaxOilVolume();
    // Past this check the load is too big: cells of 60 and 40 with room for 50 become 30 and 20.
    if (!(carried > max)) return;
    // One total for every cell, taken before any cell changes.
    for (double& cell : Oil.MutableValue()) cell = cell / carried * max;
    Oil.InvokeUpdate();
}
