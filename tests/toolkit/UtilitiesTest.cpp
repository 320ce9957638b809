/*
 * Checks the small helpers for layer masks, vectors, transforms, prefabs, object lists and child
 * search. The plain TEST cases call pure functions and need no world, while the ObjectHelpers
 * cases build objects through the world fixture first. Many checks are tables of inputs and
 * expected results, with the layer or case name added to the failure message. The values sit
 * mostly at edges: a layer outside 0 to 31, a length near the cut-off, a null object, an empty
 * list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Instantiate.h"
#include "support/WorldFixture.h"
#include "toolkit/ComponentUtils.h"
#include "toolkit/LayerUtils.h"
#include "toolkit/VectorUtils.h"

using namespace Utilities;
using engine::Vector3;

// The layer number wraps at 32, so 33 tests bit 1. A negative layer is in no mask: wrapping -1
// would give bit 31, yet both the mask with just that bit and the full mask must answer false.
TEST(Utilities, LayerMaskBitsAndUnknownLayers) {
    const struct {
        int mask, layer;
        bool in;
    } cases[] = {{1 << 1, 33, true}, {1 << 8, 8, true}, {1 << 8, 9, false}, {static_cast<int>(1u << 31), -1, false}, {~0, -1, false}};
    for (const auto& c : cases) EXPECT_EQ(LayerMaskExtension::IsInMask(c.mask, c.layer), c.in) << c.layer;
}

TEST(Utilities, VectorEdgeCases) {
    // The flat form drops the height: its y comes from the vector's z.
    EXPECT_EQ(Vector3Utils::ToVector2({1, 2, 3}).y, 3);
    // The second argument decides the result, not the vector's own length. At 0.00001 a unit
    // vector gives zero, and at 0.00002 it gives a vector longer than 1.
    EXPECT_EQ(Vector3Utils::Normalize({1, 0, 0}, 0.00001f).x, 0);
    EXPECT_GT(Vector3Utils::Normalize({1, 0, 0}, 0.00002f).x, 1);
    // More than three components are refused, while a missing third one becomes 0.
    EXPECT_THROW(Vector3Utils::ToVector3({1, 2, 3, 4}), std::out_of_range);
    EXPECT_EQ(Vector3Utils::ToVector3({1, 2}).z, 0);
    // Snapping measures the angle from up and goes to the nearest multiple of the step, keeping
    // the length: 10 degrees with step 30 goes back to 0, still 2 long.
    const Vector3 tenFromUp = Vector3Utils::RotateZ(Vector3::up() * 2, 10);
    EXPECT_NEAR((Vector3Utils::SnapTo(tenFromUp, 30) - Vector3::up() * 2).magnitude(), 0, 1e-4);
    const Vector3 hundred = Vector3Utils::RotateZ(Vector3::up(), 100);
    EXPECT_NEAR(Vector3::Angle(Vector3Utils::SnapTo(hundred, 90), Vector3::up()), 90, 1e-3);
    // A vector already on a multiple must come back on its own side of up, not mirrored.
    EXPECT_NEAR((Vector3Utils::SnapTo({1, 0, 0}, 90) - Vector3{1, 0, 0}).magnitude(), 0, 1e-5);
    // A positive angle turns clockwise here, taking up to right.
    const auto r = Vector2Utils::Rotate({0, 1}, 90);
    EXPECT_NEAR(r.x, 1, 1e-5);
    EXPECT_NEAR(r.y, 0, 1e-5);
    // Values close to zero count as zero, so 0.0005 is passed over and the first real axis, -2,
    // wins over 7.
    EXPECT_EQ(Vector3Utils::ValueOfNonZeroAxis({0.0005f, -2, 7}), -2);
    // Clamping limits the size and keeps the sign. With two limits, a size below the lower one is
    // raised to it.
    EXPECT_EQ(FloatExtensions::ClampMagnitude(-5, 2), -2);
    EXPECT_EQ(FloatExtensions::ClampMagnitude(0.5f, 1, 3), 1);
    // Both ends of the range are allowed results, unlike the usual integer range that leaves out
    // the upper one.
    for (int i = 0; i < 50; ++i) {
        const int v = Vector2IntUtils::Random({3, 5});
        EXPECT_TRUE(v >= 3 && v <= 5);
    }
    // The end point itself does not count as on the line; a point between the ends does.
    EXPECT_FALSE(Vector2Utils::IsLinePoint({0, 0}, {0, 0}, {2, 0}, 0.01f));
    EXPECT_TRUE(Vector2Utils::IsLinePoint({1, 0}, {0, 0}, {2, 0}, 0.01f));
}

namespace toolkit_test {

class ObjectHelpers : public testing_support::WorldFixture {};

// Each transform shortcut changes only what it names.
TEST_F(ObjectHelpers, ComponentShortcuts) {
    auto* parent = Make("Parent");
    // The offset parent makes world and local positions differ, so a helper that mixes them up
    // fails: setting world x to 4 gives local x -6, while setting local x to 4 gives world x 14.
    parent->transform()->SetPosition({10, 0, 0});
    auto* o = Make("Thing");
    o->transform()->SetParent(parent->transform());
    auto* c = o->transform();
    const struct {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers and fit in the
        // table.
        void (*act)(const engine::Component*);
        Vector3 position, local, scale;
    } cases[] = {
        {"SetPositionX", [](const engine::Component* t) { ComponentUtils::SetPositionX(t, 4); }, {4, 2, 3}, {-6, 2, 3}, {1, 1, 1}},
        {"SetPositionY", [](const engine::Component* t) { ComponentUtils::SetPositionY(t, 4); }, {11, 4, 3}, {1, 4, 3}, {1, 1, 1}},
        {"SetPositionZ", [](const engine::Component* t) { ComponentUtils::SetPositionZ(t, 4); }, {11, 2, 4}, {1, 2, 4}, {1, 1, 1}},
        {"MovePositionX", [](const engine::Component* t) { ComponentUtils::MovePositionX(t, 4); }, {15, 2, 3}, {5, 2, 3}, {1, 1, 1}},
        {"MovePositionY", [](const engine::Component* t) { ComponentUtils::MovePositionY(t, -4); }, {11, -2, 3}, {1, -2, 3}, {1, 1, 1}},
        {"MovePositionZ", [](const engine::Component* t) { ComponentUtils::MovePositionZ(t, 1); }, {11, 2, 4}, {1, 2, 4}, {1, 1, 1}},
        {"MovePosition", [](const engine::Component* t) { ComponentUtils::MovePosition(t, {1, 1, 1}); }, {12, 3, 4}, {2, 3, 4}, {1, 1, 1}},
        {"SetLocalPositionX", [](const engine::Component* t) { ComponentUtils::SetLocalPositionX(t, 4); }, {14, 2, 3}, {4, 2, 3}, {1, 1, 1}},
        {"SetLocalPositionY", [](const engine::Component* t) { ComponentUtils::SetLocalPositionY(t, 4); }, {11, 4, 3}, {1, 4, 3}, {1, 1, 1}},
        {"SetLocalPositionZ", [](const engine::Component* t) { ComponentUtils::SetLocalPositionZ(t, 4); }, {11, 2, 4}, {1, 2, 4}, {1, 1, 1}},
        {"SetScaleX", [](const engine::Component* t) { ComponentUtils::SetScaleX(t, 3); }, {11, 2, 3}, {1, 2, 3}, {3, 1, 1}},
        {"SetScaleY", [](const engine::Component* t) { ComponentUtils::SetScaleY(t, 3); }, {11, 2, 3}, {1, 2, 3}, {1, 3, 1}},
        {"SetScaleZ", [](const engine::Component* t) { ComponentUtils::SetScaleZ(t, 3); }, {11, 2, 3}, {1, 2, 3}, {1, 1, 3}},
        {"SetLocalScale", [](const engine::Component* t) { ComponentUtils::SetLocalScale(t, 2.5f); }, {11, 2, 3}, {1, 2, 3}, {2.5f, 2.5f, 2.5f}},
    };
    for (const auto& k : cases) {
        // Each case starts again from local {1, 2, 3}, which is world {11, 2, 3}, so no case
        // depends on the one before.
        c->SetLocalPosition({1, 2, 3});
        c->SetLocalScale(Vector3::one());
        k.act(c);
        EXPECT_EQ(c->position(), k.position) << k.name;
        EXPECT_EQ(c->localPosition(), k.local) << k.name;
        EXPECT_EQ(c->localScale(), k.scale) << k.name;
    }
    ComponentUtils::SetRotation(c, Vector3{0, 90, 0});
    EXPECT_NEAR(engine::Quaternion::Angle(c->rotation(), engine::Quaternion::Euler(0, 90, 0)), 0, 1e-3f);
}

// Only a template is a prefab; every object of a loaded scene, active or not, is not.
TEST_F(ObjectHelpers, IsPrefabTellsTemplatesFromSceneObjects) {
    auto* placed = Make("Placed");
    auto* hidden = Make("Hidden");
    hidden->SetActive(false);
    EXPECT_FALSE(SceneObjectUtils::IsPrefab(placed));
    // A component is accepted as well as an object, and being inactive does not make it a
    // template.
    EXPECT_FALSE(SceneObjectUtils::IsPrefab(hidden->transform()));
    std::string error;
    engine::GameObject* prefab = engine::AssetDatabase::LoadPrefab("prefabs/dock.json", error);
    // A fatal check, since the lines below use the pointer.
    ASSERT_NE(prefab, nullptr) << error;
    EXPECT_TRUE(SceneObjectUtils::IsPrefab(prefab));
    engine::GameObject* copy = engine::Instantiate(prefab);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(SceneObjectUtils::IsPrefab(copy)) << "an instance lives in the scene";
    // The cast picks the object overload, and null counts as no prefab.
    EXPECT_FALSE(SceneObjectUtils::IsPrefab(static_cast<const engine::GameObject*>(nullptr)));
}

// Identity, not equality: an equal copy is not found; the first of repeated entries is.
TEST_F(ObjectHelpers, IndexOfFindsTheSameObject) {
    // Two objects share a name so that a search comparing names would find the wrong one.
    auto* a = Make("Same");
    auto* b = Make("Same");
    auto* c = Make("Other");
    const std::vector<engine::GameObject*> raw{a, c, a};
    EXPECT_EQ(ArrayUtils::IndexOf(raw, a), 0);
    EXPECT_EQ(ArrayUtils::IndexOf(raw, c), 1);
    EXPECT_EQ(ArrayUtils::IndexOf(raw, b), -1) << "same name, another object";
    // Lists of engine handles follow the same rules as lists of raw pointers.
    const std::vector<engine::Ptr<engine::GameObject>> handles{b, c};
    EXPECT_EQ(ArrayUtils::IndexOf(handles, c), 1);
    EXPECT_EQ(ArrayUtils::IndexOf(handles, a), -1);
    EXPECT_EQ(ArrayUtils::IndexOf(std::vector<engine::GameObject*>{}, a), -1);
}

// Children on the mask's layers in child order; nested search goes depth first below every child,
// matching or not; the list is only appended to.
TEST_F(ObjectHelpers, FindChildrenByLayerMask) {
    auto* root = Make("Root");
    // Parenting order sets child order, so the order of these calls fixes the expected lists.
    auto child = [&](const char* name, engine::GameObject* parent, int layer) {
        auto* o = Make(name);
        o->SetLayer(layer);
        o->transform()->SetParent(parent->transform());
        return o;
    };
    auto* a = child("a", root, 8);
    // Layer 0 is in neither mask used below, so b is never listed, yet its children must still be
    // searched.
    auto* b = child("b", root, 0);
    child("a1", a, 8);
    child("b1", b, 8);
    auto* b2 = child("b2", b, 9);
    child("b2x", b2, 8);
    child("c", root, 9);
    auto names = [](const std::vector<engine::Transform*>& list) {
        std::vector<std::string> out;
        for (auto* t : list) out.push_back(t->gameObject()->name());
        return out;
    };
    std::vector<engine::Transform*> found;
    // Without nesting only direct children are looked at, so a1 is left out despite its layer.
    TransformExtensions::FindChildrenByLayerMask(root->transform(), 1 << 8, found, false);
    EXPECT_EQ(names(found), (std::vector<std::string>{"a"}));
    // The list is deliberately not cleared: the first "a" is left from the call above, and the
    // other four come from this one.
    TransformExtensions::FindChildrenByLayerMask(root->transform(), 1 << 8, found, true);
    EXPECT_EQ(names(found), (std::vector<std::string>{"a", "a", "a1", "b1", "b2x"})) << "appended, depth first";
    found.clear();
    // With layer 9 added, b2 and c join, and b2 comes before its own child b2x.
    TransformExtensions::FindChildrenByLayerMask(root->transform(), (1 << 8) | (1 << 9), found, true);
    EXPECT_EQ(names(found), (std::vector<std::string>{"a", "a1", "b1", "b2", "b2x", "c"}));
    found.clear();
    // A null root adds nothing, even with every layer in the mask.
    TransformExtensions::FindChildrenByLayerMask(nullptr, ~0, found, true);
    EXPECT_TRUE(found.empty());
}

}  // namespace toolkit_test
