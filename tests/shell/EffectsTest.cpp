/*
 * Drives the shell's effect components inside a stepped test world and checks what they leave
 * behind in transforms, events, log lines and render settings. Tests build objects with Make, fill
 * in the component's fields, then move time on with Step or RunFor, or call the component
 * directly. Where a component reads its fields on waking, its object is switched off first and on
 * again once the fields are set. Render settings, save data and feature flags are shared state
 * that the components read or write, so tests set them before the step or activation that uses
 * them.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Gradient.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "game/GameController.h"
#include "game/GameCoreFixture.h"
#include "game/SaveDataManager.h"
#include "shell/ChildrenRandomize.h"
#include "shell/GradientSkyObject.h"
#include "shell/MoveToTransform.h"
#include "shell/ObjectsEnablerOnAwake.h"
#include "game/OnPlayerTrigger.h"
#include "shell/ParticleEffectsTrigger.h"
#include "shell/RotateWithTime.h"
#include "shell/SetterColliderMaterial.h"
#include "shell/SkyFogController.h"
#include "shell/SkyPositioner.h"
#include "toolkit/CollisionEvent.h"

namespace shell_test {

using engine::Color;
using engine::Vector3;

// Gives the effect tests tolerance-based comparisons and a rotator factory on top of the shared
// game fixture.
class Effects : public game_test::GameCoreFixture {
protected:
    // RenderSettings holds static values, so a fog or sky colour set by one test would otherwise
    // carry over into the next.
    void TearDown() override {
        engine::RenderSettings::Reset();
        GameCoreFixture::TearDown();
    }
    // Compares by the distance between the points, so small errors on several axes add up towards
    // eps.
    static bool Near(Vector3 a, Vector3 b, float eps = 1e-2f) { return (a - b).magnitude() < eps; }
    // Sums the differences of the three colour channels and leaves alpha out.
    static bool Near(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 1e-3f; }
    // The object is inactive while the type and start flag are written, so activation is the first
    // moment the component can act on them. Fields that callers set on the returned rotator come
    // after that activation.
    RotateWithTime* MakeRotator(RotateType type, bool fromStart) {
        auto* o = Make("Rotator");
        o->SetActive(false);
        auto* r = o->AddComponent<RotateWithTime>();
        r->rotateType = type;
        r->rotateFromStart = fromStart;
        o->SetActive(true);
        return r;
    }
};

TEST_F(Effects, SteadyRotatorsTurnOnlyWhileRotating) {
    auto* still = MakeRotator(RotateType::Local, false);
    // A rate in degrees per second: 90 for 0.5 s gives the 45 degrees expected below. The
    // tolerance of 1.5 covers one step more or less, as a 0.01 s step turns 0.9 degrees.
    still->rotateVector = {0, 90, 0};
    RunFor(0.5f, 0.01f);
    EXPECT_TRUE(Near(still->transform()->eulerAngles(), Vector3::zero()));
    EXPECT_FALSE(still->IsRotated());
    still->isRotated = true;
    RunFor(0.5f, 0.01f);
    EXPECT_NEAR(still->transform()->eulerAngles().y, 45, 1.5f);

    // Global turns in world space whatever the parent's rotation.
    auto* parent = Make("Parent");
    // The parent is tilted so that its own Y axis no longer matches the world's; a turn about the
    // wrong axis would then show.
    parent->transform()->SetEulerAngles({90, 0, 0});
    auto* global = MakeRotator(RotateType::Global, true);
    global->rotateVector = {0, 90, 0};
    global->transform()->SetParent(parent->transform(), true);
    // Read after parenting, so the expected value starts from the world rotation the object really
    // has under the tilted parent.
    const engine::Quaternion before = global->transform()->rotation();
    RunFor(1.0f, 0.01f);
    const engine::Quaternion expected = before * engine::Quaternion::Euler({0, 90, 0});
    // The angle between quaternions avoids Euler angles, which can describe one rotation in
    // several ways.
    EXPECT_LT(engine::Quaternion::Angle(global->transform()->rotation(), expected), 2.0f);
}

TEST_F(Effects, CurveRotatorRepeatsAndAFasterSpeedFinishesTheCycleEarly) {
    auto* r = MakeRotator(RotateType::LocalCurve, false);
    // With a straight line from 0 to 1 the curve's value equals the elapsed share of the cycle,
    // which keeps the expected angles simple.
    r->curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    r->startRotateVector = {0, 0, 0};
    r->rotateVector = {0, 80, 0};
    Step(1, 0.01f);  // Start: the first cycle begins
    // For the curve type a running cycle is reported by IsRotated() alone; the public isRotated
    // flag stays false.
    EXPECT_TRUE(r->IsRotated());
    EXPECT_FALSE(r->isRotated);
    RunFor(0.5f, 0.01f);
    // Half of a one-second cycle has passed, so the delta is 0.5 and the angle is 0 + 0.5 × 80 =
    // 40.
    EXPECT_NEAR(r->lastRotateDelta, 0.5f, 0.03f);
    EXPECT_NEAR(r->transform()->localEulerAngles().y, 40, 3);

    // At twice the speed the remaining half takes 0.25 s, then cycles last 0.5 s.
    r->SetSpeedMultiplier(2);
    EXPECT_FLOAT_EQ(r->currentCycleTime, 0.5f);
    std::vector<float> restarts;
    // The delta grows within a cycle, so a drop from one step to the next marks a restart. The 130
    // steps cover 1.3 s, enough for restarts near 0.25 s and 0.75 s.
    float time = 0, last = r->lastRotateDelta;
    for (int i = 0; i < 130; ++i) {
        Step(1, 0.01f);
        time += 0.01f;
        if (r->lastRotateDelta < last) restarts.push_back(time);
        last = r->lastRotateDelta;
    }
    ASSERT_GE(restarts.size(), 2u);
    EXPECT_NEAR(restarts[0], 0.25f, 0.03f);
    EXPECT_NEAR(restarts[1] - restarts[0], 0.5f, 0.03f);

    r->StopCurveRotate();
    EXPECT_FALSE(r->IsRotated());
    // Compared exactly later on: once stopped, no step may write the delta again.
    const float frozen = r->lastRotateDelta;
    RunFor(0.2f, 0.01f);
    EXPECT_EQ(r->lastRotateDelta, frozen);

    // A negative multiplier counts as a tiny one: the cycle all but stops.
    r->StartCurveRotate();
    r->SetSpeedMultiplier(-1);
    // The multiplier is floored at 0.0001, so a one-second cycle stretches to 10000 s instead of
    // getting a negative length or a division by zero.
    EXPECT_FLOAT_EQ(r->currentCycleTime, 1 / 0.0001f);
}

TEST_F(Effects, ADestroyedCurveRotatorLeavesNoCycleBehind) {
    auto* r = MakeRotator(RotateType::LocalCurve, true);
    r->curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    r->cycleTime = 0.1f;
    // MakeRotator has already activated the object, so Awake is called by hand to run again with
    // the 0.1 s cycle time in place.
    r->Awake();
    Step(3, 0.01f);
    ASSERT_TRUE(r->IsRotated());
    // Destroyed in the middle of a cycle. The 0.5 s that follow would hold five more cycles, so a
    // leftover one would have time to run.
    engine::Object::DestroyImmediate(r->gameObject());
    RunFor(0.5f, 0.01f);  // no cycle touches the gone object
}

TEST_F(Effects, ParticlesPlayOnTheChosenKindOfContactWhileEnabled) {
    auto* relay = Make("Zone")->AddComponent<CollisionEvent>();
    auto* ps = Make("Burst")->AddComponent<engine::ParticleSystem>();
    // Stopped explicitly so that a later isPlaying() can only come from the trigger.
    ps->Stop();
    auto* o = Make("Effects");
    o->SetActive(false);
    auto* trigger = o->AddComponent<ParticleEffectsTrigger>();
    trigger->collisionEvent = relay;
    // The null entry checks that an empty slot in the list is skipped when the effect plays.
    trigger->particleSystemsToTrigger = {ps, nullptr};
    trigger->playOnTriggerInsteadOfCollision = true;
    o->SetActive(true);

    // The flag selects the trigger event, so a collision must leave the particles alone.
    relay->CollisionEnter.Invoke(engine::Collision{});
    EXPECT_FALSE(ps->isPlaying());
    relay->TriggerEnter.Invoke(nullptr);
    EXPECT_TRUE(ps->isPlaying());

    ps->Stop();
    o->SetActive(false);
    // Disabling has to remove the listener itself, not just ignore the call, or the relay would
    // keep a reference to the component.
    EXPECT_TRUE(relay->TriggerEnter.Empty());
    relay->TriggerEnter.Invoke(nullptr);
    EXPECT_FALSE(ps->isPlaying());

    // Changed while the object is off, so the next activation subscribes to the collision event
    // instead.
    trigger->playOnTriggerInsteadOfCollision = false;
    o->SetActive(true);
    relay->TriggerEnter.Invoke(nullptr);
    EXPECT_FALSE(ps->isPlaying());
    relay->CollisionEnter.Invoke(engine::Collision{});
    EXPECT_TRUE(ps->isPlaying());
    // Switching the flag while enabled still unsubscribes from the event it joined.
    trigger->playOnTriggerInsteadOfCollision = true;
    o->SetActive(false);
    EXPECT_TRUE(relay->CollisionEnter.Empty());
}

TEST_F(Effects, PlayerTriggerIgnoresUntaggedObjects) {
    auto* zone = Make("Zone");
    auto* box = zone->AddComponent<engine::BoxCollider>();
    // The box reaches 1 unit from the origin, so the sphere of radius 0.25 is well outside at x =
    // -5 and fully inside at 0.
    box->size = {2, 2, 2};
    box->isTrigger = true;
    auto* reporter = zone->AddComponent<OnPlayerTrigger>();
    std::vector<bool> reports;
    // Records true when a collider is passed and false for null, which tells an enter report from
    // a leave report.
    reporter->OnPlayer.AddListener([&](engine::Collider* c) { reports.push_back(c != nullptr); });
    auto* stranger = Make("Stranger");
    stranger->transform()->SetPosition({-5, 0, 0});
    stranger->AddComponent<engine::SphereCollider>()->radius = 0.25f;
    auto* body = stranger->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    // Kinematic and without gravity, so the body moves only when the test places it.
    body->isKinematic = true;
    // Stepping between placements gives physics the chance to notice each overlap starting and
    // ending.
    Step(2, 0.02f);
    stranger->transform()->SetPosition({0, 0, 0});
    Step(2, 0.02f);
    stranger->transform()->SetPosition({-5, 0, 0});
    Step(2, 0.02f);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(log.Contains("Player enter to trigger"));

    // The same crossing is repeated with only the tag changed, so the tag alone explains the new
    // reports: one enter, then one leave.
    stranger->SetTag("Player");
    stranger->transform()->SetPosition({0, 0, 0});
    Step(2, 0.02f);
    stranger->transform()->SetPosition({-5, 0, 0});
    Step(2, 0.02f);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    EXPECT_TRUE(log.Contains("Player enter to trigger"));
}

TEST_F(Effects, SmallBehaviours) {
    // Objects switched on at creation.
    auto* target = Make("Target");
    target->SetActive(false);
    auto* enablerObject = Make("Enabler");
    enablerObject->SetActive(false);
    // The list is filled before the enabler wakes, and its null entry has to be tolerated.
    enablerObject->AddComponent<ObjectsEnablerOnAwake>()->objectsToEnableOnAwake = {target, nullptr};
    enablerObject->SetActive(true);
    EXPECT_TRUE(target->activeSelf());

    // A follower takes the position of its transform each frame.
    auto* leader = Make("Leader");
    auto* follower = Make("Follower")->AddComponent<MoveToTransform>();
    follower->followTransform = leader->transform();
    leader->transform()->SetPosition({1, 2, 3});
    Step(1);
    EXPECT_TRUE(Near(follower->transform()->position(), {1, 2, 3}));
    // A follower without a transform to follow must get through a frame.
    Make("Lonely")->AddComponent<MoveToTransform>();
    Step(1);

    // Random heights for each direct child only.
    auto* group = Make("Group")->AddComponent<ChildrenRandomize>();
    // Heights lie within 2 ± 2 × 0.5, that is from 1 to 3, while x and z take the plain default of
    // 2.
    group->defaultYSize = 2;
    group->multiplySize = 0.5f;
    std::vector<engine::Transform*> children;
    for (int i = 0; i < 20; ++i) {
        children.push_back(Make("Child")->transform());
        children.back()->SetParent(group->transform(), false);
    }
    auto* grandchild = Make("Grandchild")->transform();
    grandchild->SetParent(children[0], false);
    group->RandomizeYScale();
    std::set<float> heights;
    for (auto* c : children) {
        const Vector3 s = c->localScale();
        EXPECT_EQ(s.x, 2);
        EXPECT_EQ(s.z, 2);
        EXPECT_GE(s.y, 1);
        EXPECT_LE(s.y, 3);
        heights.insert(s.y);
    }
    // A single random value shared by all the children would leave just one entry in the set.
    EXPECT_GT(heights.size(), 1u);
    EXPECT_TRUE(Near(grandchild->localScale(), {1, 1, 1}));
}

TEST_F(Effects, ColliderSetterGathersEveryColliderInItsChildren) {
    auto* root = Make("Base");
    auto* setter = root->AddComponent<SetterColliderMaterial>();
    auto* own = root->AddComponent<engine::BoxCollider>();
    auto* child = Make("Wall");
    child->transform()->SetParent(root->transform(), false);
    auto* childCollider = child->AddComponent<engine::SphereCollider>();
    // Switched off before the search, so the search must include inactive children.
    child->SetActive(false);
    // The stale null entry must be replaced, not kept: exactly two colliders remain, the root's
    // own first.
    setter->colliders = {nullptr};
    setter->FindColliders();
    ASSERT_EQ(setter->colliders.size(), 2u);
    EXPECT_EQ(setter->colliders[0].get(), own);
    EXPECT_EQ(setter->colliders[1].get(), childCollider);
    flags->isReworkBaseColliders = true;
    Step(1);
}

TEST_F(Effects, SkyPresetFromTheTestIndexOrTheIsland) {
    // Both colour keys hold the same colour, so the sky's top and bottom must equal the fog colour
    // whichever end of the gradient is sampled.
    auto preset = [](Color c) {
        GradientSky p;
        p.Gradient.SetKeys({{c, 0}, {c, 1}}, {{1, 0}, {1, 1}});
        p.Fog = c;
        return p;
    };
    const std::vector<GradientSky> presets = {preset(Color::red()), preset(Color::green()), preset(Color::blue())};
    const struct {
        bool isTest;
        int indexTest;
        int island;
        // In test mode index 1 wins over island 0. Otherwise the island decides, even when the
        // test index is 5 and out of range.
        Color expected;
    } cases[] = {
        {true, 1, 0, Color::green()},
        {false, 1, 2, Color::blue()},
        {false, 5, 0, Color::red()},
    };
    for (const auto& c : cases) {
        // The saved island has to be set before activation, which is when the preset is chosen and
        // applied.
        SaveDataManager::GetSaveGameData().indexLevel = c.island;
        auto* skyObject = Make("Sky")->AddComponent<GradientSkyObject>();
        auto* o = Make("SkyFog");
        o->SetActive(false);
        auto* sky = o->AddComponent<SkyFogController>();
        sky->presets = presets;
        sky->gradientSkyObject = skyObject;
        sky->isTest = c.isTest;
        sky->indexTest = c.indexTest;
        o->SetActive(true);
        EXPECT_TRUE(Near(engine::RenderSettings::fogColor, c.expected)) << c.island;
        EXPECT_TRUE(Near(engine::RenderSettings::skyTopColor, c.expected)) << c.island;
        EXPECT_TRUE(Near(engine::RenderSettings::skyBottomColor, c.expected)) << c.island;
    }
}

TEST_F(Effects, SkyPresetBeyondTheListComesFromTheClock) {
    auto* sky = Make("SkyFog")->AddComponent<SkyFogController>();
    sky->presets.resize(2);
    SaveDataManager::GetSaveGameData().indexLevel = 7;
    std::set<int> seen;
    // The clock's pick varies with time, so the loop samples about a millisecond apart until both
    // indices have appeared, giving up after 200 tries.
    for (int i = 0; i < 200 && seen.size() < 2; ++i) {
        seen.insert(sky->PresetIndex());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    SaveDataManager::GetSaveGameData().indexLevel = -1;  // a damaged save names no preset
    const int index = sky->PresetIndex();
    EXPECT_TRUE(index == 0 || index == 1);

    // OnValidate clamps to the last valid index: 9 becomes 1 for two presets.
    sky->indexTest = 9;
    sky->OnValidate();
    EXPECT_EQ(sky->indexTest, 1);
    sky->isTest = true;
    sky->indexTest = 4;  // not clamped by an edit: the clock picks
    EXPECT_GE(sky->PresetIndex(), 0);
    EXPECT_TRUE(log.Contains("outside the presets"));
}

TEST_F(Effects, SkyWithoutPresetsKeepsTheLook) {
    auto* sky = Make("SkyFog");
    sky->SetActive(false);
    // With an empty list the clamp must settle on 0, not on size minus one.
    sky->AddComponent<SkyFogController>()->OnValidate();
    EXPECT_EQ(sky->GetComponent<SkyFogController>()->indexTest, 0);
    // Taken before activation, so the comparison shows that waking without presets leaves the fog
    // colour alone.
    const Color fog = engine::RenderSettings::fogColor;
    sky->SetActive(true);
    EXPECT_TRUE(Near(engine::RenderSettings::fogColor, fog));
    EXPECT_TRUE(log.Contains("no presets"));
}

TEST_F(Effects, SkyFollowsTheBaseAndMineCamerasInTheOptimisationCohort) {
    auto* sky = Make("Sky")->AddComponent<SkyPositioner>();
    auto* base = Make("BaseAnchor")->transform();
    base->SetPosition({0, 10, 0});
    auto* mine = Make("MineAnchor")->transform();
    mine->SetPosition({0, -40, 0});
    sky->_basePos = base;
    sky->_minePos = mine;
    // Calling ChangePos directly moves the sky whatever the flag says; the cohort check applies to
    // the camera changes made through GameController below.
    sky->ChangePos(GameType::Mine);
    EXPECT_TRUE(Near(sky->transform()->position(), {0, -40, 0}));
    sky->ChangePos(GameType::Base);
    EXPECT_TRUE(Near(sky->transform()->position(), {0, 10, 0}));

    auto* game = Make("Game");
    game->SetActive(false);
    // The controller is handed the sky's game object, and the static camera calls below reach the
    // positioner through it.
    game->AddComponent<GameController>()->_gradientSkyObject = sky->gameObject();
    game->SetActive(true);
    GameController::ChangeMineCamera();
    EXPECT_TRUE(Near(sky->transform()->position(), {0, 10, 0}));  // not in the cohort
    flags->_isOptimizationGame = true;
    GameController::ChangeMineCamera();
    EXPECT_TRUE(Near(sky->transform()->position(), {0, -40, 0}));
    GameController::ChangeBaseCamera();
    EXPECT_TRUE(Near(sky->transform()->position(), {0, 10, 0}));

    // A missing anchor must be logged rather than dereferenced.
    sky->_minePos = nullptr;
    sky->ChangePos(GameType::Mine);
    EXPECT_TRUE(log.Contains("no anchor"));
}

}  // namespace shell_test
