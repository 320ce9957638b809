/*
 * Moves the player's currencies, boosters, unlocks, pick, floor count and vibration setting
 * between the live static stores and a plain record. The two methods mirror each other, so a value
 * added to one must be added to the other or it is lost on a save and load.
 */
#include "game/CharacterCurrencyLoader.h"

#include <algorithm>

#include "game/FeedbackServices.h"
#include "game/GameController.h"
#include "game/InventoryController.h"
#include "game/PickVisualController.h"

CharacterCurrency CharacterCurrencyLoader::GetDataCharacter() {
    CharacterCurrency c;
    c.countFloors = GameController::CountFloor;
    c.OpenPower = InventoryController::OpenPower.Value();
    c.OpenSpeed = InventoryController::OpenSpeed.Value();
    c.OpenDoubleGem = InventoryController::OpenDoubleGem.Value();
    c.BoosterPower = InventoryController::PowerBonus.Value();
    c.BoosterSpeed = InventoryController::SpeedBonus.Value();
    c.BoosterDoubleGem = InventoryController::DoubleGemBonus.Value();
    c.Money = InventoryController::Money.Value();
    c.Oil = InventoryController::Oil.Value();
    c.GemsIndex = InventoryController::Gems.Value();
    c.Teleport = InventoryController::TeleportStone.Value();
    c.Pet = InventoryController::Pet.Value();
    c.vibrationEnable = Feedback<HapticPulses>::Get().Enabled();
    // The pick is stored as an index, so the record depends on the order of the picks staying the
    // same.
    c.IndexPickOpen = PickVisualController::CurrentIndex();
    return c;
}

void CharacterCurrencyLoader::LoadDataCharacter(const CharacterCurrency& c) {
    InventoryController::Money.SetValue(c.Money);
    InventoryController::Oil.SetValue(c.Oil);
    InventoryController::Gems.SetValue(c.GemsIndex);
    InventoryController::TeleportStone.SetValue(c.Teleport);
    InventoryController::Pet.SetValue(c.Pet);
    InventoryController::PowerBonus.SetValue(c.BoosterPower);
    InventoryController::SpeedBonus.SetValue(c.BoosterSpeed);
    InventoryController::DoubleGemBonus.SetValue(c.BoosterDoubleGem);
    // A negative index in the record falls back to the first one: -1 becomes 0. The floor count
    // below is limited in the same way, while the other numbers are passed on as they are.
    PickVisualController::SetActiveNewPick(std::max(0, c.IndexPickOpen));
    GameController::CountFloor = std::max(0, c.countFloors);
    Feedback<HapticPulses>::Get().SetEnabled(c.vibrationEnable);
    InventoryController::OpenPower.SetValue(c.OpenPower);
    InventoryController::OpenSpeed.SetValue(c.OpenSpeed);
    InventoryController::OpenDoubleGem.SetValue(c.OpenDoubleGem);
}
