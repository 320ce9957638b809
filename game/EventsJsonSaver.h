#pragma once
#include "engine/core/Event.h"

// The shared save event of the list savers.
class EventsJsonSaver {
public:
    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline engine::Event<> OnSave;
    static void CallOnSave() {
        if (!OnSave.Empty()) OnSave.Invoke();
    }
};
