/*
 * Checks values and events that live outside a scene and are shared by code in it, along with a
 * min-max range and the component that writes an object's scale into one. The shared objects are
 * created directly, so the tests call hooks such as OnLoaded and OnValidate themselves. Resets are
 * driven by real loads of an empty scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/SceneManager.h"
#include "modules/AssignScaleToMinMaxFloat.h"
#include "modules/MinMaxFloat.h"
#include "modules/ScriptableInt.h"
#include "modules/ScriptableRigidbodyEvent.h"
#include "modules/ScriptableVector3.h"
#include "support/WorldFixture.h"

namespace modules_test {

using namespace Addons::Modules::ScriptableVariables;

class ScriptableVariablesTest : public testing_support::WorldFixture {
protected:
    // The ASSERT inside a helper ends only the helper, so after a failed load the calling test
    // runs on with the failure recorded.
    void LoadEmptyScene(engine::LoadSceneMode mode) {
        std::string error;
        ASSERT_TRUE(engine::SceneManager::LoadSceneFromDocument(engine::Json::parse(R"({"objects": []})"), "empty", 5,
                                                                mode, error))
            << error;
    }
};

TEST_F(ScriptableVariablesTest, ValueNotifiesOnEveryWriteAndResetsSilentlyOnSceneLoad) {
    auto shared = std::make_unique<ScriptableInt>();
    shared->valueToInitOnSceneLoad = 7;
    shared->OnLoaded();
    shared->OnLoaded();  // enabled twice: still one handler
    std::vector<int> told;
    shared->ValueChanged.AddListener([&](int v) { told.push_back(v); });
    shared->SetValue(3);
    // Writing an equal value still notifies, so listeners must not take a call as proof of a
    // change.
    shared->SetValue(3);
    EXPECT_EQ(told, (std::vector<int>{3, 3}));
    EXPECT_EQ(shared->Value(), 3);

    for (auto mode : {engine::LoadSceneMode::Additive, engine::LoadSceneMode::Single}) {
        shared->SetValue(3);
        // Drops the notification for the write just above, so an empty list afterwards shows that
        // the reset itself told no one.
        told.clear();
        LoadEmptyScene(mode);
        EXPECT_EQ(shared->Value(), 7);
        EXPECT_TRUE(told.empty());
    }

    // Disabled (or gone): scene loads no longer reach it.
    shared->OnDisable();
    shared->SetValue(1);
    LoadEmptyScene(engine::LoadSceneMode::Single);
    EXPECT_EQ(shared->Value(), 1);
    shared->OnEnable();
    // The object is destroyed while enabled, so its destructor has to remove the scene handler.
    // Otherwise the next load would call into freed memory.
    shared.reset();
    LoadEmptyScene(engine::LoadSceneMode::Single);
}

TEST_F(ScriptableVariablesTest, VectorKindAndValuesChangeNotification) {
    auto shared = std::make_unique<ScriptableVector3>();
    shared->valueToInitOnSceneLoad = {1, 2, 3};
    shared->OnLoaded();
    shared->SetValue({4, 5, 6});
    LoadEmptyScene(engine::LoadSceneMode::Single);
    EXPECT_EQ(shared->Value(), engine::Vector3(1, 2, 3));

    int changes = 0;
    // Of the three calls, only the middle one has a listener, so the count ends at 1.
    shared->OnValidate();
    const auto id = shared->OnValuesChange.AddListener([&] { ++changes; });
    shared->OnValidate();
    shared->OnValuesChange.RemoveListener(id);
    shared->OnValidate();
    EXPECT_EQ(changes, 1);
}

TEST_F(ScriptableVariablesTest, EventCallsEachAddedListener) {
    ScriptableRigidbodyEvent shared;
    shared.Invoke(nullptr);
    int calls = 0;
    auto listener = [&](engine::Rigidbody*) { ++calls; };
    shared.Event.AddListener(listener);
    // Adding the same callable twice makes two registrations with separate ids. Removing one
    // leaves the other, so the total goes from 2 to 3.
    const auto second = shared.Event.AddListener(listener);
    shared.Invoke(nullptr);
    EXPECT_EQ(calls, 2);
    shared.Event.RemoveListener(second);
    shared.Invoke(nullptr);
    EXPECT_EQ(calls, 3);
}

TEST_F(ScriptableVariablesTest, PercentOfTheRange) {
    struct Case {
        float min, max, current;
        bool unclamped;
        float percent;
    };
    // Equal bounds give 0 instead of dividing by zero, even unclamped. A reversed range works too:
    // 0.5 in 2..0 is (0.5 - 2) / (0 - 2) = 0.75.
    const Case cases[] = {
        {1, 1, 5, false, 0},   {1, 1, 5, true, 0},     {0, 2, 3, false, 1},   {0, 2, 3, true, 1.5f},
        {0, 2, -1, false, 0},  {0, 2, -1, true, -0.5f}, {0, 2, 0.5f, false, 0.25f}, {2, 0, 0.5f, false, 0.75f},
    };
    for (const auto& c : cases) {
        MinMaxFloat range;
        range.minValue = c.min;
        range.maxValue = c.max;
        range.currentValue = c.current;
        range.calculatePercentUnclamped = c.unclamped;
        EXPECT_FLOAT_EQ(range.Percent(), c.percent) << c.min << ".." << c.max << " at " << c.current;
    }
}

TEST_F(ScriptableVariablesTest, ScaleIsWrittenAtCreationAndWhenItChanges) {
    MinMaxFloat range;
    // The scale x is never -1 here, so this value still being there later means that nothing was
    // written.
    range.currentValue = -1;
    auto* object = Make("Scaled");
    object->transform()->SetLocalScale({2, 1, 1});
    object->SetActive(false);
    auto* assign = object->AddComponent<AssignScaleToMinMaxFloat>();
    assign->minMaxScale = &range;
    object->SetActive(true);
    EXPECT_FLOAT_EQ(range.currentValue, 2);

    range.currentValue = -1;  // a first frame writes again: the last written x starts at 0
    Step(1, 0.02f);
    EXPECT_FLOAT_EQ(range.currentValue, 2);
    // Later frames compare the scale x with the last one written, so a value set from outside
    // survives until the scale changes.
    range.currentValue = -1;  // unchanged scale: left alone
    Step(1, 0.02f);
    EXPECT_FLOAT_EQ(range.currentValue, -1);
    object->transform()->SetLocalScale({3, 1, 1});
    Step(1, 0.02f);
    EXPECT_FLOAT_EQ(range.currentValue, 3);

    auto* lonely = Make("NoRange")->AddComponent<AssignScaleToMinMaxFloat>();
    // Two frames without a range must run without a crash and report the missing range just once.
    Step(2, 0.02f);
    EXPECT_EQ(log.Count("AssignScaleToMinMaxFloat on 'NoRange' has no MinMaxFloat"), 1);
    (void)lonely;
}

}  // namespace modules_test
