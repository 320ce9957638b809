#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Joystick.h"
#include "game/CameraFollow.h"
#include "game/GameCoreFixture.h"
#include "game/GamePanel.h"
#include "game/Gem.h"
#include "game/GroundCluster.h"
#include "game/IEnvironmentPanel.h"
#include "game/InventoryController.h"
#include "game/LevelController.h"
#include "game/LevelLoader.h"
#include "game/LiftController.h"
#include "game/MinerGround.h"
#include "game/PanelController.h"
#include "game/PickVisualController.h"
#include "game/PlayerController.h"
#include "game/RandomizeGemsSpawn.h"
#include "game/ShoHidePanel.h"
#include "engine/store/PlayerPrefs.h"
#include "game/IStairTrigger.h"
#include "game/SaveDataManager.h"

namespace game_test {

class MineGameplayTestPanel : public engine::Behaviour, public IEnvironmentPanel {
public:
    int calls = 0;
    void InitPanel() override { ++calls; }
};
ISLE_TYPE(MineGameplayTestPanel) { type.Base<engine::Behaviour>(); }

class MineGameplayTestLadder : public engine::Behaviour, public IStairTrigger {
public:
    engine::Vector3 top;
    engine::Vector3 GetTargetPoint() override { return top; }
    float GetLastVectorMove() override { return 0; }
    engine::GameObject* gameObjectOf() override { return gameObject(); }
};
ISLE_TYPE(MineGameplayTestLadder) { type.Base<engine::Behaviour>(); }

class MineGameplay : public GameCoreFixture {
protected:
    void SetUp() override {
        GameCoreFixture::SetUp();
        InventoryController::Gems.SetValue({0, 0});
    }
    // A block of `count` shards 0.5 apart along world x (the block turned so its depth runs along x).
    RandomizeGemsSpawn* MakeBlock(int count, int floorNumber, engine::Vector3 at = {}) {
        auto* block = Make("Block");
        block->transform()->SetPosition(at);
        block->transform()->SetEulerAngles({0, 90, 0});
        auto* cluster = block->AddComponent<GroundCluster>();
        (void)cluster;
        for (int i = 0; i < count; ++i) {
            auto* s = Make("Shard");
            s->AddComponent<engine::MeshRenderer>();
            s->transform()->SetParent(block->transform());
            s->transform()->SetPosition(at + engine::Vector3{0.5f * static_cast<float>(i), 0, 0});
        }
        auto* spawn = block->AddComponent<RandomizeGemsSpawn>();
        spawn->floorNumber = floorNumber;
        return spawn;
    }
    PlayerController* MakePlayer() {
        auto* o = Make("Player");
        o->SetTag("Player");
        o->SetActive(false);
        auto* body = o->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        o->AddComponent<engine::BoxCollider>();
        auto* p = o->AddComponent<PlayerController>();
        p->speedRun = 4;
        o->SetActive(true);
        return p;
    }
    void Joystick(float h, float v) {
        Stick(h, v);
        Step(1);
    }
};

TEST_F(MineGameplay, ShardStrengthGrowsWithDepth) {
    // Table {4, 10}, multiplier 1.5: floor 0 -> 4, floor 1 -> 10, floor 3 -> 10 * 1.5^2 = 22.
    const struct {
        int floor;
        double health;
    } cases[] = {{0, 4}, {1, 10}, {3, 22}};
    for (const auto& c : cases) {
        RandomizeGemsSpawn* block = MakeBlock(4, c.floor);
        block->Randomize();
        for (const auto& s : block->allShards) EXPECT_EQ(s->Health, c.health) << c.floor;
    }
}

TEST_F(MineGameplay, GemDrawNeverExceedsTheShardsAndBrokenShardsStayGoneAfterRestore) {
    RandomizeGemsSpawn* block = MakeBlock(6, 0);
    block->gemsOnGround = {{0, 80}, {1, 80}};  // asks for 9 gems from 6 shards
    ABSettings::SetIsNewVisualForGems(true);   // and no near face at all
    block->Randomize();
    EXPECT_TRUE(log.Contains("more gems than shards"));
    EXPECT_TRUE(log.Contains("no ground materials"));

    RandomizeGemsSpawn* narrow = MakeBlock(3, 0);  // narrower than 1.5: no slices
    narrow->LoadDataShard({0, 2}, 1);
    EXPECT_EQ(narrow->GetCountEnableShard().IndexShard, (std::vector<int>{0, 2}));
    EXPECT_EQ(narrow->allShards[1]->IndexGem, -1);
}

// The draw's two lines per gem entry are debug lines: off by default (a restore draws every block).
TEST_F(MineGameplay, GemDrawLinesOnlyInTheDebugLog) {
    RandomizeGemsSpawn* block = MakeBlock(8, 0);
    block->gemsOnGround = {{0, 25}};
    block->Randomize();
    EXPECT_FALSE(log.Contains("Количество гемов"));
    engine::Log::SetDebug(true);
    RandomizeGemsSpawn* again = MakeBlock(8, 0);
    again->gemsOnGround = {{0, 25}};
    again->Randomize();
    engine::Log::SetDebug(false);
    EXPECT_TRUE(log.Contains("Количество гемов 2"));
    EXPECT_TRUE(log.Contains("Количество допустимых гемов 0"));
}

// A block's gem value prices the floors: every standing gem shard counts, drawn ones and a designer's
// `Gem` alike, at its kind's cost times the island number; broken shards count no more.
TEST_F(MineGameplay, GemValueCountsTheStandingGemShards) {
    SaveData save;
    save.indexLevel = 2;
    SaveDataManager::SetNewGameData(save);
    RandomizeGemsSpawn* block = MakeBlock(8, 0);
    block->gemsOnGround = {{0, 25}};  // two drawn gems of kind 0, cost 5
    block->Randomize();
    std::vector<ShardOfGround*> drawn, plain;
    for (const auto& s : block->allShards) (s->IndexGem >= 0 ? drawn : plain).push_back(s.get());
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(block->GetCostGemsFromGround(), 2 * 5 * 3);
    plain.front()->gameObject()->AddComponent<::Gem>()->index = 1;  // cost 7
    EXPECT_EQ(block->GetCostGemsFromGround(), (2 * 5 + 7) * 3);
    drawn.front()->isInactive = true;
    EXPECT_EQ(block->GetCostGemsFromGround(), (5 + 7) * 3);
}

// A block shows its slices only near the character: from 8 below it to 9 above it, and a slice only
// while its centre is strictly within 4 of the character's x.
TEST_F(MineGameplay, GroundCullingLimits) {
    PlayerController* player = MakePlayer();
    RandomizeGemsSpawn* block = MakeBlock(8, 0);  // shards at x 0 to 3.5: slices centred at 0.75 and 2.75
    block->Randomize();
    ASSERT_EQ(block->shards.size(), 2u);
    ASSERT_FLOAT_EQ(block->shards[0].CenterChank.x, 0.75f);
    const struct {
        engine::Vector3 at;
        bool first, second;
    } cases[] = {
        {{1.75f, 0, 0}, true, true},    {{4.75f, 0, 0}, false, true},   {{-3.2f, 0, 0}, true, false},
        {{-3.25f, 0, 0}, false, false}, {{1.75f, 8, 0}, true, true},    {{1.75f, 8.05f, 0}, false, false},
        {{1.75f, -9, 0}, true, true},   {{1.75f, -9.05f, 0}, false, false}, {{6.75f, 0, 0}, false, false},
    };
    for (const auto& c : cases) {
        player->transform()->SetPosition(c.at);
        Step(1);
        EXPECT_EQ(block->shards[0].Shards.front()->gameObject()->activeSelf(), c.first) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(block->shards[1].Shards.front()->gameObject()->activeSelf(), c.second) << c.at.x << ", " << c.at.y;
    }
}

// The pick model shown: the asked one, or with the level-up flag the pick level in steps of five,
// wrapping at the number of models whatever was asked; only the shown model is active.
TEST_F(MineGameplay, PickModelChoice) {
    auto* o = Make("Picks");
    o->SetActive(false);
    auto* visual = o->AddComponent<PickVisualController>();
    for (int i = 0; i < 3; ++i) {
        visual->picks.emplace_back(Make("Pick " + std::to_string(i)));
        visual->picks.back()->SetActive(false);
    }
    o->SetActive(true);
    const struct {
        bool levelUp;
        int pickLevel, asked, shown;
    } cases[] = {{false, 0, 2, 2}, {false, 12, 1, 1}, {true, 0, 2, 0}, {true, 4, 1, 0}, {true, 5, 0, 1},
                 {true, 9, 2, 1}, {true, 10, 0, 2}, {true, 15, 1, 0}, {true, 27, 0, 2}};
    for (const auto& c : cases) {
        ABSettings::SetIsWeaponLevelUp(c.levelUp);
        GameController::GamePickLevel = c.pickLevel;
        PickVisualController::SetActiveNewPick(c.asked);
        EXPECT_EQ(PickVisualController::CurrentIndex(), c.shown) << c.levelUp << " " << c.pickLevel << " " << c.asked;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(visual->picks[i]->activeSelf(), i == c.shown) << "model " << i;
    }
}

TEST_F(MineGameplay, PickEntrySideAndFollowUpBlow) {
    MakePlayer();
    RandomizeGemsSpawn* block = MakeBlock(8, 0, {0, 0, 0});
    block->Randomize();
    auto* cluster = block->GetComponent<GroundCluster>();
    for (const auto& s : block->allShards) s->Health = 1;
    Step(2);
    auto* pick = Make("Pick");
    pick->SetActive(false);
    pick->AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* sphere = pick->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 0.3f;
    auto* detector = pick->AddComponent<GroundDetector>();
    detector->damage = 2;
    pick->transform()->SetPosition({-0.2f, 0, 0});
    pick->SetActive(true);
    Step(3);
    EXPECT_TRUE(cluster->lastSideLeftToRight);
    EXPECT_TRUE(block->allShards[0]->isInactive);   // within reach of the sphere
    EXPECT_FALSE(block->allShards[7]->isInactive);  // the far end stands
    pick->SetActive(false);
    Step(2);
    // One hit shard: ceil(0.2) = 1 follow-up blow on the first standing shard from the left.
    EXPECT_TRUE(block->allShards[1]->isInactive);
    EXPECT_FALSE(block->allShards[2]->isInactive);
}

TEST_F(MineGameplay, LiftFloorsOpenByCount) {
    auto make = [&](int stops, int offset) {
        auto* o = Make("Lift");
        auto* lift = o->AddComponent<LiftController>();
        lift->offsetFloor = offset;
        for (int i = 0; i < stops; ++i) {
            auto* p = Make("Stop");
            p->transform()->SetPosition({0, -5.0f * static_cast<float>(i + offset), 0});
            lift->floorPoint.emplace_back(p->transform());
        }
        lift->InitializeLifts();
        return lift;
    };
    LiftController* top = make(3, 0);
    LiftController* deep = make(3, 2);  // shares global floor 2 with the top lift
    LiftController::ResetCounterOpenFloor();
    LiftController::OpenNewFloor();
    LiftController::OpenNewFloor();
    EXPECT_EQ(top->OpensFloor(), (std::vector<int>{0, 1}));
    EXPECT_EQ(LiftController::CounterOpensFloor(), 1);
    LiftController::OpenNewFloor();
    EXPECT_EQ(top->OpensFloor(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(deep->OpensFloor(), (std::vector<int>{0}));
    EXPECT_EQ(LiftController::CounterOpensFloor(), 2);  // the seam counts once
    EXPECT_TRUE(LiftController::Levels());
    EXPECT_EQ(top->FindNearestIndexFloor({0, -6, 0}), 1);
}

TEST_F(MineGameplay, MovementModes) {
    PlayerController* player = MakePlayer();
    auto* controller = Make("Game")->AddComponent<GameController>();
    (void)controller;
    engine::Rigidbody* body = PlayerController::Rigidbody();
    // A ladder around the character, its top 3 above.
    auto* ladderObject = Make("Ladder");
    auto* ladderTrigger = ladderObject->AddComponent<engine::BoxCollider>();
    ladderTrigger->isTrigger = true;
    ladderTrigger->size = {1, 8, 1};
    auto* ladder = ladderObject->AddComponent<MineGameplayTestLadder>();
    const struct {
        GameType type;
        bool lift, ladder;
        float h, v;
        engine::Vector3 velocity;
    } cases[] = {
        {GameType::Base, false, false, 0, 1, {0, 0, 4}},
        {GameType::Base, false, false, 1, 0, {4, 0, 0}},
        {GameType::Mine, false, false, -1, 0, {-4, 0, 0}},
        {GameType::Mine, false, false, 0.5f, 0.2f, {2, 0, 0}},
        {GameType::Mine, false, true, 0.1f, 1, {0, 2, 0}},  // climb: half the run speed towards the top
        {GameType::Base, true, false, 1, 0, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        if (c.type == GameType::Mine) GameController::PlayerMine(true);
        else GameController::PlayerBase(false);
        PlayerController::SetLiftMovement(c.lift);
        body->SetVelocity({});
        if (c.ladder) {
            const engine::Vector3 at = player->transform()->position();
            ladderObject->transform()->SetPosition(at);
            ladder->top = at + engine::Vector3{0, 3, 0};
            PlayerController::OnTriggerStair(ladder);
        }
        Joystick(c.h, c.v);
        Step(3);
        EXPECT_NEAR((body->velocity() - c.velocity).magnitude(), 0, 0.05f) << int(c.type) << " " << c.h << " " << c.v;
        EXPECT_EQ(PlayerController::Climb(), c.ladder);
        if (c.ladder) {
            player->CancelScriptedMove();  // a teleport ends the climb
            EXPECT_FALSE(PlayerController::Climb());
        }
    }
    EXPECT_EQ(player->transform()->localScale().x, 1);  // h > 0 in the mine last
    EXPECT_TRUE(HasFlag(body->constraints, engine::RigidbodyConstraints::FreezeRotationY));
}

TEST_F(MineGameplay, LiftRidesDownIntoTheMineAndBackUpWithASave) {
    PlayerController* player = MakePlayer();
    Make("Game")->AddComponent<GameController>();
    LiftController* lift = MakeTwoStopLift();
    engine::GameObject* cabin = lift->gameObject();
    player->transform()->SetPosition({0.3f, 0, 0.2f});
    PlayerController::SetLiftMovement(false);
    // Standing in the cabin at the top with the stick let go: walk to its middle and ride down.
    Joystick(0, 0);
    Step(2);
    EXPECT_TRUE(player->InLift);
    ASSERT_TRUE(PlayerController::LiftMovement());
    EXPECT_TRUE(player->HasScriptedMove());
    EXPECT_EQ(GameController::GameType(), GameType::Mine);
    // A save while the cabin rides keeps the stop it rides to, not the shaft in between.
    // (The walk into the cabin comes first; the ride down follows.)
    for (int frame = 0; frame < 300 && player->transform()->position().y > -0.5f; ++frame) Step(1);
    ASSERT_TRUE(LiftController::IsActiveMovement());
    ASSERT_GT(player->transform()->position().y, -4.5f) << "still riding";
    LevelController* island = Make("Island")->AddComponent<LevelController>();
    EXPECT_EQ(LevelLoader::GetDataFromLevelToSave(*island).Position, engine::Vector3(0, -5, 0));
    RunFor(2);
    EXPECT_FALSE(PlayerController::LiftMovement());
    EXPECT_FALSE(player->HasScriptedMove());
    EXPECT_NEAR(player->transform()->position().y, -5, 0.05f);
    EXPECT_NEAR(player->transform()->position().x, 0, 0.05f);
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_FALSE(PlayerController::Rigidbody()->isKinematic);
    EXPECT_NEAR(cabin->transform()->position().y, -5, 0.05f);
    // Up on the stick: back to the base, where the game type switches and the island saves.
    engine::PlayerPrefs::DeleteKey(SaveDataManager::kGameKey);
    Joystick(0, 1);
    Step(2);
    ASSERT_TRUE(PlayerController::LiftMovement());
    Joystick(0, 0);
    RunFor(3);
    EXPECT_FALSE(PlayerController::LiftMovement());
    EXPECT_EQ(GameController::GameType(), GameType::Base);
    EXPECT_NEAR(player->transform()->position().y, 0, 0.05f);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(SaveDataManager::kGameKey));
    // The cabin stays at the top until the stick asks down.
    RunFor(1);
    EXPECT_FALSE(PlayerController::LiftMovement());
}

TEST_F(MineGameplay, HitLosesGemsAndTheLastGemEndsInRespawn) {
    PlayerController* player = MakePlayer();
    Make("Game")->AddComponent<GameController>();
    GameController::PlayerMine(true);
    InventoryController::Gems.SetValue({5, 1});
    player->transform()->SetPosition({3, -10, 0});
    player->TakeDamage({3, -10, 0.4f});
    EXPECT_GE(InventoryController::Gems.Value()[0], 3);
    EXPECT_LE(InventoryController::Gems.Value()[0], 4);
    EXPECT_EQ(InventoryController::Gems.Value()[1], 0);
    EXPECT_TRUE(player->enabled());
    InventoryController::Gems.SetValue({1, 0});
    player->TakeDamage({3, -10, 0.4f});
    EXPECT_FALSE(player->enabled());
    RunFor(1.2f);
    EXPECT_TRUE(player->enabled());
    EXPECT_EQ(GameController::GameType(), GameType::Base);
    EXPECT_NEAR((player->transform()->position() - engine::Vector3{0, 0.2f, 0}).magnitude(), 0, 0.05f);
    EXPECT_FALSE(PlayerController::Climb());
    EXPECT_FALSE(PlayerController::LiftMovement());
}

TEST_F(MineGameplay, CameraSwitchesBetweenBaseAndMineViews) {
    PlayerController* player = MakePlayer();
    Make("Game")->AddComponent<GameController>();
    auto* camObject = Make("Camera");
    auto* camera = camObject->AddComponent<CameraFollow>();
    camera->target = player->transform();
    camera->angleOffset = 30;
    Step(2);
    const engine::Vector3 base = camera->ViewDirection();
    EXPECT_NEAR(base.y, 0.5f, 1e-3);
    GameController::PlayerMine(true);
    EXPECT_TRUE(camera->IsSweeping());
    RunFor(0.6f);
    EXPECT_NEAR((camera->ViewDirection() - engine::Vector3::back()).magnitude(), 0, 1e-4);
    GameController::PlayerBase(false);
    EXPECT_NEAR((camera->ViewDirection() - base).magnitude(), 0, 1e-4);  // no sweep
    Step(2);
    const engine::Vector3 p = player->transform()->position() + camera->offset + base.normalized() * camera->distance;
    EXPECT_NEAR((camObject->transform()->position() - p).magnitude(), 0, 1e-3);
}

// Corner turns in the mine: a quarter turn about the up axis to the left or right (the character
// then moves along z), the same corner again turns back to the side view (moving along x).
TEST_F(MineGameplay, CameraCornerTurns) {
    using engine::RigidbodyConstraints;
    PlayerController* player = MakePlayer();
    Make("Game")->AddComponent<GameController>();
    auto* camera = Make("Camera")->AddComponent<CameraFollow>();
    camera->target = player->transform();
    Step(2);
    GameController::PlayerMine(true);
    RunFor(0.6f);
    auto direction = [&] { return camera->ViewDirection().normalized(); };
    auto near = [](engine::Vector3 a, engine::Vector3 b) { return (a - b).magnitude() < 1e-3f; };
    engine::Rigidbody* body = PlayerController::Rigidbody();
    const auto alongZ = RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX;
    const auto alongX = RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionZ;

    EXPECT_FALSE(CameraFollow::ChangeRotateCamera(CameraRotate::Left, false));
    EXPECT_TRUE(near(direction(), {-1, 0, 0})) << "the back view turned +90 about up";
    EXPECT_EQ(body->constraints, alongZ);
    // The same corner again: back to the side view (the back direction), swept over 0.5 s.
    EXPECT_TRUE(CameraFollow::ChangeRotateCamera(CameraRotate::Left, true));
    EXPECT_EQ(camera->CurrentRotate(), CameraRotate::Default);
    EXPECT_EQ(body->constraints, alongX);
    RunFor(0.6f);
    const engine::Vector3 side{0, 0, -1};
    EXPECT_TRUE(near(direction(), side));
    EXPECT_FALSE(CameraFollow::ChangeRotateCamera(CameraRotate::Right, true));
    RunFor(0.25f);
    EXPECT_FALSE(near(direction(), side)) << "still sweeping";
    RunFor(0.35f);
    EXPECT_TRUE(near(direction(), {1, 0, 0})) << "the side view turned -90 about up";
    EXPECT_EQ(camera->CurrentRotate(), CameraRotate::Right);
    EXPECT_EQ(body->constraints, alongZ);
}

// The look-over: the camera travels for 1.5 s towards the point and turns to it while the character
// stands still; a second later the follow takes over again.
TEST_F(MineGameplay, CameraLooksOverToAPointAndComesBack) {
    PlayerController* player = MakePlayer();
    Make("Game")->AddComponent<GameController>();
    auto* camObject = Make("Camera");
    auto* camera = camObject->AddComponent<CameraFollow>();
    camera->target = player->transform();
    Step(3);
    auto* point = Make("Tank")->transform();
    point->SetPosition({12, 2, 4});
    const engine::Vector3 from = camObject->transform()->position();
    const engine::Vector3 L = player->transform()->position() - from;
    CameraFollow::ViewToPoint(point);
    Step(1);
    EXPECT_FALSE(player->enabled()) << "the character waits";
    RunFor(1.55f);
    const engine::Vector3 arrived = point->position() - L * 0.5f;
    EXPECT_NEAR((camObject->transform()->position() - arrived).magnitude(), 0, 0.05f);
    const engine::Vector3 toPoint = (point->position() - camObject->transform()->position()).normalized();
    EXPECT_GT(engine::Vector3::Dot(camObject->transform()->forward(), toPoint), 0.999f);
    RunFor(0.5f);
    EXPECT_NEAR((camObject->transform()->position() - arrived).magnitude(), 0, 0.05f) << "holds the view";
    RunFor(0.6f);
    EXPECT_TRUE(player->enabled());
    Step(2);
    const engine::Vector3 follow = player->transform()->position() + camera->offset + camera->ViewDirection().normalized() * camera->distance;
    EXPECT_NEAR((camObject->transform()->position() - follow).magnitude(), 0, 1e-3f);
}

// The teleport animation: the view narrows to a field of view of 1 while the camera spins once about
// its z axis; then the follow is back, the callback runs and the view widens again.
TEST_F(MineGameplay, CameraTeleportAnimation) {
    PlayerController* player = MakePlayer();
    auto* camObject = Make("Camera");
    auto* lens = camObject->AddComponent<engine::Camera>();
    lens->fieldOfView = 60;
    auto* camera = camObject->AddComponent<CameraFollow>();
    camera->target = player->transform();
    Step(2);
    const engine::Quaternion facing = camObject->transform()->rotation();
    int ended = 0;
    CameraFollow::AnimationTeleported([&] { ++ended; });
    EXPECT_FALSE(camera->enabled());
    RunFor(0.5f);
    EXPECT_GT(engine::Quaternion::Angle(camObject->transform()->rotation(), facing), 10) << "spinning";
    EXPECT_LT(lens->fieldOfView, 60);
    RunFor(0.55f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(camera->enabled());
    EXPECT_NEAR(lens->fieldOfView, 1, 1.5f);
    RunFor(1.1f);
    EXPECT_NEAR(lens->fieldOfView, 60, 1e-3f);
    EXPECT_EQ(ended, 1);
}

TEST_F(MineGameplay, PanelsInitialiseHiddenOnesAndHideAfterTheirAnimation) {
    auto* root = Make("UI");
    root->SetActive(false);
    root->AddComponent<PanelController>();
    auto* branch = Make("Hidden");
    branch->transform()->SetParent(root->transform());
    branch->SetActive(false);
    auto* deep = Make("Deep");
    deep->transform()->SetParent(branch->transform());
    auto* test = deep->AddComponent<MineGameplayTestPanel>();
    auto* popup = Make("Popup");
    popup->transform()->SetParent(root->transform());
    popup->SetActive(false);
    auto* panel = popup->AddComponent<ShoHidePanel>();
    auto* bg = Make("Bg");
    bg->transform()->SetParent(popup->transform());
    panel->background = bg->AddComponent<engine::RectTransform>();
    root->SetActive(true);
    Step(1);
    EXPECT_EQ(test->calls, 1);
    panel->EnableAnimation();
    panel->EnableAnimation();
    RunFor(0.3f);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_NEAR(bg->transform()->localScale().y, 1, 1e-4);
    panel->DisableAnimation();
    RunFor(0.2f);
    EXPECT_TRUE(popup->activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(popup->activeSelf());
}

}  // namespace game_test
