/*
 * Plays whole rides of a cabin lift by moving the stick and stepping the world. Boarding sets
 * isPlayer through the cabin's trigger; a stick push then starts a ride that carries the
 * character, and arrival or a cancelled move releases it. The tests follow that cycle through the
 * lift's flags, the character's parent and body, and the game mode. SetUp leaves the character
 * standing in the cabin at the top stop.
 */
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Joystick.h"
#include "game/GameCoreFixture.h"
#include "game/GamePanel.h"
#include "game/MineLiftController.h"
#include "game/PlayerController.h"
#include "game/OnPlayerTrigger.h"
#include "progression/Pet.h"
#include "progression/PetKeeper.h"

namespace game_test {

// A cabin lift whose stop 0 is on the base: stops at y 0, -4 and -8, the boarding trigger on the cabin
// and a call point standing at the deepest stop.
class CabinLift : public GameCoreFixture {
protected:
    void SetUp() override {
        GameCoreFixture::SetUp();
        Make("Game")->AddComponent<GameController>();
        player = MakeFloatingPlayer({0.3f, 0, 0});
        auto* cabinObject = Make("Cabin");
        // Inactive until the box, body and trigger are all configured, so the components don't
        // wake half set up. The lift below is built the same way, since its stops and triggers
        // must be filled in first.
        cabinObject->SetActive(false);
        auto* box = cabinObject->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {1.6f, 2, 1.6f};
        cabinObject->AddComponent<engine::Rigidbody>()->isKinematic = true;
        boarding = cabinObject->AddComponent<OnPlayerTrigger>();
        cabinObject->SetActive(true);

        auto* callObject = Make("CallPoint");
        callObject->transform()->SetPosition({5, -8, 0});
        auto* callBox = callObject->AddComponent<engine::BoxCollider>();
        callBox->isTrigger = true;
        callObject->AddComponent<engine::Rigidbody>()->isKinematic = true;
        call = callObject->AddComponent<OnPlayerTrigger>();

        auto* liftObject = Make("CabinLift");
        liftObject->SetActive(false);
        lift = liftObject->AddComponent<MineLiftController>();
        lift->trigger = boarding;
        lift->cabin = cabinObject->transform();
        lift->changeCameraBase = true;
        lift->liftInvokers = {engine::Ptr<OnPlayerTrigger>(call)};
        // The order in the list is the stop index: 0 at the top, 2 the deepest.
        for (float y : {0.0f, -4.0f, -8.0f}) {
            auto* stop = Make("Stop");
            stop->transform()->SetPosition({0, y, 0});
            lift->floorPoint.emplace_back(stop->transform());
        }
        liftObject->SetActive(true);
        Move(0, 0);
    }
    // The stick is only seen when a frame runs, so this always steps one; a ride can be asserted
    // right after it.
    void Move(float h, float v) {
        Stick(h, v);
        Step(1);
    }
    float CabinY() const { return lift->cabin->position().y; }

