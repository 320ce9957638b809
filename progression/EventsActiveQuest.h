#pragma once
#include "engine/core/Event.h"

// A slot's notification that it has been drawn anew.
class EventsActiveQuest {
public:
    engine::Event<> OnUpdateQuest;

    void CallOnUpdateQuest() {
        if (!OnUpdateQuest.Empty()) OnUpdateQuest.Invoke();
    }
};
