#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"

namespace engine {

bool HeadlessBackend::Start(World&, std::string&) { return true; }

void HeadlessBackend::PumpEvents(World& world) {
    for (auto& hook : hooks_) hook(world);
}

float HeadlessBackend::FrameDeltaTime() {
    float dt = frameInterval_;
    if (dt <= 0) {
        const int fps = Application::targetFrameRate();
        dt = fps > 0 ? 1.0f / static_cast<float>(fps) : 1.0f / 60.0f;
    }
    virtualTime_ += dt;
    return dt;
}

}  // namespace engine