    PlayerController* player = nullptr;
    MineLiftController* lift = nullptr;
    OnPlayerTrigger* boarding = nullptr;
    OnPlayerTrigger* call = nullptr;
};

TEST_F(CabinLift, RidesStopByStopAndSwitchesModesAtTheTop) {
    // The character stands at x 0.3, within the 0.8 half-width of the trigger box, so two steps
    // are enough to board.
    Step(2);
    ASSERT_TRUE(lift->isPlayer);
    // A centred stick never starts the cabin lift, not even at its top stop.
    RunFor(1);
    EXPECT_FALSE(lift->isMove);
    EXPECT_EQ(GameController::GameType(), GameType::Base);

    // Down, then let go: one stop, and the game is in the mine.
    Move(0, -1);
    ASSERT_TRUE(lift->isMove);
    EXPECT_TRUE(PlayerController::LiftMovement());
    EXPECT_TRUE(player->HasScriptedMove());
    EXPECT_EQ(GameController::GameType(), GameType::Mine);
    // Letting go doesn't halt the cabin between stops; it finishes the way to -4.
    Move(0, 0);
    RunFor(4);
    EXPECT_FALSE(lift->isMove);
    EXPECT_NEAR(CabinY(), -4, 0.05f);
    EXPECT_NEAR(player->transform()->position().y, -4, 0.05f);
    // The character started at x 0.3, so 0 shows that the ride drew it to the cabin's centre.
    EXPECT_NEAR(player->transform()->position().x, 0, 0.05f);
    // Arrival undoes what the ride changed: the character leaves the cabin's hierarchy and its
    // body answers to physics again.
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_FALSE(PlayerController::Rigidbody()->isKinematic);
    EXPECT_FALSE(player->HasScriptedMove());

    // Held down: the ride goes on to the deepest stop and ends there.
    Move(0, -1);
    RunFor(6);
    EXPECT_NEAR(CabinY(), -8, 0.05f);
    Move(0, 0);
    RunFor(1);
    EXPECT_FALSE(lift->isMove);

    // Held up: back stop by stop to the top, where the base mode returns.
    Move(0, 1);
    RunFor(10);
    Move(0, 0);
    RunFor(1);
    EXPECT_NEAR(CabinY(), 0, 0.05f);
    EXPECT_FALSE(lift->isMove);
    EXPECT_EQ(GameController::GameType(), GameType::Base);
}

TEST_F(CabinLift, CallPointBringsTheCabinToTheCharactersStop) {
    // The character walks out of the cabin and into the call point far below.
    player->transform()->SetPosition({5, -8, 0});
    Step(3);
    EXPECT_FALSE(lift->isPlayer);
    // The cabin covers 8 units within three frames, so a call places it at the stop instead of
    // running a timed ride.
    EXPECT_NEAR(CabinY(), -8, 1e-4f);
    EXPECT_TRUE(log.Contains("Player enter to trigger"));
}

TEST_F(CabinLift, ATeleportMidRideLeavesNothingMoving) {
    Step(2);
    Move(0, -1);
    Move(0, 0);
    // Short enough to be still under way; the two asserts confirm that the character is attached
    // before the move is cancelled.
    RunFor(0.7f);
    ASSERT_TRUE(lift->isMove);
    ASSERT_EQ(player->transform()->parent(), lift->cabin.get());
    // Takes effect within the call: the lift, the parent and the body are checked before another
    // frame runs.
    player->CancelScriptedMove();
    const float stoppedAt = CabinY();
    EXPECT_FALSE(lift->isMove);
    EXPECT_FALSE(PlayerController::LiftMovement());
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_FALSE(PlayerController::Rigidbody()->isKinematic);
    player->transform()->SetPosition({20, 0, 0});
    RunFor(4);
    // The cabin stays where the ride was cut, even between stops, and must not pull the character
    // back from x 20.
    EXPECT_FLOAT_EQ(CabinY(), stoppedAt);
    EXPECT_NEAR(player->transform()->position().x, 20, 1e-3f);
}

TEST_F(CabinLift, TheShownPetRidesWithTheCharacterAndIsLetGoOnArrival) {
    auto* petObject = Make("Pet");
    auto* pet = petObject->AddComponent<Pet>();
    pet->IsEquip = true;
    auto* pets = Make("Pets");
    // The keeper is activated only after its list holds the pet.
    pets->SetActive(false);
    pets->AddComponent<PetKeeper>()->_pets.emplace_back(pet);
    pets->SetActive(true);
    Step(2);
    Move(0, -1);
    ASSERT_TRUE(lift->isMove);
    // The pet hangs from the character, not from the cabin, so it follows wherever the character
    // is carried.
    EXPECT_EQ(petObject->transform()->parent(), player->transform()) << "carried for the ride";
    Move(0, 0);
    RunFor(4);
    EXPECT_FALSE(lift->isMove);
    EXPECT_EQ(petObject->transform()->parent(), nullptr) << "let go on arrival";
    // A ride cut short by a teleport lets it go too.
    Move(0, -1);
    // This second ride starts from the stop at -4, so the pet must be picked up again and not just
    // on the first ride.
    ASSERT_EQ(petObject->transform()->parent(), player->transform());
    player->CancelScriptedMove();
    EXPECT_EQ(petObject->transform()->parent(), nullptr);
}

TEST_F(CabinLift, PlayerTriggerReportsOnlyTheTaggedCharacter) {
    Step(2);
    ASSERT_TRUE(lift->isPlayer);
    auto* crate = Make("Crate");
    crate->SetActive(false);
    // Inside the trigger box and without gravity, so the crate stays until it is moved. Neither
    // its arrival nor its departure may change isPlayer.
    crate->transform()->SetPosition({0.2f, 0, 0.2f});
    crate->AddComponent<engine::Rigidbody>()->useGravity = false;
    crate->AddComponent<engine::BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
    crate->SetActive(true);
    Step(2);
    crate->transform()->SetPosition({30, 0, 0});
    Step(2);
    EXPECT_TRUE(lift->isPlayer);
    // Only the character's own exit clears the flag.
    player->transform()->SetPosition({30, 5, 0});
    Step(2);
    EXPECT_FALSE(lift->isPlayer);
}

}  // namespace game_test
