/*
 * Copies the pets' owned and equipped flags between the scene and the pets file. Loading happens
 * in Awake; saving follows the shared save event, a pause, a loss of focus, quitting, and the
 * shop's own requests. Both directions pair records with pets by their index in _pets, so the
 * order of that list is part of the file's meaning: reordering it would give one pet's state to
 * another.
 */
#include "progression/PetsSaver.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/EventsJsonSaver.h"
#include "progression/Pet.h"
#include "progression/PetConfig.h"

ISLE_TYPE(PetsSaver) {
    type.Base<JsonSaver>()
        .Field("_pets", &PetsSaver::_pets)
        .Method("LoadPets", &PetsSaver::LoadPets)
        .Method("SavePets", &PetsSaver::SavePets);
}

void PetsSaver::Awake() {
    NameFile = kFileName;
    LoadPets();
}

void PetsSaver::OnEnable() { EventsJsonSaver::OnSave.AddListener(this, [this] { SavePets(); }); }

void PetsSaver::OnDisable() { EventsJsonSaver::OnSave.RemoveListeners(this); }

void PetsSaver::OnApplicationPause(bool paused) {
    if (paused) SavePets();
}

void PetsSaver::OnApplicationFocus(bool focused) {
    if (!focused) SavePets();
}

void PetsSaver::OnApplicationQuit() { SavePets(); }

void PetsSaver::LoadPets() {
    NameFile = kFileName;
    _petsData = Load<PetData>();
    if (_petsData.size() > _pets.size())
        engine::Log::Warning("PetsSaver: the pets file holds " + std::to_string(_petsData.size()) + " records for " +
                             std::to_string(_pets.size()) + " pets; the extra records are ignored");
    // Records are matched by position; pets past the end stay unowned.
    bool equipped = false;
    for (size_t i = 0; i < _petsData.size() && i < _pets.size(); ++i) {
        Pet* pet = _pets[i].get();
        // The record of an empty slot is passed over and does not count as the equipped one.
        if (!pet) continue;
        pet->IsBuy = _petsData[i].IsBuy;
        // At most one pet is equipped: a file that says more keeps the first.
        pet->IsEquip = _petsData[i].IsEquip && !equipped;
        // For stored flags false, true, true the second pet stays equipped and the third is the
        // one that gets here.
        if (_petsData[i].IsEquip && equipped)
            engine::Log::Warning("PetsSaver: more than one pet equipped in the file; keeping the first");
        equipped = equipped || pet->IsEquip;
    }
    // The Unique kind is owned whatever the file says. This runs after the loop, so a stored false
    // cannot undo it.
    for (const auto& pet : _pets)
        if (pet && pet->Config() && pet->Config()->PetType() == PetType::Unique) pet->IsBuy = true;
}

void PetsSaver::SavePets() {
    NameFile = kFileName;
    std::vector<PetData> data;
    data.reserve(_pets.size());
    for (size_t i = 0; i < _pets.size(); ++i) {
        const Pet* pet = _pets[i].get();
        if (!pet) {
            // A pet object already gone keeps what the file said of it.
            data.push_back(i < _petsData.size() ? _petsData[i] : PetData{});
            continue;
        }
        PetData& record = data.emplace_back();
        // Without settings the record keeps its default name, which does no harm to loading, as
        // that goes by position.
        if (pet->Config()) record.Pet = pet->Config()->NamePet();
        record.IsEquip = pet->IsEquip;
        record.IsBuy = pet->IsBuy;
    }
    // Kept as the last known state, so a pet object that goes away later is still saved with these
    // values.
    _petsData = std::move(data);
    if (!Save(_petsData)) engine::Log::Error("PetsSaver: could not write the pets file");
}
