#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/render/Animation.h"

class Pet;

// The pet's clips, played on the clip player among its children.
class PetAnimation : public engine::Behaviour {
public:
    static constexpr const char* kIdleShop = "IdleShop";

    void Start() override;

    void MoveAnim();
    void SpawnAnim();
    // The idle trick, at double speed.
    void IdleAnim();
    // The shop's idle; asked for every physics step, so a clip already playing runs on.
    void IdleShopAnim();
    // The clip's length in seconds (0 without it).
    float ReturnLenghtAnim(const std::string& name);

private:
    // Finds the parts on first use too: a pet hidden before its scene started has not run Start yet.
    engine::Animation* Clips();
    // False (logged once) when the clip player lacks the clip.
    bool Play(std::string_view name, bool restart);

    engine::Ptr<Pet> _pet;
    engine::Ptr<engine::Animation> _animation;
    bool missingReported = false;
};
