/*
 * Fills a quest card from its slot, the slot's current quest and the ModelQuest on the same
 * object. OnEnable schedules UpdateViewQuest, which finds the slot, subscribes to its update
 * event, refreshes the model's snapshot and writes the texts, bar and icon. Later events from the
 * slot run the same method again until OnDisable drops the subscription. The complete and received
 * looks are laid over the default one at the end.
 */
#include "progression/ViewQuest.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "progression/ActiveQuest.h"
#include "progression/DailyQuest.h"
#include "progression/MineAllOilGoalQuest.h"
#include "progression/MineGemsGoalQuest.h"
#include "progression/MineOilGoalQuest.h"
#include "progression/ModelQuest.h"
#include "progression/QuestReward.h"

ISLE_TYPE(ViewQuest) {
    type.Base<engine::Behaviour>()
        .Field("_descriptionQuestText", &ViewQuest::_descriptionQuestText)
        .Field("_progressQuestText", &ViewQuest::_progressQuestText)
        .Field("_rewardCountText", &ViewQuest::_rewardCountText)
        .Field("_rewardText", &ViewQuest::_rewardText)
        .Field("_rewardIcon", &ViewQuest::_rewardIcon)
        .Field("_progressQuestSlider", &ViewQuest::_progressQuestSlider)
        .Field("_receiveBtn", &ViewQuest::_receiveBtn)
        .Method("UpdateViewQuest", &ViewQuest::UpdateViewQuest);
}

namespace {
// Unassigned parts are skipped, so a card can leave some of them out.
template <class T>
void Show(const engine::Ptr<T>& part, bool show) {
    if (part) part->gameObject()->SetActive(show);
}
void SetText(const engine::Ptr<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}
}  // namespace

void ViewQuest::Awake() { _modelQuest = GetComponent<ModelQuest>(); }

// The method is found by name, so this string must match the one registered above.
void ViewQuest::OnEnable() { Invoke("UpdateViewQuest", 0.3f); }

void ViewQuest::OnDisable() { UnsubscribeUpdateViewQuest(); }

// The listener id belongs to the slot that issued it, so it is removed from that slot. Clearing
// the pointer makes a second call do nothing.
void ViewQuest::UnsubscribeUpdateViewQuest() {
    if (_subscribedSlot) _subscribedSlot->EventsActiveQuest().OnUpdateQuest.RemoveListener(_subscription);
    _subscribedSlot = nullptr;
}

void ViewQuest::UpdateViewQuest() {
    if (!_modelQuest) _modelQuest = GetComponent<ModelQuest>();
    if (!_modelQuest) return;
    ActiveQuest* slot = _modelQuest->ActiveQuest();
    if (!slot) {
        // The card came up before the quests were there; find the slot now.
        _modelQuest->InitQuest();
        slot = _modelQuest->ActiveQuest();
    }
    // This method is also the listener, so it runs many times; the comparison keeps it to one
    // subscription per slot. On a change the old listener goes first, because _subscription is
    // about to be overwritten.
    if (slot != _subscribedSlot.get()) {
        UnsubscribeUpdateViewQuest();
        if (slot) {
            _subscription = slot->EventsActiveQuest().OnUpdateQuest.AddListener(this, [this] { UpdateViewQuest(); });
            _subscribedSlot = slot;
        }
    }
    const DailyQuest* quest = slot ? slot->CurrentQuest() : nullptr;
    // Without a slot or a quest the card keeps what it showed before.
    if (!quest) return;
    // The snapshot may predate the slot's first draw of this scene.
    _modelQuest->InitInfoQuest();

    SetText(_descriptionQuestText, _modelQuest->DescriptionQuest());
    Show(_rewardText, true);
    Show(_rewardCountText, true);
    if (!quest->IsReceive()) Show(_receiveBtn, false);

    const GoalQuest* goal = quest->GoalQuest();
    // Both the goal's class and the quest's type must match. A null goal fails every cast and ends
    // at the model's own numbers.
    if (const auto* oil = dynamic_cast<const MineOilGoalQuest*>(goal); oil && quest->IsTypeQuest(TypeQuest::MineOil))
        ShowProgress(oil->CurrentGoal(), oil->MaxGoal());
    else if (const auto* gems = dynamic_cast<const MineGemsGoalQuest*>(goal); gems && quest->IsTypeQuest(TypeQuest::MineGems))
        ShowProgress(gems->CurrentGoal(), GoalQuest::Truncate(gems->MaxGoal()));
    else if (const auto* all = dynamic_cast<const MineAllOilGoalQuest*>(goal); all && quest->IsTypeQuest(TypeQuest::MineAllOil))
        ShowProgress(all->CurrentGoal(), GoalQuest::Truncate(all->MaxGoal()));
    else
        ShowProgress(_modelQuest->CurrentGoal(), _modelQuest->MaxGoal());

    // The simple tier's amount is computed afresh from SimpleMoney; the other tiers take it from
    // the model's snapshot.
    const int amount = slot->TypeActiveDailyQuest() == TypeActiveDailyQuest::Simple ? GoalQuest::Truncate(QuestReward::SimpleMoney())
                                                                                     : _modelQuest->CountReward();
    SetText(_rewardCountText, "+" + std::to_string(amount));
    if (_rewardIcon) _rewardIcon->sprite = _modelQuest->IconReward();

    // The order matters when both flags are set: the received look runs second and hides the
    // button that the complete look has just shown.
    if (quest->IsComplete()) UpdateCompleteViewQuest();
    if (quest->IsReceive()) UpdateReceiveViewQuest();
}

// Only the text truncates the goal; the bar divides by the full value. A counter of 3 with a goal
// of 12 gives "3/12" and 0.25.
void ViewQuest::ShowProgress(int counter, double goal) {
    SetText(_progressQuestText, std::to_string(counter) + "/" + std::to_string(GoalQuest::Truncate(goal)));
    // A goal of 0 (nothing on the island to do) shows an empty bar rather than a division by zero.
    if (_progressQuestSlider) _progressQuestSlider->SetValue(goal > 0 ? static_cast<float>(counter / goal) : 0.0f);
}

void ViewQuest::UpdateCompleteViewQuest() {
    Show(_rewardText, false);
    Show(_rewardCountText, false);
    Show(_receiveBtn, true);
}

void ViewQuest::UpdateReceiveViewQuest() {
    Show(_rewardText, false);
    Show(_rewardCountText, false);
    Show(_receiveBtn, false);
}
