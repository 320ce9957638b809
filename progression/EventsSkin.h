#pragma once
#include "engine/core/Event.h"

// Raised after a skin item was bought or unlocked: every enabled shop row refreshes.
class EventsSkin {
public:
    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline engine::Event<> OnUpdateSkin;
    static void CallOnUpdateSkin() {
        if (!OnUpdateSkin.Empty()) OnUpdateSkin.Invoke();
    }
};
