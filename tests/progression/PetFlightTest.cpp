// The equipped pet's flight beside the character, and the dragon's gift.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/EventsPet.h"
#include "progression/PetFixture.h"

namespace progression_test {

// Flies one equipped Orange pet beside a character driven by a scripted stick, then reads back its
// offset, heading, speed, clips and gem count. Pet state comes from a saved file and the shared
// flags, so both are prepared before the pet wakes. Time moves in fixed 0.02 s physics steps, so
// each check sees the state left by the last step. IdleTrick and DragonGift reuse this scene: one
// changes a flag before setup, the other restarts the pet with a short gift interval.
class PetFlight : public PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        // The record carries no pet name: it applies to Orange because it is first in the list. It
        // has to be on disk before Spawn, since the pet takes its owned and equipped state while
        // waking.
        WriteFile(R"({"Items":[{"IsBuy":true,"IsEquip":true}]})");
        flags->SetIsIdlePet(idlePet);
        Make("Game")->AddComponent<GameController>();
        // The 1000 s gift interval keeps the dragon's gift from interrupting the flight tests, the
        // longest of which runs for about 26 s.
        orange = MakePet(Config(PetType::Orange, "Orange", 500, 2, 2, 1000));
        Spawn({orange});
        flight = static_cast<FlightPetMovement*>(orange->Movement());
    }
    // The character runs with the stick held at (h, v) for `seconds` (its top speed is 5).
    void Run(float h, float v, float seconds) {
        // The stick is released after the last step and no further step runs, so a check right
        // after Run still sees the pet in its running state.
        Stick(h, v);
        RunSeconds(seconds);
        engine::InputSystem::Get().SetScriptedJoystick({});
    }
    // Degrees between the pet's rotation and a heading about the vertical.
    static float OffHeading(const engine::Transform* t, float heading) {
        // The full rotation is compared, not just the turn about the vertical, so a pitch or roll
        // of the pet's root also counts as an error.
        return engine::Quaternion::Angle(t->rotation(), engine::Quaternion::Euler(0, heading, 0));
    }

    // SetUp reads this, so a derived fixture must set it in its constructor.
    bool idlePet = false;
    FlightPetMovement* flight = nullptr;
};

TEST_F(PetFlight, InTheMineThePetFliesOnTheSideAwayFromTheRun) {
    // The argument false is what turns mine flight on, as the next check shows.
    GameController::PlayerMine(false);
    ASSERT_TRUE(flight->IsMineMove) << "the mine switch reaches the flight";
    const struct {
        float vx;
        engine::Vector3 offset;
        // Running towards negative x gives exactly the fixture's StartPos. Running towards
        // positive x mirrors x to -0.75 and flies 0.1 lower.
        float heading;
    } cases[] = {{5, {-0.75f, 1.25f, -0.6f}, 90}, {-5, {0.75f, 1.35f, -0.6f}, 270}};
    for (const auto& c : cases) {
        // Dividing by the top speed of 5 turns the wanted velocity into a full stick, 1 or -1.
        // Four seconds give the offset and the heading time to settle, including the change of
        // side in the second case.
        Run(c.vx / 5, 0, 4);
        EXPECT_NEAR(engine::Vector3::Distance(flight->Offset(), c.offset), 0, 0.01f) << c.vx;
        EXPECT_LT(OffHeading(orange->transform(), c.heading), 1.0f) << c.vx;
        EXPECT_FLOAT_EQ(flight->CurrentSpeed(), 6.25f);
        // Squared length of the quaternion, which drifts from 1 if the turning steps do not keep
        // it normalized; each case covers 200 steps.
        const float q = orange->transform()->rotation().x * orange->transform()->rotation().x +
                        orange->transform()->rotation().y * orange->transform()->rotation().y +
                        orange->transform()->rotation().z * orange->transform()->rotation().z +
                        orange->transform()->rotation().w * orange->transform()->rotation().w;
        EXPECT_NEAR(q, 1, 1e-4) << "the heading stays a rotation";
        // It trails the character at the offset's height, bobbing within 0.1.
        const engine::Vector3 pet = orange->transform()->position();
        // The tolerance is the 0.1 bob plus 0.05 for lag.
        EXPECT_NEAR(pet.y - PlayerController::Position().y, c.offset.y, 0.15f);
    }
    // The slow speed is a value of its own, not a share of the fast one: 0.3 of 6.25 would be
    // 1.875.
    Run(0.3f, 0, 0.5f);
    EXPECT_FLOAT_EQ(flight->CurrentSpeed(), 2.0f) << "a walk flies slowly";
}

