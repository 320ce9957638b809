#include "modules/FrameEvents.h"

#include "engine/core/GameObject.h"

namespace Utilities {

FrameEventsInstance* FrameEvents::Instance() {
    if (!instance_) {
        engine::GameObject* hub = engine::GameObject::Create("FrameEvents");
        // Kept across scene loads, so drawing does not stop when the scene it was made in goes.
        engine::Object::DontDestroyOnLoad(hub);
        instance_ = hub->AddComponent<FrameEventsInstance>();
    }
    return instance_.get();
}

}  // namespace Utilities
