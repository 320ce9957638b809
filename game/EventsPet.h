#pragma once
#include "engine/core/Event.h"

// The pets' two events: the character is now in the mine (true) or on the base, and a lift ride
// starts (true) or ends. The game flow and the lifts raise them; the pet's flight listens.
// Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
class EventsPet {
public:
    static inline engine::Event<bool> OnUpdateMoveInMine;
    static inline engine::Event<bool> OnUpdateInElevator;

    static void CallOnUpdateMoveInMine(bool inMine) {
        if (!OnUpdateMoveInMine.Empty()) OnUpdateMoveInMine.Invoke(inMine);
    }
    static void CallOnUpdateInElevator(bool inElevator) {
        if (!OnUpdateInElevator.Empty()) OnUpdateInElevator.Invoke(inElevator);
    }
    static void Clear() {
        OnUpdateMoveInMine.Clear();
        OnUpdateInElevator.Clear();
    }
};
