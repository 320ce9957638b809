#pragma once

// A developer setting that can be switched on and back to how the scene had it.
class IDebugSettings {
public:
    virtual ~IDebugSettings() = default;
    virtual void EnableSettings() = 0;
    virtual void DisableSettings() = 0;
};
