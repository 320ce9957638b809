#pragma once
#include <array>

#include "engine/core/Component.h"

class LevelController;

// The island sequence: which scene an island index stands for, and the island's set-up when created.
class LevelSpawner : public engine::Behaviour {
public:
    static constexpr int kFirstSlotScene = 3;
    static constexpr int kSlotCount = 8;

    engine::Ptr<LevelController> currentLevel;
    // [slot before last, last slot]
    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline std::array<int, 2> twoLastLevelIndexes{0, 0};

    // Build index of the scene for the saved island index (advances the history on a new arrival).
    static int GetIndexSpawnLevel();
    // The same with the clock's millisecond given.
    static int GetIndexSpawnLevel(int millisecond);
    // The number the island's plate shows for a saved index.
    static int IslandLabel(int index);

    void Awake() override;
    void RandomizeLevel();
    void AdditiveActions(int label);
};
