#pragma once
#include "engine/core/Event.h"

// The pet shop's events: prices and buttons to refresh, and the panel opened (true) or closed.
// Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
class EventsPetShop {
public:
    static inline engine::Event<> OnUpdateCostText;
    static inline engine::Event<> OnUpdateButtons;
    static inline engine::Event<bool> OnActivePanelShop;

    static void CallOnUpdateCostText() {
        if (!OnUpdateCostText.Empty()) OnUpdateCostText.Invoke();
    }
    static void CallOnUpdateButtons() {
        if (!OnUpdateButtons.Empty()) OnUpdateButtons.Invoke();
    }
    static void CallOnOpenPanelShop(bool open) {
        if (!OnActivePanelShop.Empty()) OnActivePanelShop.Invoke(open);
    }
    static void Clear() {
        OnUpdateCostText.Clear();
        OnUpdateButtons.Clear();
        OnActivePanelShop.Clear();
    }
};
