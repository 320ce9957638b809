/*
 * Offers the departure through a panel while the character stands in the trigger, then plays it as
 * a chain of tweens and delayed calls: OnClickButton walks, Seat boards, Sail moves the ship and
 * Arrive puts everything back. The links of the chain test isSkip before going on, so a press in
 * Update breaks it and ends the island at once. Both ways out meet in EndIsland, where the ended
 * flag lets the work run one time.
 */
#include "game/NextLevelTrigger.h"

#include <sstream>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenExt.h"
#include "game/CameraFollow.h"
#include "game/Constants.h"
#include "game/EventsJsonSaver.h"
#include "game/FeedbackServices.h"
#include "game/GameController.h"
#include "game/GamePanel.h"
#include "game/LevelComplite.h"
#include "game/PlayerController.h"
#include "game/PlayerTag.h"
#include "game/ScreenFader.h"

ISLE_TYPE(NextLevelTrigger) {
    type.Base<engine::Behaviour>()
        .Field("firstExitPoint", &NextLevelTrigger::firstExitPoint)
        .Field("shipPoint", &NextLevelTrigger::shipPoint)
        .Field("ship", &NextLevelTrigger::ship);
}

namespace {

engine::Rigidbody* PlayerBody(PlayerController* player) {
    return player ? player->GetComponent<engine::Rigidbody>() : nullptr;
}

// Stream output drops trailing zeros: 12.0 becomes "12", where std::to_string would give
// "12.000000".
std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

void NextLevelTrigger::Start() {
    // Kept because Sail moves the ship away and Arrive has to put it back.
    if (ship) shipDefaultPoint = ship->transform()->position();
}

StartNewLevel* NextLevelTrigger::Panel() {
    if (panelOnTrigger) return panelOnTrigger.get();
    panelOnTrigger = engine::FindObjectOfType<StartNewLevel>(true);
    // The listener is added in the call that finds the panel; later calls return early, so one
    // click is not handled twice.
    if (panelOnTrigger) panelOnTrigger->OnClick.AddListener(this, [this] { OnClickButton(); });
    return panelOnTrigger.get();
}

void NextLevelTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    if (StartNewLevel* panel = Panel()) panel->EnablePanel();
}

void NextLevelTrigger::OnTriggerExit(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    if (StartNewLevel* panel = Panel()) panel->DisablePanel();
}

void NextLevelTrigger::SetPlaying(bool on) {
    PlayerController* player = PlayerController::Instance();
    if (player) player->SetEnabled(on);
    if (auto* screen = engine::FindObjectOfType<GamePanel>(true)) screen->SetEnabled(on);
    // While control is off the body is kinematic, so physics does not work against the tweens that
    // move the character.
    if (engine::Rigidbody* body = PlayerBody(player)) body->isKinematic = !on;
}

void NextLevelTrigger::OnClickButton() {
    if (isAnimation || ended) return;
    PlayerController* player = PlayerController::Instance();
    SetPlaying(false);
    PlayerController::SetSpeedRun(1);
    isAnimation = true;
    if (!player || !firstExitPoint) {
        EndIsland(true);
        return;
    }
    engine::Transform* body = player->transform();
    // Taken before the walk starts, since DepartureStart reports this place while the character is
    // already moving.
    departureFrom = body->position();
    const float d = engine::Vector3::Distance(body->position(), firstExitPoint->position());
    body->SetRotation(engine::Quaternion::identity());
    body->LookAt(firstExitPoint->position());
    ScreenFader::Fade(1.0f);
    engine::Ptr<NextLevelTrigger> self(this);
    // The duration d / 3 gives an average of 3 units per second: 6 units take 2 seconds. The
    // callback tests the pointer because the dock may be gone by then.
    engine::TweenExt::DOMove(body, firstExitPoint->position(), d / 3.0f).OnComplete([self] {
        if (self && !self->isSkip) self->Seat();
    });
}

