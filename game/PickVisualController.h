#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "toolkit/Singleton.h"

// Shows one pick model out of several, by pick level or chosen weapon.
class PickVisualController : public Singleton<PickVisualController> {
public:
    std::vector<engine::Ptr<engine::GameObject>> picks;
    int currentIndex = 0;

    void Awake() override;
    engine::Transform* GetFollow() const;
    // The model shown (also before the scene's picks exist, for the weapon save).
    static int CurrentIndex() { return lastIndexPick; }
    // A fresh run's model (the process reset).
    static void ResetCurrentIndex() { lastIndexPick = 0; }
    static void SetActiveNewPick(int index);
    void SetPickEnable(int index);
    void SetIndex();

private:
    bool HasPick(int index) const { return index >= 0 && index < static_cast<int>(picks.size()) && picks[index]; }
    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline int lastIndexPick = 0;
    bool reported = false;
};
