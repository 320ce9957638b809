#pragma once
#include "toolkit/Singleton.h"

// The player character.
class PlayerController : public Singleton<PlayerController> {};
