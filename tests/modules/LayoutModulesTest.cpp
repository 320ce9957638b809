// Object grid, spawner, children swapper, materials provider, shared position and animation phase.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/MeshRenderer.h"
#include "modules/ChildrenSwapper.h"
#include "modules/MaterialsProvider.h"
#include "modules/ObjectsGrid.h"
#include "modules/ObjectsSpawner.h"
#include "modules/RepeatPosition.h"
#include "support/WorldFixture.h"

namespace modules_test {

using namespace Addons::Modules;
using engine::Vector3;

// Shares a bare template object and a grid builder among the tests; tests that need no grid build
// their own objects.
class LayoutModulesTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        cell = Make("Cell");  // a bare template: copies stay active and countable
    }
    // The object is inactive while the component is added, so the settings are in place before
    // activation builds the grid. Extra children are parented before that too, because the grid
    // decides at activation whether to adopt them.
    ObjectsGrid::ObjectsGrid* Grid(int extraChildren = 0) {
        auto* go = Make("Grid");
        for (int i = 0; i < extraChildren; ++i) Make("Child")->transform()->SetParent(go->transform(), false);
        go->SetActive(false);
        auto* grid = go->AddComponent<ObjectsGrid::ObjectsGrid>();
        grid->settings = &gridSettings;
        go->SetActive(true);
        return grid;
    }
    // Counts by exact name across the whole world, so copies are found as "Cell(Clone)" and the
    // template "Cell" itself is left out.
    int CountNamed(const std::string& name) const {
        int n = 0;
        for (auto* go : world->FindObjectsOfType<engine::Transform>())
            if (go->gameObject()->name() == name) ++n;
        return n;
    }
    engine::GameObject* cell = nullptr;
    ObjectsGrid::ObjectsGridSettings gridSettings;
};

TEST_F(LayoutModulesTest, GridCellsAreCentredOnTheOffset) {
    gridSettings.columnsCount = 3;
    gridSettings.rowsCount = 2;
    gridSettings.offsetX = 2;
    gridSettings.secondAxisOffset = 1;
    gridSettings.secondAxisOfOffset = {0, 0, 1};
    gridSettings.gridOffset = {10, 0, 0};
    gridSettings.prefabToInstantiate = cell->transform();
    auto* grid = Grid();
    // Sets fold equal coordinates together: six cells leave three different x values and two
    // different z values.
    std::set<float> xs, zs;
    for (engine::Transform* t : grid->GetEnumerator()) {
        ASSERT_TRUE(t);
        xs.insert(t->position().x);
        zs.insert(t->position().z);
    }
    // Three columns 2 apart lie at -2, 0 and 2 around the centre, and the grid offset of 10 moves
    // them to 8, 10 and 12. Two rows 1 apart lie at -0.5 and 0.5.
    EXPECT_EQ(xs, (std::set<float>{8, 10, 12}));
    EXPECT_EQ(zs, (std::set<float>{-0.5f, 0.5f}));
    // Rebuilding with the same size keeps the cells and fills only empty ones.
    engine::Transform* kept = grid->gridOfObjects[1][0].get();
    // The first index is the column and the second the row. Destroying at once leaves an empty
    // slot for the rebuild to fill.
    engine::Object::DestroyImmediate(grid->gridOfObjects[2][1]->gameObject());
    grid->ReinstantiateGrid();
    EXPECT_EQ(grid->gridOfObjects[1][0].get(), kept);
    EXPECT_TRUE(grid->gridOfObjects[2][1]);
    // 3 x 2 cells: the refilled slot makes up for the destroyed child, and the kept cells were not
    // doubled.
    EXPECT_EQ(grid->transform()->childCount(), 6);
}

