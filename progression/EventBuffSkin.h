#pragma once
#include "engine/core/Event.h"

// Skin bonus events: the pumps' oil share and the tank capacity. Each is raised only when heard.
class EventBuffSkin {
public:
    engine::Event<> OnGiveOilPump;
    engine::Event<> OnUnGiveOilPump;
    engine::Event<> OnUpdateBag;

    void CallOnGiveOilPump() { Raise(OnGiveOilPump); }
    void CallOnUnGiveOilPump() { Raise(OnUnGiveOilPump); }
    void CallOnUpdateBag() { Raise(OnUpdateBag); }

private:
    static void Raise(engine::Event<>& e) {
        if (!e.Empty()) e.Invoke();
    }
};
