#pragma once
#include <functional>
#include <vector>

#include "engine/core/Backend.h"

namespace engine {

// No window, no sound device: a virtual clock that advances one frame interval per frame, so hours
// of game time run in moments. Scripted input is fed by the input system from here.
class HeadlessBackend : public Backend {
public:
    // frameInterval <= 0: 1 / target frame rate (60 when unset).
    explicit HeadlessBackend(float frameInterval = 0.0f) : frameInterval_(frameInterval) {}

    const char* name() const override { return "headless"; }
    bool Start(World& world, std::string& error) override;
    void PumpEvents(World& world) override;
    void Present(World&) override {}
    float FrameDeltaTime() override;
    // Always fails: nothing is drawn without a window.
    bool CaptureScreenshot(const std::string& file, std::string& error) override;

    // Work run at the start of each frame, before the world's input (scripted input hooks in here).
    void AddFrameHook(std::function<void(World&)> hook) { hooks_.push_back(std::move(hook)); }
    double virtualTime() const { return virtualTime_; }

private:
    float frameInterval_;
    double virtualTime_ = 0;
    std::vector<std::function<void(World&)>> hooks_;
};

}  // namespace engine
