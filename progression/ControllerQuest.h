#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"

class ModelQuest;
class ViewQuest;

// A quest card's receive action.
class ControllerQuest : public engine::Behaviour {
public:
    // Pays a complete quest's reward once.
    void ReceiveQuest();

    void Start() override;

private:
    engine::Ptr<ModelQuest> _modelQuest;
    engine::Ptr<ViewQuest> _viewQuest;
};
