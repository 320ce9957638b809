/*
 * Connects a quest card's button to the payout: the model names the slot, the slot gives its
 * current quest, and the view redraws once the quest is marked received.
 */
#include "progression/ControllerQuest.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "progression/ActiveQuest.h"
#include "progression/DailyQuest.h"
#include "progression/ModelQuest.h"
#include "progression/ViewQuest.h"

ISLE_TYPE(ControllerQuest) { type.Base<engine::Behaviour>().Method("ReceiveQuest", &ControllerQuest::ReceiveQuest); }

void ControllerQuest::Start() {
    _modelQuest = GetComponent<ModelQuest>();
    _viewQuest = GetComponent<ViewQuest>();
}

void ControllerQuest::ReceiveQuest() {
    // Looked up again on demand, because the call can come before Start has filled the two
    // pointers.
    if (!_modelQuest) _modelQuest = GetComponent<ModelQuest>();
    if (!_viewQuest) _viewQuest = GetComponent<ViewQuest>();
    const ActiveQuest* slot = _modelQuest ? _modelQuest->ActiveQuest() : nullptr;
    DailyQuest* quest = slot ? slot->CurrentQuest() : nullptr;
    if (!quest) {
        engine::Log::Warning("ControllerQuest: no current quest to receive");
        return;
    }
    // The button shows only for a complete, unreceived quest; a call by other means pays nothing.
    if (!quest->IsComplete() || quest->IsReceive()) {
        engine::Log::Warning("ControllerQuest: quest reward not available");
        return;
    }
    // The received flag is what refuses a second call; the view comes last so that it reads the
    // flag already set.
    quest->Receive();
    quest->IsReceive(true);
    if (_viewQuest) _viewQuest->UpdateReceiveViewQuest();
}
