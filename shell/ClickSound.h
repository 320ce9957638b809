#pragma once
#include "engine/core/Component.h"

// Wires the click of the button on `owner`'s object to one sound.
void WireClickSound(engine::Behaviour& owner, void (*sound)());
