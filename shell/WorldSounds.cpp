#include "shell/WorldSounds.h"

void WorldSounds::ChangeGameType(GameType) {}
