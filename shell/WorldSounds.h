#pragma once
#include "game/GameType.h"

// Ambient world sounds by place.
class WorldSounds {
public:
    static void ChangeGameType(GameType type);
};
