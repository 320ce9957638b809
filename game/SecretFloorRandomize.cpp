/*
 * Registers the component and, on load, keeps the given background index in
 * currentIndexBackground, replacing the one held before.
 */
#include "game/SecretFloorRandomize.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(SecretFloorRandomize) { type.Base<engine::Behaviour>(); }

void SecretFloorRandomize::RandomizeFloor() {}
std::vector<SecretFloorSaveData> SecretFloorRandomize::GetDataFromSecretFloors() const { return {}; }
void SecretFloorRandomize::LoadSecretFloors(const std::vector<SecretFloorSaveData>&, int indexBackground) {
    currentIndexBackground = indexBackground;
}