TEST_F(PetFlight, RunningAlongTheDepthKeepsTheSideAndOnTheBaseFollowsTheCharactersTurn) {
    Run(1, 0, 3);
    const engine::Vector3 side = flight->Offset();
    EXPECT_LT(engine::Quaternion::Angle(orange->transform()->rotation(), player->transform()->rotation()), 1.0f)
        << "on the base it turns with the character";
    // Stick is called directly so the run along the depth stays held during the checks below. With
    // no sideways part, nothing tells the pet to change sides.
    Stick(0, 0.6f);
    RunSeconds(3);
    EXPECT_NEAR(engine::Vector3::Distance(flight->Offset(), side), 0, 1e-5) << "running along the depth keeps the side";
    EXPECT_LT(engine::Quaternion::Angle(orange->transform()->rotation(), player->transform()->rotation()), 1.0f);
}

TEST_F(PetFlight, OverAStandingCharacterItSettlesAboveTheHeadAndTilts) {
    Run(1, 0, 2);
    // Run has released the stick, so these six seconds are spent standing.
    RunSeconds(6);
    const engine::Vector3 P = PlayerController::Position();
    const engine::Vector3 pet = orange->transform()->position();
    EXPECT_NEAR(pet.y, P.y + 1.5f, 0.12f);
    EXPECT_NEAR(pet.x, P.x + flight->Offset().x, 0.02f);
    // The tilt is applied to the model child, not to the pet's root. Euler angles are read back as
    // 0 to 360, so a tilt of -35 degrees shows as 325.
    EXPECT_NEAR(flight->Model->localEulerAngles().x, 360 - 35, 1.0f);
}

TEST_F(PetFlight, ThePetWithinReachOfTheCharacterNeitherMovesNorTurns) {
    orange->transform()->SetPosition(PlayerController::Position() + engine::Vector3{0.01f, 0, 0});
    const engine::Quaternion turned = orange->transform()->rotation();
    const engine::Vector3 at = orange->transform()->position();
    Run(0.004f, 0, 0.2f);  // moving, but hardly: the character turns, the pet does not
    // Exact comparison: a single small step or turn among the ten physics steps would fail here.
    EXPECT_EQ(orange->transform()->position(), at);
    EXPECT_EQ(orange->transform()->rotation(), turned);
}

TEST_F(PetFlight, LiftRidesAndTheMineSwitchReachTheFlightWhileItIsShown) {
    EventsPet::CallOnUpdateInElevator(true);
    EXPECT_TRUE(flight->IsElevatorMove());
    EventsPet::CallOnUpdateInElevator(false);
    // The lift checks come first because they need the pet shown; from here on it is hidden.
    orange->gameObject()->SetActive(false);
    EventsPet::CallOnUpdateMoveInMine(true);
    EXPECT_FALSE(flight->IsMineMove) << "a hidden pet does not listen";
}

TEST_F(PetFlight, TheShopIdleKeepsPlayingWhileTheShopIsOpen) {
    orange->StopPet(true);
    RunSeconds(0.5f);
    auto* clips = flight->Model->GetComponent<engine::Animation>();
    ASSERT_TRUE(clips->IsPlaying(PetAnimation::kIdleShop));
    // The run is shorter than the 1 s looping clip, so its time has not wrapped. A clip restarted
    // every step would stay near 0.02.
    EXPECT_GT(clips->GetState(PetAnimation::kIdleShop)->time, 0.3f) << "not restarted every physics step";
}

