/*
 * Reaches fields, methods and events of a registered type by name through ReflectionUtils and
 * checks the effect on the object itself. The fixture builds a fresh part for each test on an
 * object named "Part", and that name then turns up in the expected log lines. One event is static
 * and outlives the parts, so it is cleared after each test. Failures show up as a false result, an
 * empty optional, an exception or a log line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/reflect/TypeRegistry.h"
#include "modules/ReflectionUtils.h"
#include "support/WorldFixture.h"

namespace modules_test {

// Declares a label that the derived part declares again, so a lookup by that name has two
// candidates.
struct ReflectionUtilsTestBase : engine::Behaviour {
    int speed = 1;
    std::string label = "base";
};
ISLE_TYPE(ReflectionUtilsTestBase) {
    type.Base<engine::Behaviour>().Field("speed", &ReflectionUtilsTestBase::speed).Field("label", &ReflectionUtilsTestBase::label);
}

struct ReflectionUtilsTestPart : ReflectionUtilsTestBase {
    std::string label = "own";
    float size = 2.0f;
    int refreshed = 0;
    void Refresh() { ++refreshed; }
    void Grow(float by) { size += by; }
    engine::Event<engine::Object*, Utilities::EventArgs> changed;
    engine::Event<int> wrongShape;
    static inline engine::Event<int, std::string> announced;
};
ISLE_TYPE(ReflectionUtilsTestPart) {
    // OnValueChanged comes straight after the size field and applies to that field alone, so
    // setting speed does not call Refresh.
    type.Base<ReflectionUtilsTestBase>()
        .Field("label", &ReflectionUtilsTestPart::label)
        .Field("size", &ReflectionUtilsTestPart::size)
        .OnValueChanged("Refresh")
        .Method("Refresh", &ReflectionUtilsTestPart::Refresh)
        .Method("Grow", &ReflectionUtilsTestPart::Grow)
        .Event("changed", &ReflectionUtilsTestPart::changed)
        .Event("wrongShape", &ReflectionUtilsTestPart::wrongShape)
        .StaticEvent("announced", &ReflectionUtilsTestPart::announced);
}

class ReflectionUtilsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        part = Make("Part")->AddComponent<ReflectionUtilsTestPart>();
    }
    void TearDown() override {
        // Test listeners capture locals by reference. Left in this static event, they would be
        // called in a later test after those locals are gone.
        ReflectionUtilsTestPart::announced.Clear();
        WorldFixture::TearDown();
    }
    ReflectionUtilsTestPart* part = nullptr;
};

TEST_F(ReflectionUtilsTest, FieldsByNameOwnTypeFirst) {
    using R = Utilities::ReflectionUtils;
    EXPECT_EQ(R::GetValue<std::string>(*part, "label"), "own");
    EXPECT_EQ(R::GetValue<int>(*part, "speed"), 1);
    // Names are case-sensitive. An unknown name gives an empty optional, while a known name read
    // as the wrong type throws.
    EXPECT_FALSE(R::GetValue<int>(*part, "Speed").has_value());
    EXPECT_THROW(R::GetValue<int>(*part, "label"), std::bad_cast);
    EXPECT_EQ(R::GetFieldInfo(*part, "nothing"), nullptr);
}

TEST_F(ReflectionUtilsTest, SetValueCallsTheValueChangedMethodWhenAsked) {
    using R = Utilities::ReflectionUtils;
    EXPECT_TRUE(R::SetValue(R::GetField(*part, "size"), 5.0f, false));
    EXPECT_EQ(part->size, 5.0f);
    EXPECT_EQ(part->refreshed, 0);
    EXPECT_TRUE(R::SetValue(R::GetField(*part, "size"), 6.0f, true));
    EXPECT_EQ(part->refreshed, 1);
    // A field without the mark calls nothing.
    EXPECT_TRUE(R::SetValue(R::GetField(*part, "speed"), 3, true));
    EXPECT_EQ(part->speed, 3);
    EXPECT_EQ(part->refreshed, 1);

    // Text does not convert to a float, so the write is refused and logged, and size keeps the 6
    // set above.
    EXPECT_FALSE(R::SetValue(R::GetField(*part, "size"), "big", true));
    EXPECT_EQ(part->size, 6.0f);
    EXPECT_TRUE(log.Contains("cannot set size"));
    EXPECT_FALSE(R::SetValue(R::GetField(*part, "missing"), 1, false));
}

TEST_F(ReflectionUtilsTest, MethodsByName) {
    using R = Utilities::ReflectionUtils;
    EXPECT_TRUE(R::Invoke(R::GetMethod(*part, "Grow"), 1.5f));
    EXPECT_EQ(part->size, 3.5f);
    EXPECT_FALSE(R::Invoke(R::GetMethod(*part, "grow")));
    auto refresh = R::GetMethod(*part, "Refresh");
    // The method handle was taken while the part was alive. Invoking it after the object is
    // destroyed has to return false instead of calling into freed memory.
    engine::Object::DestroyImmediate(part->gameObject());
    EXPECT_FALSE(R::Invoke(refresh));
}

TEST_F(ReflectionUtilsTest, RaiseEventCallsListenersInOrder) {
    using R = Utilities::ReflectionUtils;
    std::vector<std::string> calls;
    part->changed.AddListener([&](engine::Object* sender, Utilities::EventArgs) {
        calls.push_back(sender == part ? "first" : "wrong sender");
    });
    part->changed.AddListener([&](engine::Object*, Utilities::EventArgs) { calls.push_back("second"); });
    R::RaiseEvent(*part, "changed");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    ReflectionUtilsTestPart::announced.AddListener([&](int n, std::string s) { calls.push_back(s + std::to_string(n)); });
    // Passing the type instead of an object finds the static event. The std::any values must hold
    // the exact listener types, hence the explicit std::string around "n".
    R::RaiseEvent(typeid(ReflectionUtilsTestPart), "announced", {std::any(4), std::any(std::string("n"))});
    EXPECT_EQ(calls.back(), "n4");
}

TEST_F(ReflectionUtilsTest, RaiseEventFailures) {
    using R = Utilities::ReflectionUtils;
    // An event without listeners is reported just like an unknown name. The message gives the
    // object's name for an instance event and the type's name for a static one.
    R::RaiseEvent(*part, "changed");
    EXPECT_TRUE(log.Contains("Could not find event in Part of name changed"));
    R::RaiseEvent(*part, "none");
    EXPECT_TRUE(log.Contains("Could not find event in Part of name none"));
    R::RaiseEvent(typeid(ReflectionUtilsTestPart), "announced");
    EXPECT_TRUE(log.Contains("Could not find event in ReflectionUtilsTestPart of name announced"));

    int called = 0;
    part->wrongShape.AddListener([&](int) { ++called; });
    // Raising on an object supplies a sender and EventArgs, but this event takes a single int. The
    // static one below gets one value for two parameters, so both calls log the mismatch and reach
    // no listener.
    R::RaiseEvent(*part, "wrongShape");
    ReflectionUtilsTestPart::announced.AddListener([&](int, std::string) { ++called; });
    R::RaiseEvent(typeid(ReflectionUtilsTestPart), "announced", {std::any(1)});
    EXPECT_EQ(called, 0);
    EXPECT_EQ(log.Count("Number of parameters specified does not match the expected number. Event Name: "), 2);
}

}  // namespace modules_test
