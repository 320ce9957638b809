/*
 * Checks the ways home from the mine: the stone's button and a teleport volume. The fixture starts
 * with no stone and a running GameController; a test adds a floating player, a TeleportPanel, a
 * pet or a ladder as it needs them. A use of the stone takes time, so the tests look at the player
 * both at once and after about a second. The stone flag and the scripted joystick are global and
 * are reset around the tests.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "game/GameCoreFixture.h"
#include "game/GamePanel.h"
#include "game/InventoryController.h"
#include "game/MainTriggerMine.h"
#include "game/PlayerController.h"
#include "game/TeleportPanel.h"
#include "game/TriggerTeleported.h"
#include "progression/FlightPetMovement.h"
#include "progression/Pet.h"
#include "progression/PetKeeper.h"

namespace game_test {

using engine::Vector3;

// Ownership of the stone is a static value that ResetGameStatics does not cover, so the fixture
// clears it both before and after a test.
class HomeStone : public GameCoreFixture {
protected:
    void SetUp() override {
        GameCoreFixture::SetUp();
        InventoryController::TeleportStone.SetValue(false);
        Make("Game")->AddComponent<GameController>();
    }
    void TearDown() override {
        // The scripted stick lives in the input singleton. Left pushed, it would go on steering
        // the character of the next test.
        engine::InputSystem::Get().SetScriptedJoystick({});
        InventoryController::TeleportStone.SetValue(false);
        GameCoreFixture::TearDown();
    }
    PlayerController* MakePlayer(Vector3 at) { return MakeFloatingPlayer(at); }
    TeleportPanel* MakePanel(bool newLook = false) {
        auto* o = Make("TeleportPanel");
        auto* p = o->AddComponent<TeleportPanel>();
        p->button = o->AddComponent<engine::Button>();
        // Marks which of the two button looks this panel is. A panel whose look is not the
        // cohort's hides itself in InitPanel.
        p->isNewTeleport = newLook;
        return p;
    }
    void Stick(float h, float v) {
        auto* o = Make("GamePanel");
        // The panel gets its joystick before it is switched on, so it never wakes without one.
        o->SetActive(false);
        o->AddComponent<GamePanel>()->joystick = o->AddComponent<engine::Joystick>();
        o->SetActive(true);
        engine::InputSystem::Get().SetScriptedJoystick({true, {h, v}});
    }
};

TEST_F(HomeStone, ButtonShowsWhileOwnedWithAPopAndOnlyInItsCohort) {
    int firstTake = 0;
    EventManager::OnFirstTakeTeleport.AddListener([&] { ++firstTake; });
    // Owned before either InitPanel runs, so the panel has to notice the stone by itself and
    // cannot rely on a change event.
    InventoryController::TeleportStone.SetValue(true);
    TeleportPanel* owned = MakePanel();
    TeleportPanel* otherLook = MakePanel(true);
    owned->InitPanel();
    otherLook->InitPanel();
    EXPECT_TRUE(owned->gameObject()->activeSelf());
    EXPECT_FALSE(otherLook->gameObject()->activeSelf());
    EXPECT_EQ(firstTake, 1) << "owned at start-up: raised at once";
    // The button opens at scale 0 and must reach full size within the 0.6 s that follow.
    EXPECT_NEAR(owned->transform()->localScale().x, 0, 1e-4);
    RunFor(0.6f);
    EXPECT_NEAR(owned->transform()->localScale().x, 1, 1e-3);
    EventManager::OnTeleportInteractable.Invoke(false);
    EXPECT_FALSE(owned->button->interactable);
    EventManager::OnTeleportInteractable.Invoke(true);
    EXPECT_TRUE(owned->button->interactable);
    // Losing the stone hides the button through the value's change alone; the test makes no
    // further call on the panel.
    InventoryController::TeleportStone.SetValue(false);
    EXPECT_FALSE(owned->gameObject()->activeSelf());
    EXPECT_EQ(firstTake, 1) << "the other look never subscribed";
}

TEST_F(HomeStone, UseBringsTheCharacterHomeAndIsNeverUsedUp) {
    PlayerController* p = MakePlayer({3, -10, 0});
    InventoryController::TeleportStone.SetValue(true);
    TeleportPanel* panel = MakePanel();
    panel->InitPanel();
    // A second round shows that the stone still works after a use. Each round puts the character
    // back in the mine first.
    for (int use = 0; use < 2; ++use) {
        GameController::PlayerMine(false);
        p->transform()->SetPosition({3, -10, 0});
        panel->OnClickButton();
        // The player component is switched off as soon as the button is clicked and is back on by
        // 1.1 s, so input cannot move the character during the trip.
        EXPECT_FALSE(p->enabled()) << use;
        RunFor(1.1f);
        EXPECT_TRUE(p->enabled()) << use;
        EXPECT_EQ(GameController::GameType(), GameType::Base) << use;
        EXPECT_NEAR((p->transform()->position() - Vector3{0, 0.2f, 0}).magnitude(), 0, 0.05f) << use;
        EXPECT_TRUE(InventoryController::TeleportStone.Value()) << use;
        // With the 1.1 s above, the next click comes 3.2 s after the last one, when the first use
        // has run its course.
        RunFor(2.1f);
    }
}

TEST_F(HomeStone, UseSendsTheShownPetToItsStartPlace) {
    MakePlayer({3, -10, 0});
    InventoryController::TeleportStone.SetValue(true);
    auto* petObject = Make("Pet");
    petObject->SetActive(false);
    auto* pet = petObject->AddComponent<Pet>();
    // The pet is equipped before it wakes, and the keeper gets it before waking too, so the stone
    // finds it as the shown pet.
    pet->IsEquip = true;
    petObject->AddComponent<FlightPetMovement>()->StartPos = {0.75f, 1.35f, -0.6f};
    petObject->SetActive(true);
    auto* pets = Make("Pets");
    pets->SetActive(false);
    pets->AddComponent<PetKeeper>()->_pets.emplace_back(pet);
    pets->SetActive(true);
    Step(1);
    TeleportPanel* panel = MakePanel();
    panel->InitPanel();
    panel->OnClickButton();
    // Looked at only just past one second, because the pet's own flight soon carries it away from
    // StartPos.
    RunFor(1.02f);
    // The flight takes over again from there.
    EXPECT_LT((petObject->transform()->position() - Vector3{0.75f, 1.35f, -0.6f}).magnitude(), 0.2f);
}

TEST_F(HomeStone, UseDuringALadderClimbLeavesNoClimbBehind) {
    // Ladder climbs never switch the button off: the stone can be used mid-climb.
    PlayerController* p = MakePlayer({0, -5, 0});
    GameController::PlayerMine(false);
    auto* ladder = Make("Ladder");
    ladder->SetActive(false);
    ladder->transform()->SetPosition({0, -5, 0});
    auto* c = ladder->AddComponent<engine::BoxCollider>();
    c->isTrigger = true;
    // The ladder's trigger is 4 high around y -5, so it spans -7 to -3 and the character is inside
    // it from the start. The climb's target, Top, is above it at -2.
    c->size = {1, 4, 1};
    auto* top = Make("Top");
    top->transform()->SetPosition({0, -2, 0});
    auto* trigger = ladder->AddComponent<MainTriggerMine>();
    trigger->downPoint = trigger->exitPoint = top->transform();
    ladder->SetActive(true);
    Stick(0, 1);
    RunFor(0.3f);
    ASSERT_TRUE(PlayerController::Climb());
    // Called directly, without a panel, in the middle of the climb. The next three checks come
    // before any step, so the climb has to be cleared within this very call.
    TeleportPanel::TeleportHome();
    EXPECT_FALSE(PlayerController::Climb());
    EXPECT_EQ(PlayerController::GetLastTrigger(), nullptr);
    // A body left kinematic would ignore gravity and forces after the trip.
    EXPECT_FALSE(PlayerController::Rigidbody()->isKinematic);
    // Down into the mine again (a lift would do this): no climb restarts towards the old ladder.
    engine::InputSystem::Get().SetScriptedJoystick({});
    GameController::PlayerMine(false);
    RunFor(0.5f);
    EXPECT_FALSE(PlayerController::Climb());
    // A climb that had survived would pull the character from home towards Top at y -2.
    EXPECT_NEAR((p->transform()->position() - Vector3{0, 0.2f, 0}).magnitude(), 0, 0.05f);
}

TEST_F(HomeStone, TeleportVolumePutsTheCharacterOnTheBase) {
    PlayerController* p = MakePlayer({5, -8, 0});
    GameController::PlayerMine(false);
    auto* v = Make("Volume");
    v->SetActive(false);
    // Placed right where the character already stands, so the volume has to act on an overlap that
    // exists when it is switched on.
    v->transform()->SetPosition({5, -8, 0});
    v->AddComponent<engine::BoxCollider>()->isTrigger = true;
    v->AddComponent<TriggerTeleported>();
    v->SetActive(true);
    Step(2);
    EXPECT_EQ(GameController::GameType(), GameType::Base);
    // The volume puts the character at the origin itself, whereas the stone sets it down 0.2
    // above.
    EXPECT_NEAR(p->transform()->position().magnitude(), 0, 0.05f);
}

}  // namespace game_test
