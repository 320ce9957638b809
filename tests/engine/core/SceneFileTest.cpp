/*
 * Checks how JSON scene and prefab documents turn into live objects, and how live objects and
 * templates are copied. The test types register their fields and methods by name, the fixture
 * writes asset files into a temporary content folder, and each test then loads or copies something
 * and reads the resulting components. Most checks follow references: by id inside a document, by
 * path into a prefab instance, to assets, and between the parts of a copied object. The content
 * root has to be set before any asset path is used, because those paths are relative to it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Transform.h"
#include "engine/reflect/DesignerEvent.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SettingsAsset.h"
#include "support/WorldFixture.h"

namespace scene_file_test {

using engine::GameObject;
using engine::Ptr;

class TuningAsset : public engine::SettingsAsset {
public:
    // Differs from the 2.5 in the asset file, so a test can see that the file was really read.
    float speed = 1;
    std::vector<int> costs;
};

// Has a field for each kind of value the tests load: plain values, object and component
// references, a list of references, an asset, a prefab and designer calls. `fired` and
// `lastArgument` are not registered, so they change only through Fire and SetCount.
class Widget : public engine::Behaviour {
public:
    int count = 0;
    float speed = 0;
    std::string label;
    engine::Vector3 offset;
    Ptr<GameObject> target;
    Ptr<Widget> partner;
    std::vector<Ptr<engine::Transform>> points;
    Ptr<TuningAsset> tuning;
    Ptr<GameObject> spawnTemplate;
    engine::DesignerEvent<> onFire;
    int fired = 0;
    int lastArgument = 0;
    void Fire() { ++fired; }
    void SetCount(int n) { lastArgument = n; }
};

ISLE_TYPE(TuningAsset) {
    type.Base<engine::SettingsAsset>().Field("speed", &TuningAsset::speed).Field("costs", &TuningAsset::costs);
}
// These strings are the keys that documents use under "fields" and the method names in "onFire"
// entries. A field left out here is refused on load with "no such field".
ISLE_TYPE(Widget) {
    type.Base<engine::Behaviour>()
        .Field("count", &Widget::count)
        .Field("speed", &Widget::speed)
        .Field("label", &Widget::label)
        .Field("offset", &Widget::offset)
        .Field("target", &Widget::target)
        .Field("partner", &Widget::partner)
        .Field("points", &Widget::points)
        .Field("tuning", &Widget::tuning)
        .Field("spawnTemplate", &Widget::spawnTemplate)
        .Field("onFire", &Widget::onFire)
        .Method("Fire", &Widget::Fire)
        .Method("SetCount", &Widget::SetCount);
}

class SceneFiles : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Must come before any load: "settings/..." and "prefabs/..." are looked up below this
        // folder.
        engine::AssetDatabase::SetContentRoot(content.path());
        Write("settings/tuning.json", R"({"type": "TuningAsset", "fields": {"speed": 2.5, "costs": [10, 20]}})");
        // Ids belong to their own document: 1 is the pump here, while a scene that uses this
        // prefab can have its own id 1. The reference to 2 must lead to the Pool of the same
        // instance.
        Write("prefabs/pump.json", R"({"objects": [
            {"id": 1, "name": "Pump", "components": [{"type": "Widget", "fields": {"count": 3, "label": "pump",
                "target": {"ref": 2}}}]},
            {"id": 2, "name": "Pool", "parent": 1, "position": [0, 1, 0],
             "components": [{"type": "Widget", "fields": {"label": "pool"}}]}
        ]})");
    }
    void Write(const std::string& path, const std::string& text) {
        // A file stream does not create missing folders, so they are made first.
        std::filesystem::create_directories((content.path() / path).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything reads it.
        std::ofstream(content.path() / path) << text;
    }
    // Returns null and fills `error` when the document is refused. Single mode replaces the scene
    // loaded before.
    engine::Scene* Load(const std::string& text, std::string& error) {
        return engine::SceneManager::LoadSceneFromDocument(engine::Json::parse(text), "test", 1,
                                                           engine::LoadSceneMode::Single, error);
    }
    testing_support::TempFolder content;
};

TEST_F(SceneFiles, ObjectsFieldsReferencesAssetsAndTemplatesLoad) {
    std::string error;
    // Root refers to objects 2 and 3, which come later in the list, and to its own component by id
    // 10. References therefore cannot be settled while the objects are still being made one by
    // one.
    ASSERT_TRUE(Load(R"({"objects": [
        {"id": 1, "name": "Root", "tag": "Player", "layer": 8, "position": [1, 2, 3], "rotation": [0, 90, 0],
         "components": [{"type": "Widget", "id": 10, "fields": {
            "count": 7, "speed": 1.5, "label": "root", "offset": {"x": 1, "z": 2},
            "target": {"ref": 2}, "partner": {"ref": 2}, "points": [{"ref": 2}, {"ref": 3}],
            "tuning": {"asset": "settings/tuning.json"}, "spawnTemplate": {"prefab": "prefabs/pump.json"},
            "onFire": [{"target": {"ref": 10}, "method": "Fire"}, {"target": {"ref": 1}, "method": "SetCount",
                        "argument": 42}]}}]},
        {"id": 2, "name": "Child", "parent": 1, "components": [{"type": "Widget"}]},
        {"id": 3, "name": "Hidden", "parent": 2, "active": false}
    ]})", error)) << error;
    GameObject* root = GameObject::Find("Root");
    ASSERT_NE(root, nullptr);
    auto* w = root->GetComponent<Widget>();
    EXPECT_EQ(root->tag(), "Player");
    EXPECT_EQ(root->layer(), 8);
    // A turn of 90 degrees about y takes forward from +z to +x.
    EXPECT_NEAR(root->transform()->forward().x, 1.0f, 1e-5);
    EXPECT_EQ(w->count, 7);
    EXPECT_EQ(w->label, "root");
    EXPECT_FLOAT_EQ(w->offset.z, 2.0f);
    EXPECT_EQ(w->target->name(), "Child");
    EXPECT_EQ(w->partner->gameObject()->name(), "Child") << "an object reference where a component is wanted";
    ASSERT_EQ(w->points.size(), 2u);
    EXPECT_EQ(w->points[1]->name(), "Hidden");
    EXPECT_FALSE(w->points[1]->gameObject()->activeInHierarchy());
    ASSERT_TRUE(w->tuning);
    EXPECT_FLOAT_EQ(w->tuning->speed, 2.5f);
    EXPECT_EQ(w->tuning->costs, (std::vector<int>{10, 20}));
    ASSERT_TRUE(w->spawnTemplate);
    EXPECT_FALSE(w->spawnTemplate->activeInHierarchy()) << "templates never run";
    // The two are on Root and Child. The loaded pump template holds two more, on Pump and Pool,
    // which would make four if templates were found.
    EXPECT_EQ(world->FindObjectsOfType<Widget>(true).size(), 2u) << "templates are not found";
    // Covers both target forms: the first call names a component, the second an object whose
    // Widget has the method, with 42 as its argument.
    w->onFire.Invoke();
    EXPECT_EQ(w->fired, 1);
    EXPECT_EQ(w->lastArgument, 42);
}

TEST_F(SceneFiles, TemplateInstancesTakeOverridesAndKeepTheirInnerReferences) {
    std::string error;
    // An override without a path applies to the root of the prefab instance; "path" picks a part
    // below it. The Watcher's reference uses the same kind of path to reach inside instance 5.
    ASSERT_TRUE(Load(R"({"objects": [
        {"id": 1, "name": "Floor"},
        {"id": 5, "prefab": "prefabs/pump.json", "parent": 1, "name": "Pump A", "position": [4, 0, 0],
         "overrides": [{"component": "Widget", "fields": {"count": 9}},
                       {"path": "Pool", "active": false}]},
        {"id": 6, "name": "Watcher", "components": [{"type": "Widget", "fields": {
            "target": {"ref": 5, "path": "Pool"}}}]}
    ]})", error)) << error;
    GameObject* pump = GameObject::Find("Floor/Pump A");
    ASSERT_NE(pump, nullptr);
    auto* w = pump->GetComponent<Widget>();
    // The override replaces the prefab's count of 3 and leaves the label beside it alone.
    EXPECT_EQ(w->count, 9);
    EXPECT_EQ(w->label, "pump");
    ASSERT_TRUE(w->target);
    EXPECT_EQ(w->target->name(), "Pool");
    // Checks the parent as well as the name, since a reference to the template's own Pool would
    // also be called "Pool".
    EXPECT_EQ(w->target->transform()->parent(), pump->transform());
    // Switching the part off does not break references to it.
    EXPECT_FALSE(w->target->activeSelf());
    EXPECT_FLOAT_EQ(pump->transform()->position().x, 4.0f);
    // Compares the objects themselves: the path from outside and the prefab's inner reference must
    // meet at the same Pool.
    EXPECT_EQ(GameObject::Find("Watcher")->GetComponent<Widget>()->target.get(), w->target.get());
}

TEST_F(SceneFiles, LoadErrorsNameFileObjectAndFieldAndLeaveNothingBehind) {
    struct Case {
        const char* doc;
        const char* expected;
    };
    // The expected text is just a part of the message, enough to show that it names the object,
    // field or file at fault.
    const Case cases[] = {
        {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Nope"}]}]})", "object 'A' (id 1): component 'Nope': unknown type"},
        {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Widget", "fields": {"bogus": 1}}]}]})", "field 'bogus': no such field"},
        {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Widget", "fields": {"count": "x"}}]}]})", "field 'count': expected an integer"},
        {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Widget", "fields": {"target": {"ref": 99}}}]}]})", "field 'target': unknown reference id 99"},
        {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Widget", "fields": {"tuning": {"asset": "../x.json"}}}]}]})", "may not leave the content folder"},
        {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Widget", "fields": {"onFire": [{"target": {"ref": 1}, "method": "Missing"}]}}]}]})", "field 'onFire'"},
        {R"({"objects": [{"id": 1, "name": "A", "parent": 7}]})", "unknown parent id 7"},
        {R"({"objects": [{"id": 1, "prefab": "prefabs/none.json"}]})", "cannot read 'prefabs/none.json'"},
        {R"({"things": []})", "expected {\"objects\": [...]}"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(Load(c.doc, error), nullptr) << c.doc;
        // "test" is the document name that Load passes in.
        EXPECT_NE(error.find("test: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
        // Inactive objects are counted too, so a half-built object left behind by a failed load
        // would show up. Several of the faults lie in a field of a component whose type is valid.
        EXPECT_EQ(world->FindObjectsOfType<Widget>(true).size(), 0u) << c.doc;
    }
}

TEST_F(SceneFiles, InstantiateCopiesFieldsRemapsInnerReferencesAndKeepsOuterOnes) {
    GameObject* outside = Make("Outside");
    GameObject* original = Make("Original");
    GameObject* child = Make("Part");
    child->transform()->SetParent(original->transform());
    auto* w = original->AddComponent<Widget>();
    w->count = 5;
    w->target = child;
    auto* cw = child->AddComponent<Widget>();
    // Points out of the copied tree, unlike the parent's target, which points into it. The copy
    // must treat the two differently.
    cw->target = outside;
    cw->label = "inner";

    GameObject* copy = engine::Instantiate(original, engine::Vector3(3, 0, 0), engine::Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Original(Clone)");
    auto* cwCopy = copy->transform()->GetChild(0)->GetComponent<Widget>();
    EXPECT_EQ(copy->GetComponent<Widget>()->count, 5);
    // If this still pointed to the original's part, a change made through the copy would reach the
    // original.
    EXPECT_EQ(copy->GetComponent<Widget>()->target.get(), cwCopy->gameObject()) << "inner reference remapped";
    EXPECT_EQ(cwCopy->target.get(), outside) << "outer reference kept";
    EXPECT_EQ(cwCopy->label, "inner");
    EXPECT_FLOAT_EQ(copy->transform()->position().x, 3.0f);

    // A reference to a part's transform comes out as the copy's part.
    w->points = {child->transform(), outside->transform()};
    GameObject* second = engine::Instantiate(original);
    ASSERT_NE(second, nullptr) << "a reference to an inner transform must copy";
    const auto& points = second->GetComponent<Widget>()->points;
    ASSERT_EQ(points.size(), 2u);
    // One list holds both kinds: the inner transform is swapped for the copy's own, and the outer
    // one stays as it was.
    EXPECT_EQ(points[0].get(), second->transform()->GetChild(0));
    EXPECT_EQ(points[1].get(), outside->transform());

    // Passing a component instead of an object gives back a component of the same type.
    Widget* justComponent = engine::Instantiate(cw);
    ASSERT_NE(justComponent, nullptr);
    EXPECT_EQ(justComponent->label, "inner");
}

// What else a copy carries: designer calls (inner targets remapped, outer kept, run-time listeners
// not), switched-off parts and behaviours, tags and layers, and a component nobody can make left out.
TEST_F(SceneFiles, InstantiateCarriesCallsStatesAndLeavesOutWhatCannotBeMade) {
    // Has no registration, so the copy has no way to create one by type.
    struct Unmakeable : engine::Behaviour {};
    GameObject* outside = Make("Outside");
    auto* outer = outside->AddComponent<Widget>();
    GameObject* original = Make("Original");
    GameObject* child = Make("Part");
    child->transform()->SetParent(original->transform());
    child->SetTag("Player");
    child->SetLayer(5);
    child->SetActive(false);
    auto* w = original->AddComponent<Widget>();
    auto* cw = child->AddComponent<Widget>();
    // Sets the calls a document would normally supply: one to a part inside the original and one
    // to an object outside it, both without an argument.
    w->onFire.persistentCalls() = {{Ptr<engine::Object>(cw), "Fire", nullptr}, {Ptr<engine::Object>(outer), "Fire", nullptr}};
    int runtimeCalls = 0;
    w->onFire.AddListener([&] { ++runtimeCalls; });
    original->AddComponent<Unmakeable>();
    w->partner = cw;
    // A second Widget on the same object, so the copy must keep the two in order and carry the
    // enabled state for each one separately.
    auto* off = original->AddComponent<Widget>();
    off->SetEnabled(false);

    // Emptied so that the message checked below can come only from the copying.
    log.Clear();
    GameObject* copy = engine::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.Contains("is not registered and is not copied"));
    // The component that cannot be made is left out with a log line; the rest of the copy still
    // succeeds.
    EXPECT_EQ(copy->GetComponents<Widget>().size(), 2u);
    EXPECT_FALSE(copy->GetComponents<Widget>()[1]->enabled());
    GameObject* part = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(part->tag(), "Player");
    EXPECT_EQ(part->layer(), 5);
    // Each object keeps its own switch: the part stays off while the copy's root is active.
    EXPECT_FALSE(part->activeSelf());
    EXPECT_TRUE(copy->activeInHierarchy());
    auto* partWidget = part->GetComponent<Widget>();
    EXPECT_EQ(copy->GetComponent<Widget>()->partner.get(), partWidget);

    // Fired on the copy alone, so any count that rises shows where the copied calls lead.
    copy->GetComponent<Widget>()->onFire.Invoke();
    EXPECT_EQ(partWidget->fired, 1) << "the inner call goes to the copy's part";
    EXPECT_EQ(cw->fired, 0);
    EXPECT_EQ(outer->fired, 1) << "the outer call keeps its target";
    EXPECT_EQ(runtimeCalls, 0) << "run-time listeners stay with the original";
}

TEST_F(SceneFiles, TemplateInstantiatedAtRunTimeRuns) {
    std::string error;
    GameObject* tpl = engine::AssetDatabase::LoadPrefab("prefabs/pump.json", error);
    ASSERT_NE(tpl, nullptr) << error;
    // The template itself stays inactive; its instance must come out active without a further
    // call.
    GameObject* a = engine::Instantiate(tpl);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->GetComponent<Widget>()->target->name(), "Pool");
    // The target has to be the instance's own Pool, not the one in the template.
    EXPECT_EQ(a->GetComponent<Widget>()->target->transform()->parent(), a->transform());
}

TEST_F(SceneFiles, AsyncLoadReportsProgressAndMakesTheNewSceneActive) {
    Write("scenes/island.json", R"({"objects": [{"id": 1, "name": "IslandRoot"}]})");
    // The scene registry is shared state, so it is cleared before and after; otherwise index 4
    // would stay registered for later tests.
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::RegisterScene(4, "scenes/island.json");
    int loadedEvents = 0;
    engine::SceneManager::sceneLoaded().AddListener([&](engine::Scene* s, engine::LoadSceneMode m) {
        EXPECT_EQ(s->buildIndex(), 4);
        EXPECT_EQ(m, engine::LoadSceneMode::Additive);
        ++loadedEvents;
    });
    auto op = engine::SceneManager::LoadSceneAsync(4, engine::LoadSceneMode::Additive);
    EXPECT_FALSE(op->isDone());
    // The load takes two frames: after the first, progress stands at 0.9 and the operation is not
    // yet done; the second brings the scene in and sends the event.
    Step();
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(loadedEvents, 1);
    // An additive load also makes the new scene the active one.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 4);
    EXPECT_NE(GameObject::Find("IslandRoot"), nullptr);
    auto un = engine::SceneManager::UnloadSceneAsync(4);
    // Unloading needs just one frame, after which the scene's objects can no longer be found.
    Step();
    EXPECT_TRUE(un->isDone());
    EXPECT_EQ(GameObject::Find("IslandRoot"), nullptr);
    engine::SceneManager::ClearRegistry();
}

}  // namespace scene_file_test
