#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "game/JsonSaver.h"
#include "progression/PetData.h"

class Pet;

// Keeps which pets are owned and which one is equipped in the file "Pets", one record per pet in
// _pets order.
class PetsSaver : public JsonSaver {
public:
    static constexpr const char* kFileName = "Pets";

    std::vector<engine::Ptr<Pet>> _pets;

    // Reads the file when the object is created and applies it to the pets.
    void Awake() override;
    void LoadPets();
    void SavePets();

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    const std::vector<PetData>& PetsData() const { return _petsData; }

private:
    std::vector<PetData> _petsData;
};
