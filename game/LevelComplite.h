#pragma once
#include "toolkit/Singleton.h"

// The level-complete panel and guide line.
class LevelComplite : public Singleton<LevelComplite> {
public:
    void SetEnable();
    bool IsShown() const { return shown; }

private:
    bool shown = false;
};
