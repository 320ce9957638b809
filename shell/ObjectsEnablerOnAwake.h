#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"

// Switches its listed objects on when it is created.
class ObjectsEnablerOnAwake : public engine::Behaviour {
public:
    std::vector<engine::Ptr<engine::GameObject>> objectsToEnableOnAwake;

    void Awake() override;
};
