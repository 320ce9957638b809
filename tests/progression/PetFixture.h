#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "game/GameCoreFixture.h"
#include "game/InventoryController.h"
#include "progression/DragonBuff.h"
#include "progression/FlightPetMovement.h"
#include "progression/Pet.h"
#include "progression/PetAnimation.h"
#include "progression/PetConfig.h"
#include "progression/PetKeeper.h"
#include "progression/PetsSaver.h"

namespace progression_test {

// The island's pets as a scene holds them: one pet per kind (Orange, Red, Green, Unique by default)
// with flight, gift and clips, and the keeper with its saver; a character standing at the origin.
class PetFixture : public game_test::GameCoreFixture {
protected:
    void SetUp() override {
        GameCoreFixture::SetUp();
        InventoryController::BuildStores();
        InventoryController::Gems.SetValue({0, 0});
        player = MakeFloatingPlayer({0, 0, 0});
    }

    PetConfig* Config(PetType type, const std::string& name, float cost = 500, int minGems = 2, int maxGems = 2,
                      float timing = 5) {
        auto c = std::make_unique<PetConfig>();
        c->_namePet = name;
        c->_petType = type;
        c->_cost = cost;
        c->_minCountGems = minGems;
        c->_maxCountGems = maxGems;
        c->_indexGem = 1;
        c->_timingBuff = timing;
        c->_spawnAnimationName = "Spawn";
        c->_moveAnimationName = "Move";
        c->_idleAnimationName = "Idle";
        configs.push_back(std::move(c));
        return configs.back().get();
    }

    // A pet object as placed in a scene (not yet alive: Spawn brings the keeper and pets to life).
    Pet* MakePet(PetConfig* config) {
        auto* o = Make("Pet " + config->_namePet);
        o->SetActive(false);
        auto* model = Make("Model");
        model->transform()->SetParent(o->transform(), false);
        auto* clips = model->AddComponent<engine::Animation>();
        clips->playAutomatically = false;
        clips->clips = {{"Spawn", 1.0f, false}, {"Move", 1.0f, true}, {"Idle", 2.0f, false},
                        {PetAnimation::kIdleShop, 1.0f, true}};
        auto* pet = o->AddComponent<Pet>();
        pet->_config = config;
        auto* flight = o->AddComponent<FlightPetMovement>();
        flight->StartPos = {0.75f, 1.35f, -0.6f};
        flight->Model = model->transform();
        o->AddComponent<DragonBuff>();
        o->AddComponent<PetAnimation>();
        pendingPets.push_back(o);
        return pet;
    }

    // Keeper and saver over `pets` (both arrays in the same order), then everything wakes.
    PetKeeper* Spawn(const std::vector<Pet*>& pets) {
        auto* o = Make("Pets");
        o->SetActive(false);
        keeper = o->AddComponent<PetKeeper>();
        saver = o->AddComponent<PetsSaver>();
        for (Pet* p : pets) {
            keeper->_pets.emplace_back(p);
            saver->_pets.emplace_back(p);
        }
        o->SetActive(true);
        for (auto* p : pendingPets) p->SetActive(true);
        pendingPets.clear();
        Step(1);
        return keeper;
    }

    // The default four kinds.
    void SpawnFour() {
        orange = MakePet(Config(PetType::Orange, "Orange"));
        red = MakePet(Config(PetType::Red, "Red_Dragon"));
        green = MakePet(Config(PetType::Green, "Green"));
        unique = MakePet(Config(PetType::Unique, "Unique"));
        Spawn({orange, red, green, unique});
    }

    static void WriteFile(const std::string& text) { ASSERT_TRUE(engine::DataFiles::WriteTextAtomic("Pets", text)); }
    static std::string ReadFile() { return engine::DataFiles::ReadText("Pets").value_or(""); }

    // Runs physics steps of the islemine frame (fixed 0.02 s).
    void RunSeconds(float seconds) { RunFor(seconds, 0.02f); }

    PlayerController* player = nullptr;
    PetKeeper* keeper = nullptr;
    PetsSaver* saver = nullptr;
    Pet *orange = nullptr, *red = nullptr, *green = nullptr, *unique = nullptr;
    std::vector<std::unique_ptr<PetConfig>> configs;
    std::vector<engine::GameObject*> pendingPets;
};

}  // namespace progression_test
