#pragma once
#include "toolkit/Singleton.h"

// The pick models of the character.
class PickVisualController : public Singleton<PickVisualController> {
public:
    static inline int CurrentIndex = 0;
    static void SetActiveNewPick(int index);
};
