/*
 * Exercises enemies from spawning to death in a stepped scene, where a fall in the gem count is
 * the sign of a landed blow. Breaking a shard makes the factory spawn from two random draws, while
 * PlaceEnemy builds an enemy by hand from the same settings; after that the state machine, the
 * mover and the contacts act as frames are stepped. Two tests switch the state machine off to look
 * at one part alone. The ABSettings flags must be set before the frames in which a placed enemy
 * starts, because it is switched off there when big enemies are disabled.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/AssetDatabase.h"
#include "game/AttackerEnemy.h"
#include "game/ConfigEnemy.h"
#include "game/Enemy.h"
#include "game/EnemyAnimation.h"
#include "game/EnemyDetector.h"
#include "game/EnemyMover.h"
#include "game/EnemyStateMachine.h"
#include "game/Factories.h"
#include "game/FactoryEnemies.h"
#include "game/GameCoreFixture.h"
#include "game/InventoryController.h"
#include "game/ShardOfGround.h"

namespace game_test {

using engine::Vector3;

class Enemies : public GameCoreFixture {
protected:
    static constexpr int kEnemyLayer = 9;

    // Settings are pushed in the order of the enum values, since PlaceEnemy uses the kind as an
    // index into configs: Red is 2 and finds configs[2]. The Ogre's settings get no slot in the
    // factory, so an Ogre can only be placed by hand.
    void SetUp() override {
        GameCoreFixture::SetUp();
        InventoryController::Gems.SetValue({100, 100});
        for (auto kind : {TypeEnemy::Spider, TypeEnemy::Blue, TypeEnemy::Red, TypeEnemy::Ogre}) {
            auto config = std::make_unique<ConfigEnemy>();
            config->_typeEnemy = kind;
            config->_moveSpeed = 2;
            config->_attackSpeed = 0.5f;
            config->_health = 3;
            configs.push_back(std::move(config));
        }
        factory = std::make_unique<FactoryEnemies>();
        factory->_configBeetle = configs[0].get();
        factory->_configBlue = configs[1].get();
        factory->_configRed = configs[2].get();
        // Real prefab templates: templates take no part in the frame.
        engine::AssetDatabase::SetContentRoot(content.path());
        std::filesystem::create_directories(content / "prefabs");
        std::filesystem::create_directories(content / "settings");
        // One template for each kind the factory knows. Template and settings point at each other:
        // the enemy reads its numbers through _config, and the factory reaches the template
        // through _prefabEnemy. The layer in the JSON has to stay equal to kEnemyLayer.
        for (int i = 0; i < 3; ++i) {
            const std::string path = "prefabs/enemy_" + std::to_string(i) + ".json";
            std::ofstream(content / path) << R"({"objects": [{"id": 1, "name": "Enemy", "layer": 9, "components": [
                {"type": "Rigidbody", "fields": {"isKinematic": true}},
                {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.4}},
                {"type": "Enemy"}, {"type": "EnemyMover"}, {"type": "EnemyAnimation"}, {"type": "EnemyStateMachine"}]}]})";
            std::string error;
            engine::GameObject* tpl = engine::AssetDatabase::LoadPrefab(path, error);
            ASSERT_NE(tpl, nullptr) << error;
            tpl->GetComponent<Enemy>()->_config = configs[i].get();
            configs[i]->_prefabEnemy = tpl->GetComponent<Enemy>();
        }
        factories = Make("Factories")->AddComponent<Factories>();
        factories->_factoryEnemies = factory.get();
    }

    // An enemy: kinematic body, trigger sphere and its four components, on the enemy layer.
    Enemy* PlaceEnemy(TypeEnemy kind, Vector3 at, float yaw = 90) {
        auto* o = Make("Enemy");
        // The object stays inactive until it is fully built, so _config and the sibling components
        // are in place when it is switched on. The default yaw of 90 makes it face +x.
        o->SetActive(false);
        o->SetLayer(kEnemyLayer);
        o->transform()->SetPosition(at);
        o->transform()->SetEulerAngles({0, yaw, 0});
        o->AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* sphere = o->AddComponent<engine::SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 0.4f;
        auto* enemy = o->AddComponent<Enemy>();
        enemy->_config = configs[static_cast<int>(kind)].get();
        o->AddComponent<EnemyMover>();
        o->AddComponent<EnemyAnimation>();
        o->AddComponent<EnemyStateMachine>();
        o->SetActive(true);
        return enemy;
    }
    // The character on layer 10 with a tall box, so the enemy's rays find it.
    PlayerController* MakeCharacter(Vector3 at) {
        PlayerController* p = MakeFloatingPlayer(at, {0.6f, 3.6f, 0.6f});
        p->gameObject()->SetLayer(10);
        p->transform()->SetEulerAngles({0, 90, 0});
        // A floor-probe wall ahead (layer 21) keeps the knock-back from throwing it out of reach.
        auto* wall = Make("Wall");
        wall->SetLayer(PlayerController::kFloorLayer);
        // The wall is centred 1.2 ahead and 0.5 thick, so its near face is at 0.95, which leaves
        // 0.65 in front of the character's 0.3 half width. It is not returned, so destroying the
        // character leaves it standing.
        wall->transform()->SetPosition(at + Vector3{1.2f, 0, 0});
        wall->AddComponent<engine::BoxCollider>()->size = {0.5f, 4, 4};
        return p;
    }
    // The random stream placed so that the next two draws in [0, 500) are r1 and r2.
    static void NextDraws(int r1, int r2) {
        // Starts from a fixed seed and moves through the stream one draw at a time, peeking at two
        // draws and putting the state back, until the pair comes up. It returns with the state
        // just before the pair, so nothing else may draw between this call and the code under
        // test. A value outside 0 to 499 can never match and would loop forever.
        engine::Random::InitState(7);
        for (;;) {
            const auto s = engine::Random::state();
            const int a = engine::Random::Range(0, 500), b = engine::Random::Range(0, 500);
            engine::Random::SetState(s);
            if (a == r1 && b == r2) return;
            (void)engine::Random::Range(0, 500);
        }
    }
    // Breaks one gem-holding shard (its flight draws nothing, so the enemy draws come next).
    void BreakShard() {
        auto* shard = Make("Shard")->AddComponent<ShardOfGround>();
        // Damage 5 against health 1 breaks the shard in one call. A failed ASSERT_TRUE leaves only
        // this helper, and the calling test goes on.
        shard->Health = 1;
        shard->IndexGem = 0;
        ASSERT_TRUE(shard->TakeDamage(5));
    }
    // Counts the first gem kind only, which starts at 100.
    int GemsLeft() const { return InventoryController::Gems.Value()[0]; }

    testing_support::TempFolder content;
    // Declared before the factory and so destroyed after it, because the factory is given pointers
    // to these settings.
    std::vector<std::unique_ptr<ConfigEnemy>> configs;
    std::unique_ptr<FactoryEnemies> factory;
    Factories* factories = nullptr;
};

// In these rows a draw of 0 gives a Spider, 1 a Blue and 2 a Red, while 3, 7 and 499 give nothing.
// The two draws count separately and in order, so {2, 0} lists Red first and then Spider.
TEST_F(Enemies, BrokenGroundSpawnsByTheTwoDraws) {
    const struct {
        int r1, r2;
        std::vector<TypeEnemy> made;
    } cases[] = {{0, 7, {TypeEnemy::Spider}},
                 {1, 2, {TypeEnemy::Blue, TypeEnemy::Red}},
                 {3, 499, {}},
                 {2, 0, {TypeEnemy::Red, TypeEnemy::Spider}}};
    ABSettings::SetIsSpawnSmallEnemies(true);
    PlayerController* player = MakeCharacter({5, 0, 0});  // facing +x
    for (const auto& c : cases) {
        // Small enemies still listed from the row before would block this row's spawn. Clearing
        // the list does not remove them from the scene.
        factories->Enemies().clear();
        NextDraws(c.r1, c.r2);
        BreakShard();
        const auto& listed = factories->Enemies();
        ASSERT_EQ(listed.size(), c.made.size()) << c.r1 << "," << c.r2;
        for (size_t i = 0; i < listed.size(); ++i) {
            ASSERT_TRUE(listed[i]);
            EXPECT_EQ(listed[i]->Config()->TypeEnemy(), c.made[i]);
            EXPECT_TRUE(listed[i]->gameObject()->activeInHierarchy());
            const Vector3 at = listed[i]->transform()->position();
            EXPECT_NEAR(at.x, 3.0f, 1e-4f);  // two units behind the character
            // Spiders stand at the character's height, the other kinds 0.1 lower.
            EXPECT_NEAR(at.y, c.made[i] == TypeEnemy::Spider ? 0.0f : -0.1f, 1e-4f);
            // Turned to look at the character.
            EXPECT_GT(Vector3::Dot(listed[i]->transform()->forward(), (player->transform()->position() - at).normalized()), 0.99f);
        }
    }
}

TEST_F(Enemies, ListedSmallEnemyBlocksSpawnsAndADeathEmptiesTheList) {
    ABSettings::SetIsSpawnSmallEnemies(true);
    MakeCharacter({5, 0, 0});
    NextDraws(1, 2);
    BreakShard();
    ASSERT_EQ(factories->Enemies().size(), 2u);
    // Both pointers are taken now because the death below empties the list they come from.
    Enemy* first = factories->Enemies()[0].get();
    Enemy* second = factories->Enemies()[1].get();

    NextDraws(0, 0);  // would make two more
    BreakShard();
    EXPECT_EQ(factories->Enemies().size(), 2u);

    // The settings give 3 health, so the third call kills. One death clears the whole list,
    // including the second enemy, which is still alive.
    for (int i = 0; i < 3; ++i) first->TakeDamage();
    EXPECT_TRUE(first->IsDeath());
    EXPECT_TRUE(factories->Enemies().empty());
    EXPECT_FALSE(second->IsDeath());

    // The other still lives, yet ground spawns again.
    NextDraws(0, 9);
    BreakShard();
    EXPECT_EQ(factories->Enemies().size(), 1u);

    // An Ogre (listed or placed) never blocks.
    factories->Enemies().clear();
    ABSettings::SetIsSpawnBigEnemies(true);
    Enemy* ogre = PlaceEnemy(TypeEnemy::Ogre, {20, 0, 0});
    factories->Enemies().emplace_back(ogre);
    EXPECT_FALSE(factories->HasSmallEnemy());
    // Draw 0 makes one Spider and 9 makes nothing, so with the Ogre the list holds two.
    NextDraws(0, 9);
    BreakShard();
    EXPECT_EQ(factories->Enemies().size(), 2u);
}

TEST_F(Enemies, FlagsDecideWhatAppears) {
    MakeCharacter({5, 0, 0});
    // Small spawns off: no draw is taken from the stream.
    NextDraws(0, 0);
    // NextDraws leaves the stream just before the pair, so an equal state after the break proves
    // that not even one draw was taken.
    const auto before = engine::Random::state();
    BreakShard();
    EXPECT_TRUE(factories->Enemies().empty());
    EXPECT_TRUE(engine::Random::state() == before);

    // Big enemies off: a placed enemy goes when the scene starts; ground-spawned ones stay and fight.
    ABSettings::SetIsSpawnSmallEnemies(true);
    // This enemy is placed by hand and not listed, so the single entry expected below is the
    // Spider from draw 0.
    Enemy* placed = PlaceEnemy(TypeEnemy::Ogre, {20, 0, 0});
    NextDraws(0, 9);
    BreakShard();
    ASSERT_EQ(factories->Enemies().size(), 1u);
    Step(2);
    EXPECT_FALSE(placed->gameObject()->activeSelf());
    EXPECT_TRUE(factories->Enemies()[0]->gameObject()->activeSelf());

    // A kind with no settings is never made.
    factory->_configRed = nullptr;
    // Red has just lost its settings and the Ogre never had a slot; Spawn answers with null and a
    // log line.
    EXPECT_EQ(factory->Spawn(TypeEnemy::Red, {}), nullptr);
    EXPECT_EQ(factory->GetConfig(TypeEnemy::Ogre), nullptr);
    EXPECT_TRUE(log.Contains("no settings or template"));
}

TEST_F(Enemies, PickContactsKillOnTheThirdAndDeadEnemiesShrinkAway) {
    ABSettings::SetIsSpawnBigEnemies(true);
    MakeCharacter({10, 0, 0});
    Enemy* enemy = PlaceEnemy(TypeEnemy::Blue, {0, 0, 0});
    auto* pick = Make("EnemyPick");
    // Kept inactive while it is built, and switched on in the loop below once for each blow.
    pick->SetActive(false);
    pick->AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* sphere = pick->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 2;
    pick->AddComponent<EnemyDetector>();
    // A green skin flashes red on a hit and returns to green.
    engine::Material green;
    green.SetColor(engine::Color::green());
    auto* skinObject = Make("Skin");
    skinObject->transform()->SetParent(enemy->transform());
    auto* skin = skinObject->AddComponent<engine::SkinnedMeshRenderer>();
    skin->sharedMaterials = {&green};
    // The skin was attached after PlaceEnemy had switched the enemy on, so the enemy is switched
    // off and on again to start with the skin in place.
    enemy->gameObject()->SetActive(false);
    enemy->gameObject()->SetActive(true);
    Step(1);
    // Health goes from 3 to 0 in three contacts; the fourth row checks that a dead enemy does not
    // drop below 0.
    const int expectedHealth[] = {2, 1, 0, 0};
    for (int h : expectedHealth) {
        pick->SetActive(true);
        Step(2);
        // Switching the pick off ends the contact, so the next activation counts as a new blow.
        // Left on, it would stay one long contact.
        pick->SetActive(false);
        Step(1);
        EXPECT_EQ(enemy->health(), h);
        if (h == 2) {
            // Pure green has no red in it, so any red here comes from the flash. Half a second
            // later the colour must be back, and the shared material must be green as well, since
            // other renderers could be using it.
            EXPECT_GT(skin->materials()[0]->color().r, 0.1f);
            RunFor(0.5f);
            EXPECT_EQ(skin->materials()[0]->color(), engine::Color::green());
            EXPECT_EQ(green.color(), engine::Color::green());
        }
    }
    EXPECT_TRUE(enemy->IsDeath());
    // The handle turns false once the enemy is destroyed, which a raw pointer could not show. The
    // body must still exist after one more second and be gone after two.
    const engine::Ptr<Enemy> alive(enemy);
    RunFor(1.0f);
    ASSERT_TRUE(alive);
    RunFor(1.0f);
    EXPECT_FALSE(alive);
}

TEST_F(Enemies, ChasesThenAttacksEveryAttackSpeed) {
    ABSettings::SetIsSpawnBigEnemies(true);
    MakeCharacter({2.5f, 0, 0});
    Enemy* enemy = PlaceEnemy(TypeEnemy::Red, {0, 0, 0});  // facing the character
    auto* machine = enemy->GetComponent<EnemyStateMachine>();
    std::vector<float> hits;
    float reached = -1;
    int gems = GemsLeft();
    float t = 0;
    while (t < 3.0f) {
        Step(1);
        t += 1.0f / 60.0f;
        // Only the first frame in Attack is kept, as the start from which the first blow is timed.
        if (reached < 0 && machine->State() == EnemyState::Attack) reached = t;
        // The count is compared with the one from the frame before, so a blow is recorded once,
        // whatever number of gems it costs.
        if (GemsLeft() < gems) hits.push_back(t);
        gems = GemsLeft();
    }
    EXPECT_EQ(machine->State(), EnemyState::Attack);
    EXPECT_GT(enemy->transform()->position().x, 1.0f);  // walked up to the character
    // The first blow comes half a second after Attack begins, so four blows take 2 seconds, and
    // the walk may use only about one of the three.
    ASSERT_GE(hits.size(), 4u);
    // The wait comes before the blow, not after it. The tolerance of 0.05 is three frames at 60
    // per second.
    EXPECT_NEAR(hits[0] - reached, 0.5f, 0.05f);
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - hits[i - 1], 0.5f, 0.05f);
}

TEST_F(Enemies, StandsIdleOutOfTheHeightBandOrWhileTheCharacterRidesALift) {
    ABSettings::SetIsSpawnBigEnemies(true);
    const struct {
        float enemyY;
        bool inLift;
        // The character stands at height 0 and close enough to be hit, so only the height or the
        // lift can hold the enemy back: 1 below is out of the band, 0.5 below is still inside it.
        EnemyState expected;
    } cases[] = {{-1.0f, false, EnemyState::Idle}, {0.0f, true, EnemyState::Idle}, {-0.5f, false, EnemyState::Attack}};
    for (const auto& c : cases) {
        PlayerController* player = MakeCharacter({0.7f, 0, 0});
        Enemy* enemy = PlaceEnemy(TypeEnemy::Red, {0, c.enemyY, 0});
        player->InLift = c.inLift;
        // Refilled for each row, since the check below compares with a full 100.
        InventoryController::Gems.SetValue({100, 100});
        RunFor(2.0f);
        EXPECT_EQ(enemy->GetComponent<EnemyStateMachine>()->State(), c.expected) << c.enemyY;
        EXPECT_EQ(GemsLeft() < 100, c.expected == EnemyState::Attack) << c.enemyY;
        // Both go at once, so the next row's enemy cannot find the character of this one.
        engine::Object::DestroyImmediate(player->gameObject());
        engine::Object::DestroyImmediate(enemy->gameObject());
    }
}

TEST_F(Enemies, ADeadEnemyLandsNoPendingBlow) {
    ABSettings::SetIsSpawnBigEnemies(true);
    MakeCharacter({0.7f, 0, 0});
    Enemy* enemy = PlaceEnemy(TypeEnemy::Red, {0, 0, 0});
    // The enemy reads this through its shared settings. The longer wait leaves time to kill it in
    // Attack: three frames and half a second have passed when it dies, well short of the 1 second.
    configs[2]->_attackSpeed = 1.0f;
    Step(3);
    ASSERT_EQ(enemy->GetComponent<EnemyStateMachine>()->State(), EnemyState::Attack);
    RunFor(0.5f);  // the attack wait is under way
    for (int i = 0; i < 3; ++i) enemy->TakeDamage();
    // Runs past the moment at which the blow would have landed.
    RunFor(1.0f);
    EXPECT_EQ(GemsLeft(), 100);
    EXPECT_EQ(enemy->GetComponent<EnemyStateMachine>()->State(), EnemyState::Death);
    EXPECT_FALSE(enemy->GetComponent<engine::SphereCollider>()->enabled());
}

TEST_F(Enemies, TouchingTheCharacterHaltsTheWalk) {
    PlayerController* player = MakeCharacter({3, 0, 0});
    ABSettings::SetIsSpawnBigEnemies(true);
    Enemy* enemy = PlaceEnemy(TypeEnemy::Red, {0, 0, 0});
    // With the state machine off, nothing but the contact itself can change the mover's flags or
    // walk the enemy.
    enemy->GetComponent<EnemyStateMachine>()->SetEnabled(false);
    auto* mover = enemy->EnemyMover();
    EXPECT_TRUE(mover->IsMove);
    // The character's box now spans -0.1 to 0.5 in x and overlaps the enemy's sphere of radius 0.4
    // around 0.
    player->transform()->SetPosition({0.2f, 0, 0});
    Step(2);
    EXPECT_TRUE(mover->InPlayer);
    EXPECT_FALSE(mover->IsMove);
    const Vector3 at = enemy->transform()->position();
    // With IsMove off, even a direct call must leave the position exactly as it was.
    mover->Move(2);
    EXPECT_EQ(enemy->transform()->position(), at);
    player->transform()->SetPosition({30, 0, 0});
    Step(2);
    EXPECT_FALSE(mover->InPlayer);
    EXPECT_TRUE(mover->IsMove);
    EXPECT_TRUE(mover->IsRotate);
}

TEST_F(Enemies, CharacterSwingsOnlyWhileStandingAndTheTriggerFollowsTheSwing) {
    PlayerController* player = MakeCharacter({0, 0, 0});
    auto* pickObject = Make("EnemyPick");
    pickObject->AddComponent<engine::SphereCollider>()->isTrigger = true;
    auto* detector = pickObject->AddComponent<EnemyDetector>();
    // Switched off so that pick and ground are set before the attacker starts; it turns the pick
    // off when it does.
    player->gameObject()->SetActive(false);
    auto* attacker = player->gameObject()->AddComponent<AttackerEnemy>();
    attacker->pick = detector;
    // A mask with one bit per layer, so layer 9 is the value 512.
    attacker->ground = 1 << kEnemyLayer;
    player->gameObject()->SetActive(true);
    EXPECT_FALSE(pickObject->activeSelf());  // off from the start

    ABSettings::SetIsSpawnBigEnemies(true);
    Enemy* enemy = PlaceEnemy(TypeEnemy::Red, {0.6f, 0, 0}, -90);
    enemy->GetComponent<EnemyStateMachine>()->SetEnabled(false);
    // The enemy is already within reach and its state machine is off, so running is the only thing
    // that keeps IsMine false here.
    player->Movement()->IsMove = true;  // running
    Step(2);
    EXPECT_FALSE(attacker->IsMine());
    attacker->PickOn();
    EXPECT_FALSE(pickObject->activeSelf());

    player->Movement()->IsMove = false;
    Step(1);
    EXPECT_TRUE(attacker->IsMine());
    attacker->PickOn();
    EXPECT_TRUE(pickObject->activeSelf());

    // Losing the target must switch the pick off by itself, as nothing here calls for the swing to
    // end.
    engine::Object::DestroyImmediate(enemy->gameObject());
    Step(2);
    EXPECT_FALSE(attacker->IsMine());
    EXPECT_FALSE(pickObject->activeSelf());
}

TEST_F(Enemies, SettingsFilesWireTheFactory) {
    std::ofstream(content / "settings/enemy_red.json") << R"({"type": "ConfigEnemy", "fields": {
        "_prefabEnemy": {"prefab": "prefabs/enemy_2.json"}, "_typeEnemy": 2, "_moveSpeed": 1.5,
        "_attackSpeed": 0.8, "_health": 4}})";
    // The factory file names the enemy file, and that one names a template written by SetUp, so
    // one Load has to follow the whole chain. Only the Red slot is filled, so a Spider must come
    // back as null.
    std::ofstream(content / "settings/factory_enemies.json") << R"({"type": "FactoryEnemies", "fields": {
        "_configRed": {"asset": "settings/enemy_red.json"}}})";
    std::string error;
    // The cast gives null for an asset of another type as well as for a failed load, and the error
    // text tells them apart.
    auto* loaded = dynamic_cast<FactoryEnemies*>(engine::AssetDatabase::Load("settings/factory_enemies.json", error));
    ASSERT_NE(loaded, nullptr) << error;
    const ConfigEnemy* red = loaded->GetConfig(TypeEnemy::Red);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->TypeEnemy(), TypeEnemy::Red);
    EXPECT_EQ(red->Health(), 4);
    EXPECT_EQ(loaded->GetConfig(TypeEnemy::Spider), nullptr);
    Enemy* made = loaded->Spawn(TypeEnemy::Red, {1, 2, 3});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(made->gameObject()->layer(), kEnemyLayer);
}

}  // namespace game_test
