#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"

class ChestItem;
namespace engine {
class GameObject;
}

// Base of the things of a level that open once (chests, boxes, trolleys, stuck pickups) and give a
// pickup; the level state saves the used flag.
class OpenableLevelEnvironment : public engine::Behaviour {
public:
    engine::Ptr<ChestItem> prefabItem;
    bool isUsedChest = false;

    void Start() override;

    virtual void OpenChestAnimation() = 0;
    virtual void SpawnItem();
    // The reward choice: spawns the chosen pickup here, starts its rise and returns it.
    virtual ChestItem* InstantiateItem();
    // Opens on the pick's hit volume; trolleys and stuck objects open on the character instead.
    void OnTriggerEnter(engine::Collider* other) override;

    // The template the next opening gives when this openable's own item is `own`.
    static engine::GameObject* ChooseReward(ChestItem* own);

protected:
    // Marks it used, moves it to the layer ray casts ignore, switches its collider off and animates.
    void Open();
};