TEST_F(LayoutModulesTest, GridAdoptsExactlyFittingChildrenOnly) {
    gridSettings.columnsCount = 2;
    gridSettings.rowsCount = 2;
    gridSettings.prefabToInstantiate = cell->transform();
    auto* adopted = Grid(4);
    // Children are adopted row by row, at row * columns + column: cell [1][0] takes child 1 and
    // cell [0][1] takes child 2.
    EXPECT_EQ(adopted->gridOfObjects[1][0].get(), adopted->transform()->GetChild(1));
    EXPECT_EQ(adopted->gridOfObjects[0][1].get(), adopted->transform()->GetChild(2));
    auto* built = Grid(5);
    // Five children do not fit four cells, so four new cells are added to them: 5 + 4 = 9.
    EXPECT_EQ(built->transform()->childCount(), 9) << "a fresh grid, the children kept";
}

TEST_F(LayoutModulesTest, KeyURebuildsAGridOfANewSize) {
    gridSettings.columnsCount = 1;
    gridSettings.rowsCount = 1;
    gridSettings.updatePrefabOnKeyboardKeyU = true;
    gridSettings.prefabToInstantiate = cell->transform();
    auto* grid = Grid();
    // Changed after the grid was built with one cell; the new size takes effect when the key is
    // handled.
    gridSettings.columnsCount = 2;
    engine::InputSystem::Get().Queue(engine::InputEvent::KeyDown(engine::KeyCode::U));
    Step(2);
    EXPECT_EQ(grid->GetEnumerator().size(), 2u);
    // Two children and not three: the cell of the old grid is not left behind beside the new ones.
    EXPECT_EQ(grid->transform()->childCount(), 2);
}

class SpawnerTest : public LayoutModulesTest {
protected:
    // The shared count holds the copies still to spawn, and its initial value serves as the total
    // for the completion percentage, so both start equal. Two keys of the same value make the
    // curve flat, which gives the same interval from the first copy to the last.
    ObjectsSpawner::ObjectsSpawner* Spawner(int total, float interval) {
        count.valueToInitOnSceneLoad = total;
        count.value = total;
        settings.prefabToSpawn = cell;
        settings.autoStartSpawn = true;
        settings.amountToSpawnSOReadWrite = &count;
        settings.spawnIntervalsCurve = engine::AnimationCurve{engine::Keyframe(0, interval), engine::Keyframe(1, interval)};
        auto* s = Make("Spawner")->AddComponent<ObjectsSpawner::ObjectsSpawner>();
        s->settings = &settings;
        return s;
    }
    ScriptableVariables::ScriptableInt count;
    ObjectsSpawner::ObjectsSpawnerSettings settings;
};

TEST_F(SpawnerTest, ShortIntervalsAreCaughtUpWithinAFrame) {
    Spawner(10, 0.005f);
    std::vector<int> perFrame;
    for (int i = 0; i < 5; ++i) {
        const int before = CountNamed("Cell(Clone)");
        Step();
        perFrame.push_back(CountNamed("Cell(Clone)") - before);
    }
    // Started with the scene, after a wait of no time: the first copies come in the next frame.
    EXPECT_EQ(perFrame, (std::vector<int>{0, 3, 3, 3, 1}));
    // The count runs down from 10 to 0 as copies are made, which is what brings the completion to
    // 1.
    EXPECT_EQ(count.Value(), 0);
    EXPECT_FLOAT_EQ(settings.SpawnCompletionPercent(), 1);
    // An interval of 0 yields one copy instead of a division by zero, and an interval longer than
    // the frame, 0.02 against 0.016, still yields one.
    EXPECT_EQ(ObjectsSpawner::ObjectsSpawner::AmountForNow(0, 0.016f), 1);
    EXPECT_EQ(ObjectsSpawner::ObjectsSpawner::AmountForNow(0.02f, 0.016f), 1);
}

TEST_F(SpawnerTest, CountLoweredElsewhereStopsTheSpawner) {
    Spawner(10, 0.1f);
    Step(2);
    // One copy exists by now. Lowering the shared count from outside must end the spawning,
    // although the steps that follow leave time for more copies.
    count.SetValue(0);
    Step(30);
    EXPECT_EQ(CountNamed("Cell(Clone)"), 1);
}