void NextLevelTrigger::Seat() {
    ScreenFader::Unfade(1.0f);
    if (PlayerController* player = PlayerController::Instance(); player && shipPoint) {
        player->transform()->SetParent(shipPoint.get());
        // With a zero local pose the character sits exactly on shipPoint and follows it from here
        // on.
        player->transform()->SetLocalPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
        PlayerController::SetSpeedRun(0);
    }
    LevelComplite::SetLineDisable();
    engine::Ptr<NextLevelTrigger> self(this);
    engine::Tween::DelayedCall(1.0f, [self] {
        if (self && !self->isSkip) self->Sail();
    }).SetLink(this);
}

void NextLevelTrigger::Sail() {
    engine::Ptr<NextLevelTrigger> self(this);
    if (shipPoint) CameraFollow::SetParent(shipPoint.get());
    if (!ship) {
        Arrive();
        return;
    }
    engine::Transform* t = ship->transform();
    // The ship goes 20 units against its own right in 6 seconds, slow at first. The fade below is
    // called at 3 seconds, halfway through that time.
    engine::TweenExt::DOMove(t, t->position() - t->right() * 20.0f, 6.0f).SetEase(engine::Ease::InCubic).OnComplete([self] {
        if (self && !self->isSkip) self->Arrive();
    });
    engine::Tween::DelayedCall(3.0f, [self] {
        if (self && !self->isSkip) ScreenFader::Fade(3.0f);
    }).SetLink(this);
}

void NextLevelTrigger::Arrive() {
    CameraFollow::SetDefaultParent();
    if (PlayerController* player = PlayerController::Instance()) {
        // Detached from the ship first, so that moving the ship back below does not carry the
        // character along.
        player->transform()->SetParent(nullptr);
        player->transform()->SetPosition(engine::Vector3::zero());
    }
    SetPlaying(true);
    ScreenFader::Unfade(1.0f);
    if (ship) ship->transform()->SetPosition(shipDefaultPoint);
    LevelComplite::SetDisable();
    EndIsland(true);
}

void NextLevelTrigger::SendTallies() {
    // The amount is part of the event name: a tally of 12 sends "take_oil_per_level12".
    Feedback<AnalyticsEvents>::Get().Custom("take_oil_per_level" + Number(Feedback<AnalyticsEvents>::Get().Tally(Constants::OilPerLevel)));
    Feedback<AnalyticsEvents>::Get().Custom("take_money_per_level" + Number(Feedback<AnalyticsEvents>::Get().Tally(Constants::MoneyPerLevel)));
    Feedback<AnalyticsEvents>::Get().Custom("take_gems_per_level" + Number(Feedback<AnalyticsEvents>::Get().Tally(Constants::GemsPerLevel)));
    Feedback<AnalyticsEvents>::Get().Custom("use_homestone_per_level" + std::to_string(Feedback<AnalyticsEvents>::Get().HomeStoneUses()));
    // Cleared only after the sends above have read them; otherwise the next island would count
    // these amounts again.
    for (const char* key : {Constants::OilPerLevel, Constants::MoneyPerLevel, Constants::GemsPerLevel}) Feedback<AnalyticsEvents>::Get().SetTally(key, 0.0f);
}

// Writes `at` only when it returns true. A dock whose island has ended no longer counts as
// departing.
bool NextLevelTrigger::DepartureStart(engine::Vector3& at) {
    for (const NextLevelTrigger* dock : engine::FindObjectsOfType<NextLevelTrigger>())
        if (dock->isAnimation && !dock->ended) {
            at = dock->departureFrom;
            return true;
        }
    return false;
}

void NextLevelTrigger::EndIsland(bool sendTallies) {
    if (ended) return;
    // Set before the calls below, so that a second request made during them returns at once.
    ended = true;
    if (sendTallies) {
        SendTallies();
        EventsJsonSaver::CallOnSave();
    }
    if (StartNewLevel* panel = Panel()) panel->TakeLeavePrice();
    GameController::OnLevelEnd();
}

void NextLevelTrigger::Update() {
    if (!isAnimation || isSkip) return;
    if (engine::Input::GetMouseButtonDown(0) || engine::Input::touchCount() > 0) {
        CameraFollow::SetDefaultParent();
        // Set so that callbacks still pending stop at their isSkip test and do not reach Arrive
        // after the island has ended.
        isSkip = true;
        // A skipped departure leaves the tallies for the next island.
        EndIsland(false);
    }
}