class IdleTrick : public PetFlight {
protected:
    // Set in the constructor because the base SetUp passes it to the flags before the pet wakes.
    IdleTrick() { idlePet = true; }
};

TEST_F(IdleTrick, AfterStandingAWhileTheTrickPlaysAndHoldsThePet) {
    // The two waits bracket a 25 s threshold: still flying at 24.9 s, held at 25.1 s.
    RunSeconds(24.9f);
    EXPECT_TRUE(flight->IsActiveMovement);
    RunSeconds(0.2f);
    EXPECT_FALSE(flight->IsActiveMovement) << "the trick holds the pet";
    auto* clips = orange->GetComponentInChildren<engine::Animation>();
    EXPECT_TRUE(clips->IsPlaying("Idle"));
    EXPECT_FLOAT_EQ(clips->GetState("Idle")->speed, 2.0f);
    // The 2 s idle clip at double speed lasts 1 s, so a trick begun at about 25 s is over by 26.1
    // s.
    RunSeconds(1.0f);
    EXPECT_TRUE(flight->IsActiveMovement) << "half the idle clip later it flies again";
    EXPECT_TRUE(clips->IsPlaying("Move"));
}

// The dragon's gift.
class DragonGift : public PetFlight {
protected:
    void SetUp() override {
        PetFlight::SetUp();
        gemTemplates = Make("Templates");
        // The template hangs under a switched-off parent, so it is not live in the scene itself.
        gemTemplates->SetActive(false);
        auto* gem = Make("GemSphere");
        gem->transform()->SetParent(gemTemplates->transform());
        settings->gemShop.Prefab = gem;
        buff = orange->GetComponent<DragonBuff>();
    }
    // A pet whose gift comes every second, with `min` to `max` gems.
    void Every(float seconds, int min, int max) {
        orange->Config()->_timingBuff = seconds;
        orange->Config()->_minCountGems = min;
        orange->Config()->_maxCountGems = max;
        // Switching the pet off and on restarts the wait with the new values; otherwise the 1000 s
        // wait begun in SetUp would still be running.
        orange->gameObject()->SetActive(false);
        orange->gameObject()->SetActive(true);
    }
    // Slot 1 matches the _indexGem given to every fixture config, and the store starts at zero.
    int Gems() const { return InventoryController::Gems.Value()[1]; }

    engine::GameObject* gemTemplates = nullptr;
    DragonBuff* buff = nullptr;
};

TEST_F(DragonGift, GemCountsComeFromTheRangeWithItsTopExcluded) {
    // The fixed seed makes the draws repeatable, and 300 draws over three values leave practically
    // no chance of missing one.
    std::mt19937 random(7);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(DragonBuff::DrawGemCount(random, 3, 6));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    const struct {
        // Equal or reversed bounds give the minimum, so {5, 2} yields 5. {4, 5} holds just 4
        // because the top is excluded, and a negative minimum is raised to 0.
        int min, max, expect;
    } empty[] = {{4, 4, 4}, {4, 5, 4}, {5, 2, 5}, {-2, -2, 0}, {0, 0, 0}};
    for (const auto& c : empty) EXPECT_EQ(DragonBuff::DrawGemCount(random, c.min, c.max), c.expect) << c.min << " " << c.max;
}

TEST_F(DragonGift, ThePetFliesOffReturnsAndItsGemsArriveOneByOne) {
    Every(1, 3, 3);
    const engine::Vector3 before = orange->transform()->position();
    RunSeconds(1.1f);
    auto* movement = orange->Movement();
    EXPECT_TRUE(movement->IsMovementFromBuff);
    EXPECT_FALSE(movement->IsActiveMovement);
    RunSeconds(2.0f);
    EXPECT_NEAR(orange->transform()->position().z, before.z - 10, 0.5f) << "ten units back";
    RunSeconds(3.0f);  // waits there
    // Steps one frame at a time so the payment below is timed from the very step of the return.
    // The 200-step cap, 4 s, turns a pet that never returns into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 200 && movement->IsMovementFromBuff; ++i) Step(1, 0.02f);
    EXPECT_FALSE(movement->IsMovementFromBuff) << "back at the character";
    EXPECT_TRUE(movement->IsActiveMovement);
    // Nothing is paid during the flight; payment follows the return.
    EXPECT_EQ(Gems(), 0);
    RunSeconds(1.05f);
    EXPECT_EQ(Gems(), 1) << "the first gem lands 0.5 s after it left";
    // The other two gems land within the next 0.2 s, so they overlap in the air rather than each
    // waiting for the one before.
    RunSeconds(0.2f);
    EXPECT_EQ(Gems(), 3);
}

