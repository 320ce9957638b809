/*
 * Drives staircases and mine ladders frame by frame with a player, trigger boxes and a scripted
 * stick. On a staircase a landing's trigger starts the ride: the character steps onto the box, is
 * carried as its child and gets control back at the other landing. On a ladder, entering the
 * trigger registers it with PlayerController, and the stick or a running climb decides whether the
 * game switches between base and mine. Much of this state is static, so the loops destroy their
 * objects after each case, and the tests set the game mode they need.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Joystick.h"
#include "game/GameCoreFixture.h"
#include "game/GamePanel.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/IStairTrigger.h"
#include "game/MainTriggerMine.h"
#include "game/PlayerController.h"
#include "game/StairController.h"
#include "game/StairsTriggerEnter.h"

namespace game_test {

using engine::Vector3;

// Builds staircases and players for the tests and records the teleport events. `interactable`
// keeps their order, so a test can tell a ride that switched the home stone off and on again from
// one that left it off.
class Stairs : public GameCoreFixture {
protected:
    void SetUp() override {
        GameCoreFixture::SetUp();
        Make("Game")->AddComponent<GameController>();
        EventManager::OnTeleportInteractable.AddListener([this](bool v) { interactable.push_back(v); });
    }
    void TearDown() override {
        // The scripted stick belongs to the InputSystem singleton and outlives the test's objects,
        // so a push left in place would steer the next test's character.
        engine::InputSystem::Get().SetScriptedJoystick({});
        GameCoreFixture::TearDown();
    }
    PlayerController* MakePlayer(Vector3 at) { return MakeFloatingPlayer(at); }
    // A staircase whose landings stand at the given points, each with one exit point `exit` away.
    StairController* MakeStairs(const std::vector<Vector3>& landings, const std::vector<int>& moves, Vector3 exit, bool swipeFirst = false) {
        auto* root = Make("Stairs");
        // The root stays inactive until the landings, their exit points and `stairBox` are set, so
        // the components wake up with their fields filled.
        root->SetActive(false);
        auto* box = Make("Box");
        box->transform()->SetParent(root->transform());
        for (size_t i = 0; i < landings.size(); ++i) {
            auto* l = Make("Landing");
            l->transform()->SetParent(root->transform());
            l->transform()->SetPosition(landings[i]);
            auto* c = l->AddComponent<engine::BoxCollider>();
            c->isTrigger = true;
            c->size = {0.6f, 0.6f, 0.6f};
            StairsTriggerEnter* t = swipeFirst && i == 0 ? l->AddComponent<SwipeStairsTriggerEnter>() : l->AddComponent<StairsTriggerEnter>();
            // The sign is the step through the landing list: 1 rides to the next landing, -1 to
            // the previous one.
            t->VectorMove = moves[i];
            auto* e = Make("Exit");
            // The exit object is not parented to the staircase, so it is placed in world space
            // from the landing's position plus the offset.
            e->transform()->SetPosition(landings[i] + exit);
            t->exitPoint = {e->transform()};
        }
        auto* stairs = root->AddComponent<StairController>();
        stairs->stairBox = box->transform();
        root->SetActive(true);
        return stairs;
    }
    // Steps until the character rides on the box (the carried part); false after `seconds`.
    bool UntilCarried(StairController* s, float seconds = 3) {
        // Counts time in frames of 1/60 s, so the default of 3 s allows about 180 frames. The
        // parent is checked before stepping, so the call returns on the frame where the character
        // is first seen on the box.
        for (float t = 0; t < seconds; t += 1 / 60.0f) {
            if (PlayerController::Object()->transform()->parent() == s->stairBox.get()) return true;
            Step(1);
        }
        return false;
    }
    std::vector<bool> interactable;
};

// The start at 0.05 above the landing is close enough to its height to begin a ride. While riding,
// the controller is disabled and the body kinematic, so neither input nor physics moves the
// character off the box.
TEST_F(Stairs, DownRideCarriesTheCharacterToTheNextLandingAndHandsControlBack) {
    StairController* s = MakeStairs({{0, 0, 0}, {0, -3, 0}, {0, -6, 0}}, {1, 1, 1}, {1, 0, 0});
    PlayerController* p = MakePlayer({0, 0.05f, 0});
    Step(2);
    ASSERT_TRUE(s->IsRiding());
    EXPECT_FALSE(p->enabled());
    EXPECT_TRUE(PlayerController::Rigidbody()->isKinematic);
    EXPECT_EQ(interactable, std::vector<bool>{false});
    ASSERT_TRUE(UntilCarried(s));
    // A 3-unit drop: L * 0.5 / S^2 = 0.67 s.
    EXPECT_NEAR(s->animation.Duration(), 3 * 0.5f / (1.5f * 1.5f), 0.02f);
    // The frame limit makes a ride that does not end fail the assertion below instead of hanging
    // the test.
    for (int i = 0; i < 600 && s->IsRiding(); ++i) Step(1);
    ASSERT_FALSE(s->IsRiding());
    // Off along the second landing's exit; the third landing is too far below to be entered.
    EXPECT_NEAR((p->transform()->position() - Vector3{1, -2.9f, 0}).magnitude(), 0, 0.05f);
    EXPECT_EQ(p->transform()->parent(), nullptr);
    EXPECT_TRUE(p->enabled());
    EXPECT_FALSE(PlayerController::Rigidbody()->isKinematic);
    EXPECT_FALSE(p->HasScriptedMove());
    EXPECT_EQ(interactable, (std::vector<bool>{false, true}));
}

// Worked for the 3-unit drop: 3 * 0.5 / 1.5^2 = 0.667 s, at S = 3 it is 3 * 0.5 / 9 = 0.167 s, and
// the fast cohort with F = 0.9 gets 0.667 * 0.81 = 0.54 s.
TEST_F(Stairs, RideTimesFollowSpeedAndCohort) {
    // Box move L * 0.5 / S^2 * F^2; the step down onto the box |B - start| * F, whatever S is.
    const struct {
        float S;
        bool fast;
        float boxMove;
    } cases[] = {{1.5f, false, 0.6667f}, {3.0f, false, 0.1667f}, {1.5f, true, 0.54f}};
    for (const auto& c : cases) {
        // Speed and cohort are set before the staircase is built, so the whole ride runs on one
        // pair of values.
        settings->speedStairs = c.S;
        ABSettings::SetIsStairLiftMoveUp(c.fast);
        StairController* s = MakeStairs({{0, 0, 0}, {0, -3, 0}}, {1, 1}, {0.5f, 0, 0});
        PlayerController* p = MakePlayer({0, 0, 0});
        Step(2);
        ASSERT_TRUE(s->IsRiding()) << c.S;
        // Walk to the exit point (0.5 away) then the step down from there: |(-0.5, -0.5)| * F.
        while (p->transform()->position().x < 0.499f && s->IsRiding()) Step(1);
        // One more frame lets the step onto the box replace the walk as the current animation; its
        // length is the square root of 0.5^2 + 0.5^2, or 0.7071.
        Step(1);
        EXPECT_NEAR(s->animation.Duration(), 0.7071f * (c.fast ? 0.9f : 1.0f), 0.01f) << c.S;
        ASSERT_TRUE(UntilCarried(s)) << c.S;
        EXPECT_NEAR(s->animation.Duration(), c.boxMove, 0.01f) << c.S << " " << c.fast;
        // The character is still a child of the box here, so it is destroyed before the staircase
        // that carries it.
        engine::Object::DestroyImmediate(p->gameObject());
        engine::Object::DestroyImmediate(s->gameObject());
        Step(1);
    }
}

// The second case stands on the last landing with a move of 1, and there is no landing after it to
// ride to. The other two refusals are about height: 0.25 to 0.3 away from the landing is already
// too far.
TEST_F(Stairs, LandingsStartRidesOnlyInsideTheStaircaseAndAtTheirHeight) {
    const struct {
        const char* what;
        Vector3 at;
        bool rides;
    } cases[] = {
        {"first landing", {0, 0, 0}, true},
        {"last landing going past the end", {0, -3, 0}, false},
        {"passing 0.3 above", {0, 0.3f, 0}, false},
        {"passing 0.25 below", {0, -0.25f, 0}, false},
    };
    for (const auto& c : cases) {
        StairController* s = MakeStairs({{0, 0, 0}, {0, -3, 0}}, {1, 1}, {1, 0, 0});
        PlayerController* p = MakePlayer(c.at);
        Step(3);
        EXPECT_EQ(s->IsRiding(), c.rides) << c.what;
        engine::Object::DestroyImmediate(p->gameObject());
        engine::Object::DestroyImmediate(s->gameObject());
        Step(1);
    }
}

// Only the second landing has a move of -1, so the ride starts at the bottom and must end beside
// the first landing, one unit along its exit.
TEST_F(Stairs, UpRideRisesToThePreviousLanding) {
    StairController* s = MakeStairs({{0, 0, 0}, {0, -3, 0}}, {1, -1}, {1, 0, 0});
    PlayerController* p = MakePlayer({0, -3, 0});
    Step(2);
    ASSERT_TRUE(s->IsRiding());
    ASSERT_TRUE(UntilCarried(s));
    // Rise time Tu * F with Tu = |landing - box| * 0.5 / S, the target lowered by 0.8 (box 3 below).
    EXPECT_NEAR(s->animation.Duration(), (3.1f - 0.8f) * 0.5f / 1.5f, 0.01f);
    for (int i = 0; i < 600 && s->IsRiding(); ++i) Step(1);
    ASSERT_FALSE(s->IsRiding());
    EXPECT_NEAR(p->transform()->position().x, 1, 0.05f);
    EXPECT_GT(p->transform()->position().y, -0.6f);
    EXPECT_TRUE(p->enabled());
    EXPECT_FALSE(PlayerController::Rigidbody()->isKinematic);
}

// The needed push lies between 0.5, which does nothing, and 0.8, which starts the ride.
// `isInvokeAction` marks the landing as used and has to clear again within 2.1 s.
TEST_F(Stairs, SwipeLandingNeedsAnUpwardPushAndRestsTwoSeconds) {
    StairController* s = MakeStairs({{0, 0, 0}, {0, -3, 0}}, {1, 1}, {1, 0, 0}, true);
    // MakeStairs gives the swipe trigger to the first landing only, so it is expected at index 0.
    auto* swipe = dynamic_cast<SwipeStairsTriggerEnter*>(s->floor[0].get());
    ASSERT_NE(swipe, nullptr);
    MakePlayer({0, 0.25f, 0});  // 0.25 off the landing: heights do not matter here
    Stick(0, 0.5f);
    Step(5);
    EXPECT_FALSE(s->IsRiding());
    EXPECT_FALSE(swipe->isInvokeAction);
    Stick(0, 0.8f);
    Step(2);
    EXPECT_TRUE(swipe->isInvokeAction);
    EXPECT_TRUE(s->IsRiding());
    EXPECT_TRUE(log.Contains("Invoke start stairs!"));
    RunFor(2.1f);
    EXPECT_FALSE(swipe->isInvokeAction);
}

// Stops the ride in the middle, once the character is on the box, which is when the parent, the
// kinematic body and the disabled controller all have to be undone.
TEST_F(Stairs, TeleportDuringARideStopsItAndFreesTheCharacter) {
    StairController* s = MakeStairs({{0, 0, 0}, {0, -3, 0}}, {1, 1}, {1, 0, 0});
    PlayerController* p = MakePlayer({0, 0, 0});
    Step(2);
    ASSERT_TRUE(UntilCarried(s));
    Step(5);
    // The ride animation is completed and the scripted move cancelled before the position is set,
    // so neither can overwrite the new place.
    PlayerController::StairAnimation.Complete();
    p->CancelScriptedMove();
    p->transform()->SetPosition({0, 0.2f, 0});
    EXPECT_FALSE(s->IsRiding());
    // Taken after the stop, so the later comparison shows that the empty box does not travel on
    // either.
    const Vector3 box = s->stairBox->position();
    RunFor(2);
    EXPECT_EQ(p->transform()->parent(), nullptr);
    EXPECT_TRUE(p->enabled());
    EXPECT_FALSE(PlayerController::Rigidbody()->isKinematic);
    EXPECT_NEAR(p->transform()->position().y, 0.2f, 1e-3) << "no ride continues after the teleport";
    EXPECT_NEAR((s->stairBox->position() - box).magnitude(), 0, 1e-3);
    ASSERT_FALSE(interactable.empty());
    EXPECT_TRUE(interactable.back()) << "the home stone is usable again";
}

// A shaft ladder of the mine: climbing it leads up to `top`.
class StairsTestShaft : public engine::Behaviour, public IStairTrigger {
public:
    Vector3 top;
    Vector3 GetTargetPoint() override { return top; }
    // A constant 1 marks the last movement as upward.
    float GetLastVectorMove() override { return 1; }
    engine::GameObject* gameObjectOf() override { return gameObject(); }
};
ISLE_TYPE(StairsTestShaft) { type.Base<engine::Behaviour>(); }

class StairsLadder : public Stairs {
protected:
    // Builds a ladder whose foot is 4 below `at` and whose exit on the base is 2 towards negative
    // z. The object is activated last, after both points are assigned.
    MainTriggerMine* MakeLadder(Vector3 at) {
        auto* o = Make("Ladder");
        o->SetActive(false);
        o->transform()->SetPosition(at);
        auto* c = o->AddComponent<engine::BoxCollider>();
        c->isTrigger = true;
        c->size = {1, 1, 1};
        auto* l = o->AddComponent<MainTriggerMine>();
        auto* down = Make("Down");
        down->transform()->SetPosition(at + Vector3{0, -4, 0});
        auto* exit = Make("Exit");
        exit->transform()->SetPosition(at + Vector3{0, 0, -2});
        l->downPoint = down->transform();
        l->exitPoint = exit->transform();
        o->SetActive(true);
        return l;
    }
};

// Any of the tested pushes with a downward part enters the mine, but only the straight one starts
// the climb-in animation: 0.9 sideways against 0.3 down changes the mode alone. Without a push the
// ladder is registered and nothing else happens.
TEST_F(StairsLadder, PushDownAtTheTopEntersTheMine) {
    const struct {
        const char* what;
        float h, v;
        bool mine, climbIn;
    } cases[] = {
        {"straight down", 0, -1, true, true},
        {"down and mostly sideways", -0.9f, -0.3f, true, false},
        {"no push", 0, 0, false, false},
    };
    for (const auto& c : cases) {
        GameController::PlayerBase(false);
        MainTriggerMine* ladder = MakeLadder({0, 0, 2});
        PlayerController* p = MakePlayer({0, 0, 0});
        Stick(c.h, c.v);
        // The first frame passes outside the trigger with the stick already held, so the move
        // below is a real entry with the push in effect.
        Step(1);
        p->transform()->SetPosition({0, 0, 2});
        Step(2);
        EXPECT_EQ(GameController::GameType() == GameType::Mine, c.mine) << c.what;
        EXPECT_EQ(PlayerController::isAnimStairs(), c.climbIn) << c.what;
        EXPECT_EQ(ladder->GetLastVectorMove(), c.mine ? -1.0f : 0.0f) << c.what;
        EXPECT_EQ(PlayerController::GetLastTrigger(), ladder) << c.what;
        engine::Object::DestroyImmediate(ladder->gameObject());
        engine::Object::DestroyImmediate(p->gameObject());
        Step(1);
    }
}

// With no climb upward recorded the target is the foot at y -4; after a last movement of 1 it is
// the ladder's own position.
TEST_F(StairsLadder, TargetFollowsTheLastClimbAndReentryDoesNothing) {
    MainTriggerMine* ladder = MakeLadder({0, 0, 2});
    EXPECT_EQ(ladder->GetTargetPoint(), (Vector3{0, -4, 2}));
    ladder->lastVectorMovement = 1;
    EXPECT_EQ(ladder->GetTargetPoint(), (Vector3{0, 0, 2}));
    // Back to 0, so that a reaction to the re-entry would show as -1 in the check further down.
    ladder->lastVectorMovement = 0;
    PlayerController* p = MakePlayer({0, 0, 0});
    GameController::PlayerMine(false);
    p->transform()->SetPosition({0, 0, 2});
    Step(2);
    ASSERT_EQ(PlayerController::GetLastTrigger(), ladder);
    // Out and back in while in the mine: the registered trigger ignores the re-entry.
    p->transform()->SetPosition({0, 0, 5});
    Step(2);
    EXPECT_EQ(PlayerController::GetLastTrigger(), ladder) << "leaving in the mine keeps the registration";
    // Pushing down is what would enter the mine from the base, so the unchanged 0 shows that the
    // re-entry was ignored and not merely lacking a push.
    Stick(0, -1);
    p->transform()->SetPosition({0, 0, 2});
    Step(2);
    EXPECT_EQ(ladder->GetLastVectorMove(), 0.0f);
    EXPECT_EQ(GameController::GameType(), GameType::Mine);
    // In base mode leaving clears it.
    GameController::PlayerBase(false);
    p->transform()->SetPosition({0, 0, 5});
    Step(2);
    EXPECT_EQ(PlayerController::GetLastTrigger(), nullptr);
}

// Climbing up the shaft into the entrance ladder's trigger: the climb out to the base's exit point,
// the base mode with the camera animation, and the ladder remembers the way out.
TEST_F(StairsLadder, ClimbingUpIntoTheTriggerClimbsOutToTheBase) {
    MainTriggerMine* ladder = MakeLadder({0, 0, 2});
    auto* shaftObject = Make("Shaft");
    shaftObject->SetActive(false);
    // The shaft's box spans y -4 to -2 and the ladder's -0.5 to 0.5. The climb aims at y 1, above
    // both, so it has to pass through the ladder's trigger on its way.
    shaftObject->transform()->SetPosition({0, -3, 2});
    auto* shaftTrigger = shaftObject->AddComponent<engine::BoxCollider>();
    shaftTrigger->isTrigger = true;
    shaftTrigger->size = {0.8f, 2, 0.8f};
    auto* shaft = shaftObject->AddComponent<StairsTestShaft>();
    shaft->top = {0, 1, 2};
    shaftObject->SetActive(true);
    PlayerController* p = MakePlayer({0, -3, 2});
    GameController::PlayerMine(false);
    Step(1);
    // Registers the shaft directly, so the climb does not depend on the trigger having reported
    // the character first.
    PlayerController::OnTriggerStair(shaft);
    Stick(0, 1);
    // Stops as soon as the climb-out animation starts. The check at frame 5 separates a climb that
    // did not begin from one that began but missed the ladder.
    for (int frame = 0; frame < 300 && !PlayerController::isAnimStairs(); ++frame) {
        Step(1);
        if (frame == 5) {
            ASSERT_TRUE(PlayerController::Climb()) << "the push up climbs the shaft";
        }
    }
    ASSERT_TRUE(PlayerController::isAnimStairs()) << "the climb never reached the ladder's trigger";
    EXPECT_EQ(ladder->GetLastVectorMove(), 1.0f);
    EXPECT_EQ(GameController::GameType(), GameType::Base);
    EXPECT_EQ(PlayerController::GetLastTrigger(), ladder);
    Stick(0, 0);
    RunFor(2.0f);
    EXPECT_FALSE(PlayerController::isAnimStairs());
    EXPECT_FALSE(PlayerController::Climb());
    // The exit point is at (0, 0, 0), away from the shaft, so this also shows that the climb out
    // finished and did not stop at the ladder.
    EXPECT_NEAR((p->transform()->position() - ladder->exitPoint->position()).magnitude(), 0, 1e-3f);
    EXPECT_FALSE(PlayerController::Rigidbody()->isKinematic);
    EXPECT_EQ(ladder->GetTargetPoint(), ladder->transform()->position()) << "the next climb heads for the top";
}

}  // namespace game_test
