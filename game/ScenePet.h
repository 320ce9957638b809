#pragma once

namespace engine {
class Transform;
}

// What the lifts and the home stone ask of the island's pets; the pet keeper answers. Without one in
// the scene there is no pet to carry or send home.
class ScenePet {
public:
    virtual ~ScenePet() = default;
    // The pet being shown, or null.
    virtual engine::Transform* ActivePetTransform() = 0;
    // Puts the pet being shown at its start place.
    virtual void PetToStartPosition() = 0;

    // The first active answerer of the loaded scenes, or null.
    static ScenePet* Find();
    // Parents the pet being shown to `carrier` for a ride (null: takes it off again, keeping its place).
    static void Carry(engine::Transform* carrier);
};