TEST_F(DragonGift, MinEqualToMaxGivesThatManyGems) {
    Every(1, 2, 2);
    // Long enough for one whole gift. The exact count also shows that a second gift has not paid
    // out by then.
    RunSeconds(12);
    EXPECT_EQ(Gems(), 2);
}

TEST_F(DragonGift, AGiftIsSkippedWhileTheShopIsOpenOrWithTheGiftsSwitchedOff) {
    Every(1, 2, 2);
    orange->StopPet(true);
    // The gift falls due at 1 s, while the shop still holds the pet.
    RunSeconds(1.5f);
    EXPECT_FALSE(orange->Movement()->IsMovementFromBuff);
    orange->StopPet(false);
    // Set before Every restarts the wait, with the shop hold already lifted, so the flag alone
    // accounts for the missing gems.
    flags->SetIsDisabledDragonBuff(true);
    Every(1, 2, 2);
    RunSeconds(12);
    EXPECT_EQ(Gems(), 0);
}

TEST_F(DragonGift, PuttingThePetAwayMidGiftStopsItsFlightAndItsPayment) {
    Every(1, 2, 2);
    RunSeconds(2.0f);  // flying off
    ASSERT_TRUE(orange->Movement()->IsMovementFromBuff);
    orange->gameObject()->SetActive(false);
    // Taken after hiding, so any later movement comes from something still running on the hidden
    // pet.
    const engine::Vector3 left = orange->transform()->position();
    RunSeconds(12);
    EXPECT_EQ(orange->transform()->position(), left) << "no tween moves a pet put away";
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(orange->Movement()->IsMovementFromBuff);
    // Hiding mid-gift also resets both movement flags, so the pet is not left held when it is
    // shown again.
    EXPECT_TRUE(orange->Movement()->IsActiveMovement);
}

TEST_F(DragonGift, APetDestroyedMidGiftLeavesNothingBehind) {
    Every(1, 2, 2);
    RunSeconds(6.5f);  // on its way back
    // The pet is not touched after this; the remaining checks look at the gem store and the error
    // log.
    engine::Object::Destroy(orange->gameObject());
    RunSeconds(5);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(DragonGift, ShowingThePetAgainAndAgainKeepsTwentyTwoRotations) {
    for (int i = 0; i < 20; ++i) {
        orange->gameObject()->SetActive(false);
        orange->gameObject()->SetActive(true);
    }
    // The rotation list must be built once or replaced: appending on every show would make it grow
    // with these 20 rounds.
    EXPECT_EQ(buff->RotationValueCount(), static_cast<size_t>(DragonBuff::kRotationValues));
}

TEST_F(DragonGift, TheGemArcsOverTheMiddleAndEndsAtTheCharacter) {
    const auto path = DragonBuff::GemPath({0, 2, -10}, {0, 0, 0});
    ASSERT_EQ(path.size(), 9u);
    // Start and end sit at indices 1 and 7 of the nine points, not at the ends of the array, which
    // puts the middle at 4.
    EXPECT_EQ(path[1], engine::Vector3(0, 2, -10));
    EXPECT_EQ(path[7], engine::Vector3(0, 0, 0));
    // A straight line from height 2 to 0 would pass the middle at 1, so a value above 2 proves the
    // arc.
    EXPECT_GT(path[4].y, 2.0f) << "the middle point rises over the start";
}

}  // namespace progression_test
