/*
 * Checks a static object pool that keeps pushed objects for later pulls instead of destroying
 * them. Clones of a loaded template are filed under the template's instance id, while objects made
 * in the scene are filed by their component type. Tests push and pull through both routes and
 * compare the returned pointers, the pool's public maps, its count and its log messages. The steps
 * of the world matter for delayed pushes and for destroys, which take effect later than the call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/AssetDatabase.h"
#include "modules/ObjectPool.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace modules_test {

using Utilities::ObjectPool;

struct ObjectPoolTestItem : engine::Behaviour {};
ISLE_TYPE(ObjectPoolTestItem) { type.Base<engine::Behaviour>(); }
// The long name is there for the test that derives an object's name from its type.
struct ObjectPoolTestParticlesContainer : engine::Behaviour {};
ISLE_TYPE(ObjectPoolTestParticlesContainer) { type.Base<engine::Behaviour>(); }

class ObjectPoolTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::AssetDatabase::SetContentRoot(content.path());
        std::filesystem::create_directories(content.path() / "prefabs");
        // The template is loaded from a real file in a temporary folder, because the pool treats a
        // loaded prefab differently from an object of the scene.
        std::ofstream(content.path() / "prefabs/item.json")
            << R"({"objects": [{"id": 1, "name": "Item", "components": [{"type": "ObjectPoolTestItem"}]}]})";
        std::string error;
        auto* root = engine::AssetDatabase::LoadPrefab("prefabs/item.json", error);
        ASSERT_NE(root, nullptr) << error;
        asset = root->GetComponent<ObjectPoolTestItem>();
        // The id of the template's root object is the key under which the pool's maps hold its
        // clones.
        key = root->GetInstanceID();
    }
    // Made directly in the world and not from a template, so the pool has no key for it and files
    // it by type.
    ObjectPoolTestItem* SceneItem(const std::string& name) {
        return Make(name)->AddComponent<ObjectPoolTestItem>();
    }

    testing_support::TempFolder content;
    ObjectPoolTestItem* asset = nullptr;
    int key = 0;
};

TEST_F(ObjectPoolTest, ClonesOfATemplateComeBackUnderIt) {
    ObjectPool::IsLoggingEnabled = true;
    const auto items = ObjectPool::PullOrCreate(asset, 3);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(log.Count("Object Pool: Object Created. Object Name = Item(Clone)"), 3);
    EXPECT_EQ(ObjectPool::pulledObjects[key].size(), 3u);
    for (auto* item : items) EXPECT_NE(item, asset);

    ObjectPool::Push(items);
    EXPECT_EQ(ObjectPool::currentObjectsCount, 3);
    EXPECT_TRUE(ObjectPool::pulledObjects[key].empty());
    EXPECT_EQ(ObjectPool::pushedObjectsStack[key].size(), 3u);
    // An object in the pool is switched off and hidden in the hierarchy; the pull below undoes
    // both.
    EXPECT_FALSE(items[2]->gameObject()->activeSelf());
    EXPECT_EQ(items[2]->gameObject()->hideFlags(), engine::HideFlags::HideInHierarchy);

    auto* again = ObjectPool::PullOrCreate(asset);
    // Last in, first out: items[2] was pushed last, so it is handed out first.
    EXPECT_EQ(again, items[2]);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_EQ(again->gameObject()->hideFlags(), engine::HideFlags::None);
    // The count covers what lies in the pool, not what has been handed out: 3 - 1 = 2.
    EXPECT_EQ(ObjectPool::currentObjectsCount, 2);
    EXPECT_EQ(ObjectPool::pulledObjects[key].size(), 1u);
    EXPECT_TRUE(log.Contains("Object Pool: Object Pulled. Object Name = Item(Clone)"));

    // Pulling the rest empties the template's pool and its keys.
    ObjectPool::PullOrCreate(asset, 2);
    // The keys themselves are gone, not just their contents, so templates no longer pooled leave
    // no empty entries.
    EXPECT_FALSE(ObjectPool::pushedObjects.count(key));
    EXPECT_FALSE(ObjectPool::pushedObjectsStack.count(key));
    EXPECT_EQ(ObjectPool::currentObjectsCount, 0);
}

TEST_F(ObjectPoolTest, SceneObjectsArePooledByType) {
    auto* original = SceneItem("Original");
    auto* clone = ObjectPool::PullOrCreate(original);
    ASSERT_NE(clone, nullptr);
    // The original belongs to the scene, so its clone is not recorded as pulled from a template.
    EXPECT_TRUE(ObjectPool::pulledObjects.empty());
    ObjectPool::Push(clone);
    // The second push of the same object is logged and ignored; storing it twice would let two
    // callers receive one object.
    ObjectPool::Push(clone);
    EXPECT_EQ(log.Count("Object Pool: Object you try to push is already in pool. Object Name = Original(Clone), ID = "), 1);
    EXPECT_EQ(ObjectPool::pushedObjectsType[typeid(ObjectPoolTestItem)].size(), 1u);
    EXPECT_EQ(ObjectPool::currentObjectsCount, 1);

    // The pool by type serves a template's pull too.
    EXPECT_EQ(ObjectPool::PullOrCreate(asset), clone);
    EXPECT_TRUE(ObjectPool::pushedObjectsType.empty());
    EXPECT_EQ(ObjectPool::currentObjectsCount, 0);
    // Though it came out of the pool by type, the object now counts as pulled from the template.
    EXPECT_EQ(ObjectPool::pulledObjects[key].size(), 1u);
}

TEST_F(ObjectPoolTest, PullByNameCreatesOrRenames) {
    auto* made = ObjectPool::PullOrCreate<ObjectPoolTestParticlesContainer>();
    ASSERT_NE(made, nullptr);
    // Without a given name, the type name is used, split into words at its capitals.
    EXPECT_EQ(made->gameObject()->name(), "Object Pool Test Particles Container");
    ObjectPool::Push(made);
    auto* renamed = ObjectPool::PullOrCreate<ObjectPoolTestParticlesContainer>("Sparks");
    // The pooled object is used again under the new name, so no second one is created.
    EXPECT_EQ(renamed, made);
    EXPECT_EQ(renamed->gameObject()->name(), "Sparks");
    EXPECT_TRUE(renamed->gameObject()->activeSelf());
    EXPECT_EQ(ObjectPool::currentObjectsCount, 0);
    EXPECT_EQ(ObjectPool::PullOrCreate<ObjectPoolTestParticlesContainer>(2).size(), 2u);
    EXPECT_TRUE(ObjectPool::PullOrCreate<ObjectPoolTestParticlesContainer>(0).empty());
    EXPECT_TRUE(log.Contains("Object Pool: Objects create amount <= 0"));
}

TEST_F(ObjectPoolTest, TrimRemovesEachTemplatesOldestShare) {
    std::vector<ObjectPoolTestItem*> a, b;
    for (int i = 0; i < 2000; ++i) a.push_back(SceneItem("A"));
    for (int i = 0; i < 500; ++i) b.push_back(SceneItem("B"));
    // Files the items under the made-up keys 1 and 2, which gives two templates of known size
    // without loading any.
    for (auto* item : a) ObjectPool::PushUnsafe(item, 1);
    for (auto* item : b) ObjectPool::PushUnsafe(item, 2);
    ASSERT_EQ(ObjectPool::currentObjectsCount, 2500);
    // A fifth of the 2500 objects goes, shared in proportion: 400 of 2000 and 100 of 500. The
    // oldest go first, so indices 399 and 99 are the last to be removed, and 400 and 100 the first
    // to stay.
    engine::Ptr<ObjectPoolTestItem> oldestA(a[399]), keptA(a[400]), oldestB(b[99]), keptB(b[100]);

    ObjectPool::Push(SceneItem("Extra"));
    EXPECT_TRUE(log.Contains("Object Pool: Pool is full. Destroying Old Objects. Removed objects count = 500"));
    // The trim comes before the new object is stored: 2500 - 500 + 1 = 2001.
    EXPECT_EQ(ObjectPool::currentObjectsCount, 2001);
    EXPECT_EQ(ObjectPool::pushedObjectsStack[1].size(), 1600u);
    EXPECT_EQ(ObjectPool::pushedObjects[1].size(), 1600u);
    EXPECT_EQ(ObjectPool::pushedObjectsStack[2].size(), 400u);
    EXPECT_EQ(ObjectPool::pushedObjectsStack[1].front().second.get(), keptA->gameObject());
    // The trimmed objects have already left the maps, but their destruction is completed by this
    // step.
    Step(1, 0.02f);
    EXPECT_FALSE(oldestA);
    EXPECT_FALSE(oldestB);
    EXPECT_TRUE(keptA);
    EXPECT_TRUE(keptB);
}

TEST_F(ObjectPoolTest, ThePoolByTypeIsNeverTrimmed) {
    for (int i = 0; i < 2500; ++i) ObjectPool::Push(SceneItem("T"));
    ObjectPool::Push(SceneItem("T"));
    ObjectPool::Push(SceneItem("T"));
    // The first 2500 pushes fill the pool. Each of the two after that finds it full and tries to
    // trim, but with no template's objects to take it removes 0, and the count grows to 2502.
    EXPECT_EQ(log.Count("Object Pool: Pool is full. Destroying Old Objects. Removed objects count = 0"), 2);
    EXPECT_EQ(ObjectPool::currentObjectsCount, 2502);
}

TEST_F(ObjectPoolTest, DelayedPushes) {
    auto* now = SceneItem("Now");
    auto* later = SceneItem("Later");
    auto* nextFrame = SceneItem("NextFrame");
    auto* gone = SceneItem("Gone");
    // A delay of 0 pushes within the call, as the check before any step shows.
    ObjectPool::PushDelayed(now, 0);
    EXPECT_FALSE(now->gameObject()->activeSelf());
    ObjectPool::PushDelayed(later, 0.1f);
    ObjectPool::PushOnNextFrame(nextFrame);
    ObjectPool::PushDelayed(gone, 0.05f);
    // Destroyed before its delay is over, so the delayed push meets a dead object: it logs that
    // once and adds nothing to the count.
    engine::Object::Destroy(gone->gameObject());
    EXPECT_TRUE(nextFrame->gameObject()->activeSelf());
    Step(1, 0.02f);
    EXPECT_FALSE(nextFrame->gameObject()->activeSelf());
    EXPECT_TRUE(later->gameObject()->activeSelf());
    // Seven steps of 0.02 s make 0.14 s, past the 0.1 s delay.
    Step(6, 0.02f);
    EXPECT_FALSE(later->gameObject()->activeSelf());
    EXPECT_EQ(ObjectPool::currentObjectsCount, 3);
    EXPECT_EQ(log.Count("Object Pool: Object you try to push is null."), 1);
}

TEST_F(ObjectPoolTest, BadArgumentsChangeNothing) {
    ObjectPool::Push(static_cast<ObjectPoolTestItem*>(nullptr));
    // The template itself must stay out of the pool: it is the source of the clones, not one of
    // them.
    ObjectPool::Push(asset);
    EXPECT_TRUE(log.Contains("Object Pool: Object you try to push is a prefab. (Item)"));
    EXPECT_TRUE(ObjectPool::PullOrCreate(static_cast<ObjectPoolTestItem*>(nullptr), 2).empty());
    EXPECT_TRUE(log.Contains("Object Pool: Object you try to instantiate is null."));
    log.Clear();
    EXPECT_TRUE(ObjectPool::PullOrCreate(asset, 0).empty());
    // An amount of 0 for a template returns an empty list without a message, unlike the same
    // request by type alone.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(ObjectPool::currentObjectsCount, 0);
    EXPECT_TRUE(ObjectPool::pushedObjectsType.empty());
}

TEST_F(ObjectPoolTest, RemoveAllObjectsOfATemplate) {
    auto items = ObjectPool::PullOrCreate(asset, 2);
    ObjectPool::Push(items);
    auto* other = SceneItem("Other");
    ObjectPool::Push(other);
    engine::Ptr<ObjectPoolTestItem> first(items[0]);
    ObjectPool::RemoveAllObjects(asset);
    // The object pooled by type is left, since the removal covers just the entries under this
    // template's key.
    EXPECT_EQ(ObjectPool::currentObjectsCount, 1);
    EXPECT_FALSE(ObjectPool::pushedObjectsStack.count(key));
    Step(1, 0.02f);
    EXPECT_FALSE(first);
}

TEST_F(ObjectPoolTest, DestroyedEntriesAreSkipped) {
    auto items = ObjectPool::PullOrCreate(asset, 2);
    ObjectPool::Push(items);
    // This item is on top of the stack, so the next pull meets it first and has to go on to
    // items[0].
    engine::Object::DestroyImmediate(items[1]->gameObject());
    EXPECT_EQ(ObjectPool::PullOrCreate(asset), items[0]);
    // The dead entry is taken off the count as well: both are gone after a single pull.
    EXPECT_EQ(ObjectPool::currentObjectsCount, 0);
}

}  // namespace modules_test