// A negative interval from the curve spawns as if it were 0, and a total of 0 divides by nothing.
TEST_F(SpawnerTest, NegativeIntervalsAndAnEmptyTotalStillEnd) {
    Spawner(4, -1.0f);
    Step(10);
    EXPECT_EQ(CountNamed("Cell(Clone)"), 4);
    // With a total of 0 and 3 still to spawn, the percentage must come out as 0 and not as an
    // infinite or undefined number.
    count.valueToInitOnSceneLoad = 0;
    count.value = 3;
    EXPECT_EQ(settings.SpawnCompletionPercent(), 0);
}

TEST_F(LayoutModulesTest, SwapperReplacesChildrenOfTheLayersAFrameLater) {
    ChildrenSwapper::ChildrenSwapperSettings settings;
    settings.layerMaskToSwap = 1 << 9;
    settings.prefabToInstantiateInstead = cell;
    auto* go = Make("Swapper");
    for (int i = 0; i < 3; ++i) {
        auto* child = Make("Old");
        // The children get layers 9, 0 and 9, so the mask picks the first and the last and passes
        // over the middle one.
        child->SetLayer(i == 1 ? 0 : 9);
        child->transform()->SetParent(go->transform(), false);
        child->transform()->SetLocalPosition({static_cast<float>(i), 0, 0});
    }
    go->AddComponent<ObjectsSwapper::ChildrenSwapper>()->settings = &settings;
    // The first step just switches the matching children off; their replacements appear in the
    // second.
    Step();
    EXPECT_EQ(CountNamed("Cell(Clone)"), 0);
    EXPECT_FALSE(go->transform()->GetChild(0)->gameObject()->activeSelf());
    Step();
    EXPECT_EQ(CountNamed("Cell(Clone)"), 2);
    // The old children still hold places 0 to 2, so the copies follow at 3 and 4. They take over
    // the positions of the children they replace, x = 0 and x = 2.
    EXPECT_EQ(go->transform()->GetChild(3)->position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(go->transform()->GetChild(4)->position(), (Vector3{2, 0, 0}));
}

TEST_F(LayoutModulesTest, MaterialsAreHandedOutInTurn) {
    auto a = std::make_unique<engine::Material>(), b = std::make_unique<engine::Material>();
    MaterialsProvider::MaterialsProvider provider;
    provider.materials = {a.get(), b.get()};
    std::vector<engine::Material*> got;
    for (int i = 0; i < 3; ++i) {
        auto* go = Make("Thing");
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        // Switched off while the component is added, so the provider is set before the awake call
        // that asks it for a material.
        go->SetActive(false);
        go->AddComponent<MaterialsProvider::AssignNextMaterialOnAwake>()->materialsProvider = &provider;
        go->SetActive(true);
        got.push_back(renderer->sharedMaterial());
    }
    EXPECT_EQ(got, (std::vector<engine::Material*>{a.get(), b.get(), a.get()}));
    // With two materials the valid indices are 0 and 1, so 2 lies just past the end.
    provider.lastUsedMaterialIndex = 2;
    EXPECT_EQ(provider.GetCurrentMaterial(), a.get()) << "past the last one: the turn starts over";
    provider.IncrementCurrentMaterial();
    // Incrementing from 2 goes back to the start; a plain remainder, (2 + 1) % 2, would have given
    // 1.
    EXPECT_EQ(provider.lastUsedMaterialIndex, 0);

    MaterialsProvider::MaterialsProvider empty;
    // An empty provider returns null and logs it, without indexing into the empty list.
    EXPECT_EQ(empty.GetNextMaterial(), nullptr);
    EXPECT_EQ(empty.GetCurrentMaterial(), nullptr);
    EXPECT_TRUE(log.Contains("has no materials"));
}

TEST_F(LayoutModulesTest, RepeatPositionFollowsTheSharedValue) {
    ScriptableVariables::ScriptableVector3 shared;
    shared.value = {1, 2, 3};
    auto* go = Make("Follower");
    go->AddComponent<RepeatPosition::RepeatPosition>()->positionToRepeatSORead = &shared;
    Step();
    EXPECT_EQ(go->transform()->position(), (Vector3{1, 2, 3}));
}

}  // namespace modules_test
