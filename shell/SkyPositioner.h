#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "game/GameType.h"

// Moves the sky object to its anchor on the base or in the mine.
class SkyPositioner : public engine::Behaviour {
public:
    engine::Ptr<engine::Transform> _basePos;
    engine::Ptr<engine::Transform> _minePos;

    void ChangePos(GameType gameType);
};
