#pragma once
#include "progression/OpenableLevelEnvironment.h"

// A gem trolley opened by the character; it gives the pickup placed inside it.
class TrolleysController : public OpenableLevelEnvironment {
public:
    void OnTriggerEnter(engine::Collider* other) override;
    void OpenChestAnimation() override;
    // Detaches the own pickup (keeping its place) and starts it at once.
    void SpawnItem() override;
};
