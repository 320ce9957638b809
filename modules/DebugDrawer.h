#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/math/Vector3.h"

namespace Utilities {

// Hidden holder of the objects made for messages at world positions.
class DebugDrawer : public engine::Behaviour {
public:
    std::vector<engine::Ptr<engine::GameObject>> loggedObjects;

    // A child object the editing tools may not change, listed in loggedObjects.
    engine::GameObject* CreateGM();
    void RemoveGM(engine::GameObject* gm);
    // Messages at positions are not shown.
    void Log(const std::string& message, engine::Vector3 position, float time) {
        (void)message, (void)position, (void)time;
    }

    void Awake() override;
};

}  // namespace Utilities
