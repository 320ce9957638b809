#pragma once
#include "game/SaveData.h"

// Copies the live stores into a currency record and back.
class CharacterCurrencyLoader {
public:
    static CharacterCurrency GetDataCharacter();
    static void LoadDataCharacter(const CharacterCurrency& currency);
};
