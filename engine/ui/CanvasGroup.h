#pragma once
#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Alpha, interaction and ray blocking for a whole branch of the UI. Groups multiply down the tree
// until one that ignores its parents.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined settings of the groups on the object and above it.
    static float EffectiveAlpha(const GameObject* object);
    static bool Interactable(const GameObject* object);
    static bool BlocksRaycasts(const GameObject* object);
};

}  // namespace engine
