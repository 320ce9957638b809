/*
 * Shows one quest slot on a card and stays current by listening to that slot. The public parts are
 * filled in by name through the type registration, while the private members remember the model
 * and the current subscription.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ptr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class ActiveQuest;
class ModelQuest;

// A quest card's display: description, progress, reward and the receive button.
class ViewQuest : public engine::Behaviour {
public:
    engine::Ptr<engine::Text> _descriptionQuestText;
    engine::Ptr<engine::Text> _progressQuestText;
    engine::Ptr<engine::Text> _rewardCountText;
    engine::Ptr<engine::Text> _rewardText;
    engine::Ptr<engine::Image> _rewardIcon;
    engine::Ptr<engine::Slider> _progressQuestSlider;
    engine::Ptr<engine::Button> _receiveBtn;

    void UpdateViewQuest();
    void UpdateCompleteViewQuest();
    void UpdateReceiveViewQuest();
    void UnsubscribeUpdateViewQuest();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowProgress(int counter, double goal);

    engine::Ptr<ModelQuest> _modelQuest;
    // The slot now listened to, or null; UpdateViewQuest compares against it to notice a change of
    // slot.
    engine::Ptr<ActiveQuest> _subscribedSlot;
    // Has meaning only while _subscribedSlot is set.
    engine::ListenerId _subscription{};
};
