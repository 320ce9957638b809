/*
 * Exercises the DevMenu's shared list of panels. Panels are added for an owner object, looked up
 * by panel title and control label, and must leave the list when the owner is destroyed, when
 * their id is removed, or when the handle that holds them goes. The tests count the whole list, so
 * each one relies on starting with no panels and ends with none.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/DevMenu.h"
#include "support/WorldFixture.h"

namespace {

using Control = engine::DevMenu::Control;

class DevMenuTest : public testing_support::WorldFixture {};

TEST_F(DevMenuTest, PanelsLiveWithTheirOwnersAndCanBeRemoved) {
    auto* a = Make("A");
    auto* b = Make("B");
    int presses = 0;
    engine::DevMenu::Add(a, "Tools", {Control::Button("Go", [&] { ++presses; })});
    const int second = engine::DevMenu::Add(b, "Other", {Control::Toggle("On", [] { return true; }, [](bool) {})});
    ASSERT_EQ(engine::DevMenu::All().size(), 2u);

    const auto go = engine::DevMenu::Find("Tools", "Go");
    ASSERT_TRUE(go);
    go->press();
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(engine::DevMenu::Find("Tools", "Missing"));
    EXPECT_EQ(engine::DevMenu::Find("Other", "On")->kind, Control::Kind::Toggle);

    engine::Object::DestroyImmediate(a);
    EXPECT_FALSE(engine::DevMenu::Find("Tools", "Go")) << "gone with its owner";
    engine::DevMenu::Remove(second);
    EXPECT_TRUE(engine::DevMenu::All().empty());
}

TEST_F(DevMenuTest, HandleRemovesItsPanelWhenReplacedOrDestroyed) {
    auto* owner = Make("Owner");
    auto handle = std::make_unique<engine::DevMenu::Handle>(engine::DevMenu::Register(owner, "First", {}));
    *handle = engine::DevMenu::Register(owner, "Second", {Control::Button("Go", [] {})});
    // Assigning over a live handle has to drop First as well as take on Second, so one panel
    // remains, not two.
    ASSERT_EQ(engine::DevMenu::All().size(), 1u);
    EXPECT_EQ(engine::DevMenu::All()[0].title, "Second");
    handle.reset();
    EXPECT_TRUE(engine::DevMenu::All().empty());
}

}  // namespace
