/*
 * Shows a button while TeleportStone is set and brings the player home when it is clicked. The
 * click freezes the player and fades the screen; the move itself waits for the fade to complete,
 * so it happens out of sight. TeleportHome first ends whatever ride had hold of the player and
 * only then sets the new position.
 */
#include "game/TeleportPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/TweenExt.h"
#include "game/ABSettings.h"
#include "game/EventManager.h"
#include "game/FeedbackServices.h"
#include "game/GameController.h"
#include "game/InventoryController.h"
#include "game/LiftController.h"
#include "game/PlayerAnimatorController.h"
#include "game/PlayerController.h"
#include "game/ScenePet.h"
#include "game/ScreenFader.h"

ISLE_TYPE(TeleportPanel) {
    type.Base<engine::Behaviour>()
        .Field("button", &TeleportPanel::button)
        .Field("group", &TeleportPanel::group)
        .Field("isNewTeleport", &TeleportPanel::isNewTeleport)
        .Method("OnClickButton", &TeleportPanel::OnClickButton);
}

namespace {
// The daily quests arrive with their own system; until then this does nothing.
void AdvanceTeleportQuest() {}
}  // namespace

void TeleportPanel::InitPanel() {
    // Only the panel whose isNewTeleport matches the setting stays in use; the other switches
    // itself off before subscribing to anything.
    if (isNewTeleport != ABSettings::IsNewBoosterVisual()) {
        gameObject()->SetActive(false);
        return;
    }
    const engine::Ptr<TeleportPanel> self(this);
    interactableListener = EventManager::OnTeleportInteractable.AddListener(this, [self](bool value) {
        if (self) self->SetInteractable(value);
    });
    InventoryController::TeleportStone.SubscripeChanges(this, [self](const bool& value) {
        if (self) self->SetValue(value);
    });
}

void TeleportPanel::OnDestroy() {
    // Tested first because InitPanel may have returned before adding the listener.
    if (interactableListener) EventManager::OnTeleportInteractable.RemoveListener(interactableListener);
    interactableListener = 0;
}

void TeleportPanel::SetInteractable(bool value) {
    if (button) button->interactable = value;
}

void TeleportPanel::SetValue(bool value) {
    gameObject()->SetActive(value);
    if (!value) return;
    EventManager::OnFirstTakeTeleport.Invoke();
    engine::Transform* t = transform();
    t->SetLocalScale(engine::Vector3::zero());
    const engine::Ptr<engine::VerticalLayoutGroup> layout = group;
    // Held by pointer because a non-mutable lambda cannot change a float it captured by value. The
    // sign flips on each update, so a spacing of 10 goes to 10.1 and back to 10.
    auto step = std::make_shared<float>(0.1f);
    engine::TweenExt::DOScale(t, 1.0f, 0.5f).SetEase(engine::Ease::OutBounce).OnUpdate([layout, step] {
        // Nudges the layout every update so it is rebuilt while the button grows.
        if (!layout) return;
        layout->spacing += *step;
        *step = -*step;
    });
}

void TeleportPanel::OnClickButton() {
    PlayerController* player = PlayerController::Instance();
    if (player) player->SetEnabled(false);
    Feedback<SoundCues>::Get().Play(SoundCue::ClickUseTeleport);
    GameController::CallOnUpdateStateMarkets(true);
    // The lambda captures nothing and TeleportHome is static, so the trip does not depend on this
    // panel still existing when the fade ends.
    ScreenFader::Fade(1.0f).OnComplete([] { TeleportHome(); });
}

void TeleportPanel::TeleportHome() {
    PlayerController* player = PlayerController::Instance();
    if (player) player->SetEnabled(true);
    EventManager::OnEnterSecretMine.Invoke(true);
    GameController::PlayerBase(false);
    // StairController::StartRide makes the body kinematic and CancelRide does not undo it, so it
    // is reset here, just as the controller is enabled again above.
    if (engine::Rigidbody* body = PlayerController::Rigidbody()) body->isKinematic = false;
    if (player) player->transform()->SetParent(nullptr, true);
    PlayerController::StairAnimation.Complete();
    // Whatever the completed step started next (a ride's further stages, a ladder climb) ends here too.
    if (player) player->CancelScriptedMove();
    if (ScenePet* pets = ScenePet::Find()) pets->PetToStartPosition();
    if (LiftController::IsHaveLift()) LiftController::ContinueTween();
    ScreenFader::Unfade(2.0f);
    if (player) {
        if (PlayerAnimatorController* a = player->Animator()) a->SetIdle();
        // Comes after the ride has been stopped and the player detached; a tween still running
        // would overwrite the position, and a moving parent would carry the player off.
        player->transform()->SetPosition({0, 0.2f, 0});
    }
    if (LiftController::IsHaveLift()) LiftController::FindSelectLiftFloor();
    Feedback<AnalyticsEvents>::Get().CountHomeStoneUse();
    AdvanceTeleportQuest();
}
