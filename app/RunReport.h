#pragma once
#include <string>

#include "engine/core/Component.h"

// Run log, headless and in the window: one line per game-minute with the island and the player's
// stores and tool levels, and where the progress was saved when the run ends.
class RunReport : public engine::Behaviour {
public:
    // Adds a report object that survives scene loads to the running world.
    static void Attach();

    // "1:00 island 1 money 64 oil 0 gems 3 pick 1 tank 0"
    static std::string StatusLine(double seconds);

    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    double elapsed = 0;
    int reported = -1;  // last whole minute logged
};
