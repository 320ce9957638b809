#pragma once
#include "engine/core/Component.h"

// The tag the player's character carries.
inline constexpr const char* kPlayerTag = "Player";

// Whether a contact (or any component) is on the player's character.
inline bool IsPlayer(const engine::Component* other) { return other && other->CompareTag(kPlayerTag); }
