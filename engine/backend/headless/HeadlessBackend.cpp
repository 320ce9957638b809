/*
 * Runs the per-frame hooks and supplies frame times from a virtual clock instead of a real one.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"

namespace engine {

bool HeadlessBackend::Start(World&, std::string&) { return true; }

void HeadlessBackend::PumpEvents(World& world) {
    for (auto& hook : hooks_) hook(world);
}

float HeadlessBackend::FrameDeltaTime() {
    const float dt = frameInterval_ > 0 ? frameInterval_ : Application::FixedFrameInterval();
    // Summed in double, so long runs lose little precision.
    virtualTime_ += dt;
    return dt;
}

}  // namespace engine
