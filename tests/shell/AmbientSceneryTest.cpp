/*
 * Builds small scenes for the birds, the crows, the boat and the fish and watches them over a few
 * frames. Each test wires its objects by hand, steps the engine so that the components start, then
 * reads positions, angles and active flags. The bird and the boat are wired while inactive and
 * switched on last, so their start-up finds the fields filled. The crows' flag is likewise set
 * before their object exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/GameCoreFixture.h"
#include "game/PanelController.h"
#include "game/StartNewLevel.h"
#include "shell/ActivatorBirds.h"
#include "shell/Bird.h"
#include "shell/BirdsController.h"
#include "shell/BoatController.h"
#include "shell/FishAnimation.h"

namespace shell_test {

using engine::Vector3;

class AmbientScenery : public game_test::GameCoreFixture {
protected:
    static bool Near(Vector3 a, Vector3 b, float eps = 1e-3f) { return (a - b).magnitude() < eps; }
};

TEST_F(AmbientScenery, BirdPoolStaysHiddenAndPointsGoBackToTheirKind) {
    auto* tpl = Make("Bird");
    tpl->SetActive(false);
    // The template stands at (5, 5, 5) and the holder at (1, 0, 0), so copies found at world zero
    // were placed there and did not just inherit either position.
    tpl->transform()->SetPosition({5, 5, 5});
    tpl->AddComponent<Bird>();
    auto* holder = Make("Birds");
    holder->transform()->SetPosition({1, 0, 0});
    auto* birds = holder->AddComponent<BirdsController>();
    birds->prefabBird = tpl->GetComponent<Bird>();
    birds->startCount = 3;
    Step(2);
    ASSERT_EQ(birds->myBirds.size(), 3u);
    for (const auto& b : birds->myBirds) {
        ASSERT_TRUE(b);
        EXPECT_FALSE(b->gameObject()->activeSelf());
        EXPECT_EQ(b->transform()->parent(), holder->transform());
        EXPECT_TRUE(Near(b->transform()->position(), Vector3::zero()));
    }
    // No record: nothing to take.
    EXPECT_TRUE(birds->birdPerchTargets.empty());
    EXPECT_TRUE(birds->birdGroundTargets.empty());

    auto* perch = Make("Perch")->AddComponent<BirdPerchPoint>();
    auto* ground = Make("Ground")->AddComponent<BirdGroundPoint>();
    // The first list holds perches, the second ground points.
    birds->SetPoints(BirdOnLevel{{perch}, {}});
    EXPECT_EQ(birds->birdPerchTargets.size(), 1u);
    EXPECT_TRUE(birds->birdGroundTargets.empty());

    auto* a = Make("A")->AddComponent<Bird>();
    auto* b = Make("B")->AddComponent<Bird>();
    Step(1);
    EXPECT_EQ(a->birdsController.get(), birds);  // found in the scene
    // The map says who holds which point. FindNewPoint gives the held point back to the list of
    // its kind: the ground list goes from 0 to 1 and the perch list from 1 to 2, as SetPoints had
    // already put this perch in.
    birds->usedPoint = {{a, ground}, {b, perch}};
    a->FindNewPoint();
    b->FindNewPoint();
    b->FindNewPoint();  // holds nothing any more
    EXPECT_EQ(birds->birdGroundTargets.size(), 1u);
    EXPECT_EQ(birds->birdPerchTargets.size(), 2u);
    EXPECT_TRUE(birds->usedPoint.empty());
}

TEST_F(AmbientScenery, BirdMarksAnEscapeAwayFromTheCharacterAndWatchesIt) {
    auto* o = Make("Bird");
    o->SetActive(false);
    o->transform()->SetPosition({0, 2, 0});
    // A kinematic body is not moved by gravity or contacts, so the bird is still at (0, 2, 0) when
    // the test ends.
    o->AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* trigger = o->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 1;
    auto* bird = o->AddComponent<Bird>();
    bird->offsetYCamera = {0, 3, 0};
    bird->isLookAtPlayer = true;
    auto* head = Make("Head");
    head->transform()->SetParent(o->transform());
    head->transform()->SetLocalPosition({0, 0.5f, 0});
    bird->head = head->transform();
    o->SetActive(true);
    // About 6.7 units from the bird, well outside the trigger radius of 1, so the bird stays idle
    // and only turns its head.
    PlayerController* player = MakeFloatingPlayer({-5, 0, 4});
    Step(3);
    EXPECT_EQ(bird->birdState, BirdState::Idle);
    // The head looks at a point one unit above the character.
    const Vector3 look = (Vector3{-5, 1, 4} - head->transform()->position()).normalized();
    // The dot product of two unit vectors is the cosine of their angle; above 0.999 they are less
    // than 3 degrees apart.
    EXPECT_GT(Vector3::Dot(head->transform()->forward(), look), 0.999f);

    // Now 1 unit away horizontally and half a unit lower, near enough for the character to touch
    // the trigger.
    player->transform()->SetPosition({-0.6f, 1.5f, 0.8f});
    Step(3);
    EXPECT_EQ(bird->birdState, BirdState::EscapeInFear);
    const Vector3 away = Vector3{0.6f, 0, -0.8f};  // horizontal, already of length 1
    // The target is the bird's position plus offsetYCamera plus 2 units directly away from the
    // character: (0, 2, 0) + (0, 3, 0) + (1.2, 0, -1.6) = (1.2, 5, -1.6).
    EXPECT_TRUE(Near(bird->targetPosition, Vector3{0, 2, 0} + Vector3{0, 3, 0} + away * 2.0f));
    EXPECT_TRUE(Near(o->transform()->position(), {0, 2, 0}));  // nothing flies it there
}

TEST_F(AmbientScenery, CrowsShowOnlyWithTheirFlag) {
    for (bool flag : {false, true}) {
        // Set before the object is made, as the component looks at the flag when it starts.
        flags->_isActivateFlightCrows = flag;
        auto* crows = Make("Crows");
        crows->AddComponent<ActivatorBirds>();
        Step(1);
        EXPECT_EQ(crows->activeSelf(), flag);
    }
}

TEST_F(AmbientScenery, BoatRocksUntilDepartureThenTiltsTurnsItsFanAndShowsItsWake) {
    auto* ui = Make("UI");
    ui->AddComponent<PanelController>();
    auto* dock = Make("Dock");
    // The dock is never switched on in this test; the boat still has to find the departure under
    // the UI and hear its click.
    dock->SetActive(false);
    dock->transform()->SetParent(ui->transform());
    auto* departure = dock->AddComponent<StartNewLevel>();

    auto* boat = Make("Boat");
    boat->SetActive(false);
    auto* hull = Make("Hull");
    hull->transform()->SetParent(boat->transform());
    auto* fan = Make("Fan");
    fan->transform()->SetParent(boat->transform());
    auto* wake = Make("Wake");
    wake->transform()->SetParent(boat->transform());
    auto* wakeParticles = wake->AddComponent<engine::ParticleSystem>();
    auto* controller = boat->AddComponent<BoatController>();
    controller->modelShip = hull->transform();
    controller->ventil = fan->transform();
    // Degrees per frame, not per second: 3 frames after the departure the fan stands at 30.
    controller->rotateSpeed = {0, 0, 10};
    controller->angleOffset = {0, 0, 4};
    controller->timeToRotate = 0.5f;
    controller->particles = {wakeParticles};
    boat->SetActive(true);

    Step(1);
    EXPECT_FALSE(wake->activeSelf());
    // The component is off until the departure, yet the hull rocks below, so the rocking does not
    // depend on its per-frame update.
    EXPECT_FALSE(controller->enabled());
    // Rocks between +4 and -4 degrees; the fan stands still.
    float low = 0, high = 0;
    for (int i = 0; i < 120; ++i) {
        Step(1);
        float z = hull->transform()->eulerAngles().z;
        // Euler angles read from 0 to 360, so a tilt of -4 comes back as 356 and is folded to a
        // signed value before the comparison.
        if (z > 180) z -= 360;
        low = std::min(low, z);
        high = std::max(high, z);
    }
    EXPECT_NEAR(high, 4.0f, 0.2f);
    EXPECT_NEAR(low, -4.0f, 0.2f);
    EXPECT_NEAR(fan->transform()->eulerAngles().z, 0.0f, 1e-3f);

    departure->OnClick.Invoke();
    EXPECT_TRUE(controller->enabled());
    EXPECT_TRUE(wake->activeSelf());
    EXPECT_TRUE(wakeParticles->isPlaying());
    Step(3);
    EXPECT_NEAR(fan->transform()->eulerAngles().z, 30.0f, 1e-2f);  // one step per frame
    // Twice timeToRotate, so the tilt has finished. The end angle of -8 degrees reads as 352.
    RunFor(1.0f);
    EXPECT_NEAR(hull->transform()->eulerAngles().z, 360.0f - 8.0f, 0.05f);  // rest - 2 x offset, no more rocking
}

TEST_F(AmbientScenery, FishPathTakesItsPointsInThrees) {
    // Within each three, the last child comes first: children 0, 1, 2 give 2, 0, 1. Children
    // beyond the last full three are left out: one left over (7) passes silently, two (8) give a
    // warning. Two children make no full three, so the path is empty and that is warned about too.
    const struct {
        int children;
        std::vector<int> order;
        bool warned;
    } cases[] = {{6, {2, 0, 1, 5, 3, 4}, false}, {7, {2, 0, 1, 5, 3, 4}, false}, {8, {2, 0, 1, 5, 3, 4}, true}, {2, {}, true}};
    for (const auto& c : cases) {
        // Cleared for each case, or a warning from an earlier one would be counted again.
        log.Clear();
        auto* parent = Make("Path");
        for (int i = 0; i < c.children; ++i) {
            auto* p = Make("P");
            p->transform()->SetParent(parent->transform());
            // Each child has its own x, so comparing positions is enough to tell which child a
            // path point came from.
            p->transform()->SetPosition({static_cast<float>(i), static_cast<float>(i % 2), 0});
        }
        auto* fishObject = Make("Fish");
        auto* model = Make("Model");
        auto* fish = fishObject->AddComponent<FishAnimation>();
        fish->parentPoint = parent->transform();
        fish->model = model->transform();
        fish->timeToAnimation = 2;
        Step(1);
        ASSERT_EQ(fish->path().size(), c.order.size()) << c.children;
        for (size_t i = 0; i < c.order.size(); ++i)
            EXPECT_EQ(fish->path()[i], parent->transform()->GetChild(c.order[i])->position()) << c.children;
        EXPECT_EQ(log.Contains("FishAnimation"), c.warned) << c.children;
        if (c.order.empty()) continue;
        // It swims, and goes round again after the path's time.
        RunFor(0.5f);
        const Vector3 early = model->transform()->position();
        EXPECT_FALSE(Near(early, Vector3::zero()));
        // The loop lasts timeToAnimation = 2 seconds, so at 2.5 seconds the fish is back where it
        // was at 0.5.
        RunFor(2.0f);
        EXPECT_TRUE(Near(model->transform()->position(), early, 0.05f)) << c.children;
    }
}

}  // namespace shell_test
