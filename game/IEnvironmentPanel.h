#pragma once

// A UI component that sets itself up once when its island's UI tree starts, hidden or not.
class IEnvironmentPanel {
public:
    virtual ~IEnvironmentPanel() = default;
    virtual void InitPanel() = 0;
};
