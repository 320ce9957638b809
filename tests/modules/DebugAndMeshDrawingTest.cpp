// Debug lines and logging, and meshes drawn by the static drawer with physics-step interpolation.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneManager.h"
#include "modules/DebugUtils.h"
#include "modules/FrameEvents.h"
#include "modules/MeshData.h"
#include "modules/MeshDrawer.h"
#include "support/WorldFixture.h"

namespace modules_test {

using engine::Vector3;
using Utilities::DebugUtils;
using Utilities::MeshData;
using Utilities::MeshDrawer;

using Segment = std::pair<Vector3, Vector3>;

// Copies the current debug lines as start and end pairs in drawing order, so a test can compare a
// figure as a whole without colour or duration.
std::vector<Segment> Segments() {
    std::vector<Segment> out;
    for (const auto& l : engine::Debug::lines()) out.emplace_back(l.start, l.end);
    return out;
}

class DebugUtilsTest : public testing_support::WorldFixture {};

TEST_F(DebugUtilsTest, LogsOnlyTheLevelsSwitchedOn) {
    using L = DebugUtils::LogType;
    struct Case {
        L levels;
        bool info, warning, error;
    };
    // The levels are flags, joined with |. Each row sends one message of every kind and states
    // which of them must reach the log.
    for (const Case& c : {Case{L::None, false, false, false}, Case{L::Warnings | L::Error, false, true, true},
                          Case{L::All, true, true, true}, Case{L::Log, true, false, false}}) {
        // Without clearing, a message let through by an earlier row would still be found in this
        // one.
        log.Clear();
        DebugUtils::SetLogingType(c.levels);
        DebugUtils::Log("i-line");
        DebugUtils::LogWarning("w-line");
        DebugUtils::LogError("e-line");
        EXPECT_EQ(log.Contains("i-line"), c.info) << static_cast<int>(c.levels);
        EXPECT_EQ(log.Contains("w-line"), c.warning) << static_cast<int>(c.levels);
        EXPECT_EQ(log.Contains("e-line"), c.error) << static_cast<int>(c.levels);
    }
}

TEST_F(DebugUtilsTest, ShapeClosesFirstAndLineStaysOpen) {
    const Vector3 a{0, 0, 0}, b{1, 0, 0}, c{1, 1, 0};
    DebugUtils::DrawShape({a, b, c}, engine::Color::red(), 1);
    // Each point is joined to the one before it, and the first point's predecessor is the last.
    // The closing edge c to a therefore comes first. DrawLine below leaves that edge out, so three
    // points give two segments.
    EXPECT_EQ(Segments(), (std::vector<Segment>{{c, a}, {a, b}, {b, c}}));
    EXPECT_FALSE(engine::Debug::lines().front().depthTest);
    Step(120);  // two seconds: the lines are gone
    EXPECT_TRUE(engine::Debug::lines().empty());

    DebugUtils::DrawLine({a, b, c}, engine::Color::red(), 0);
    EXPECT_EQ(Segments(), (std::vector<Segment>{{a, b}, {b, c}}));
    Step();
    EXPECT_TRUE(engine::Debug::lines().empty()) << "a line of no duration lasts its frame";

    DebugUtils::DrawShape({a}, engine::Color::red(), 0);
    // One point is its own predecessor, which gives a single segment of no length. An empty shape
    // draws nothing.
    EXPECT_EQ(Segments(), (std::vector<Segment>{{a, a}}));
    Step();
    DebugUtils::DrawShape({}, engine::Color::red(), 0);
    EXPECT_TRUE(engine::Debug::lines().empty());
}

TEST_F(DebugUtilsTest, CubeHasTwelveEdgesAndCircleIsDrawn) {
    // A size of zero collapses the twelve edges onto the centre, but they are all still drawn.
    DebugUtils::DrawCube({1, 2, 3}, {0, 0, 0}, engine::Quaternion::identity(), engine::Color::green(), 0);
    ASSERT_EQ(engine::Debug::lines().size(), 12u);
    for (const auto& l : engine::Debug::lines()) {
        EXPECT_EQ(l.start, (Vector3{1, 2, 3}));
        EXPECT_EQ(l.end, (Vector3{1, 2, 3}));
        EXPECT_TRUE(l.depthTest);
    }
    Step();
    // The size is measured from the centre, so {1, 2, 3} puts the corners at plus and minus 1, 2
    // and 3. Edges 0 and 4 are matching ones at the top and bottom, and edge 8 is an upright
    // joining the two levels.
    DebugUtils::DrawCube({0, 0, 0}, {1, 2, 3}, engine::Quaternion::identity(), engine::Color::green(), 0);
    const auto edges = Segments();
    EXPECT_EQ(edges[0], (Segment{{-1, 2, -3}, {1, 2, -3}}));
    EXPECT_EQ(edges[4], (Segment{{-1, -2, -3}, {1, -2, -3}}));
    EXPECT_EQ(edges[8], (Segment{{-1, -2, -3}, {-1, 2, -3}}));
    Step();
    DebugUtils::DrawCircle({0, 0, 0}, 2, engine::Color::blue(), 0);
    EXPECT_EQ(engine::Debug::lines().size(), 25u);
    // Every segment must start on the circle itself. The tolerance covers rounding in the computed
    // points.
    for (const auto& l : engine::Debug::lines()) EXPECT_NEAR(l.start.magnitude(), 2, 1e-4f);
    // Gizmo lines show only while the editing tools draw gizmos.
    Step();
    DebugUtils::DrawCubeGizmos({0, 0, 0}, {1, 1, 1}, engine::Quaternion::identity(), engine::Color::green());
    EXPECT_TRUE(engine::Debug::lines().empty());
}

TEST_F(DebugUtilsTest, PositionalLogRemakesTheDrawerAfterItsSceneWent) {
    DebugUtils::Log("here", {1, 2, 3});
    Utilities::DebugDrawer* first = DebugUtils::Drawer();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject()->name(), "Debug Drawer");
    engine::GameObject* logged = first->CreateGM();
    EXPECT_EQ(logged->transform()->parent(), first->transform());
    first->RemoveGM(logged);
    EXPECT_TRUE(first->loggedObjects.empty());

    std::string error;
    // Loading in Single mode replaces the current scene, and the drawer goes with it. The pointer
    // in first is not used after this; the next positional log has to supply a drawer that lives
    // in a loaded scene.
    ASSERT_TRUE(engine::SceneManager::LoadSceneFromDocument(engine::Json::parse(R"({"objects": []})"), "next", 5,
                                                            engine::LoadSceneMode::Single, error));
    Step();
    DebugUtils::Log("again", {0, 0, 0}, 2);
    ASSERT_TRUE(DebugUtils::Drawer());
    EXPECT_TRUE(DebugUtils::Drawer()->gameObject()->scene()->isLoaded());
}

// Each test gets a fresh cube mesh, owned by the fixture. The MeshData components only borrow it
// through a raw pointer, so the mesh must outlast their use.
class MeshDrawerTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        mesh = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube);
    }
    MeshData* Make(const char* name, bool interpolate) {
        // The qualified name is needed because this Make hides the one in the base class.
        auto* go = WorldFixture::Make(name);
        auto* data = go->AddComponent<MeshData>();
        data->mesh = mesh.get();
        data->SetInterpolate(interpolate);
        return data;
    }
    // The draw made this frame for the mesh data's object layer (one draw per data here).
    std::vector<engine::DrawCall> Draws() const { return engine::Graphics::queuedDraws(); }

    std::unique_ptr<engine::Mesh> mesh;
};

TEST_F(MeshDrawerTest, DrawsAtTheTransformOrTheOverridePose) {
    MeshData* data = Make("Plain", false);
    data->transform()->SetPosition({1, 2, 3});
    Step();
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_EQ(Draws()[0].matrix.GetPosition(), (Vector3{1, 2, 3}));

    // While the override is on, SetPosition changes only the pose used for drawing, and the
    // transform stays at (1, 2, 3). Switching it off writes the override pose into the transform,
    // which moves to (5, 0, 0).
    data->SetOverrideTransform(true);
    data->SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(Draws()[0].matrix.GetPosition(), (Vector3{5, 0, 0}));
    EXPECT_EQ(data->transform()->position(), (Vector3{1, 2, 3}));
    data->SetOverrideTransform(false);
    EXPECT_EQ(data->transform()->position(), (Vector3{5, 0, 0}));

    // Switching on and off without moving leaves the transform where it was.
    data->SetOverrideTransform(true);
    data->SetOverrideTransform(false);
    EXPECT_EQ(data->transform()->position(), (Vector3{5, 0, 0}));
}

TEST_F(MeshDrawerTest, InterpolatesBetweenTheLastTwoStepPoses) {
    MeshData* data = Make("Moving", true);
    Step(1, 0.02f);  // first step: both poses at the origin
    const auto* d = MeshDrawer::InterpolationOf(data);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Prev.Position, d->Curr.Position);
    // The move takes place between physics steps, so the recorded poses learn of it only at the
    // next step. That step leaves Prev at 0 and Curr at 2.
    data->transform()->SetPosition({2, 0, 0});
    Step(1, 0.02f);  // the next step records the move; scaled time is right at the step
    // Right at a step the value is 0 and the mesh is drawn at Prev, although the transform is
    // already at 2. The drawing trails the transform by up to one physics step.
    EXPECT_NEAR(MeshDrawer::InterpolateValue(), 0, 1e-4f);
    EXPECT_NEAR(Draws()[0].matrix.GetPosition().x, 0, 1e-4f);
    Step(1, 0.01f);  // half a step later
    EXPECT_NEAR(MeshDrawer::InterpolateValue(), 0.5f, 1e-3f);
    // Half a step on, the position is 0 + (2 - 0) * 0.5 = 1.
    EXPECT_NEAR(Draws()[0].matrix.GetPosition().x, 1, 1e-3f);
    // A slowed clock runs the steps on scaled time: halfway is still halfway.
    engine::Time::SetTimeScale(0.5f);
    // At half speed, 0.02 seconds of real time add only 0.01 scaled. With the 0.01 already elapsed
    // that completes a physics step, so the value is back at 0.
    Step(1, 0.02f);
    EXPECT_NEAR(MeshDrawer::InterpolateValue(), 0.0f, 1e-3f);
    // Interpolation off: drawn at the transform again.
    data->SetInterpolate(false);
    // Switching interpolation off drops the stored poses, so no stale pair remains to be drawn
    // from.
    EXPECT_FALSE(MeshDrawer::InterpolationOf(data));
    Step(1, 0.005f);
    EXPECT_EQ(Draws()[0].matrix.GetPosition(), (Vector3{2, 0, 0}));
}

TEST_F(MeshDrawerTest, InterpolatedScaleIsTheWorldScale) {
    auto* parent = WorldFixture::Make("Parent");
    parent->transform()->SetLocalScale({2, 2, 2});
    MeshData* data = Make("Child", true);
    // Passing false keeps the child's local scale at 1, so the parent's scale makes its world
    // scale 2. Poses recorded from the local scale would draw it at half that size.
    data->transform()->SetParent(parent->transform(), false);
    Step(2, 0.02f);
    ASSERT_TRUE(MeshDrawer::InterpolationOf(data));
    EXPECT_EQ(Draws()[0].matrix.lossyScale(), (Vector3{2, 2, 2}));
}

TEST_F(MeshDrawerTest, EnabledFlagAndDestroyedDataLeaveTheDrawing) {
    MeshData* a = Make("A", true);
    MeshData* b = Make("B", false);
    int changes = 0;
    a->ActiveStateChanged.AddListener([&](MeshData*, bool) { ++changes; });
    // The component is enabled from the start, so setting the same value again must not raise the
    // event. Only a real change counts.
    a->SetEnabled(true);
    EXPECT_EQ(changes, 0);
    Step(1, 0.02f);
    EXPECT_EQ(Draws().size(), 2u);
    // Disabling takes the data out of drawing and discards its poses. Enabling brings it back at
    // once but without poses, so it cannot blend from where it stood before it was disabled.
    a->SetEnabled(false);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(MeshDrawer::IsActive(a));
    EXPECT_FALSE(MeshDrawer::InterpolationOf(a));
    a->SetEnabled(true);
    EXPECT_TRUE(MeshDrawer::IsActive(a));
    EXPECT_FALSE(MeshDrawer::InterpolationOf(a)) << "no poses until the next physics step";

    // The data is destroyed without being disabled first, and the drawer must drop it by itself.
    // Only the mesh of a is left to draw.
    engine::Object::DestroyImmediate(b->gameObject());
    Step(1, 0.02f);
    EXPECT_EQ(Draws().size(), 1u);
}

// The hub lives across scene loads, so drawing goes on after the first scene goes.
TEST_F(MeshDrawerTest, DrawingGoesOnAfterTheFirstSceneUnloads) {
    Make("First", false);
    Step();
    EXPECT_EQ(Draws().size(), 1u);
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneFromDocument(engine::Json::parse(R"({"objects": []})"), "next", 5,
                                                            engine::LoadSceneMode::Single, error));
    Step();
    // The first mesh data went with its scene, so nothing is queued, yet the hub is still there.
    // The mesh made next is drawn without any further setup.
    EXPECT_TRUE(Draws().empty());
    EXPECT_TRUE(Utilities::FrameEvents::HasInstance());
    Make("Second", false);
    Step();
    EXPECT_EQ(Draws().size(), 1u);
}

TEST_F(MeshDrawerTest, HubRelaysFrameEventsAndRemovingMakesNoHub) {
    // No listener has this id. Removing it must do nothing and, above all, must not create the hub
    // as a side effect.
    Utilities::FrameEvents::Frame.RemoveListener(42);
    EXPECT_FALSE(Utilities::FrameEvents::HasInstance());
    int frames = 0, steps = 0, after = 0;
    const auto id = Utilities::FrameEvents::Frame.AddListener([&] { ++frames; });
    Utilities::FrameEvents::PhysicsStep.AddListener([&] { ++steps; });
    Utilities::FrameEvents::AfterFrame.AddListener([&] { ++after; });
    // Three frames of 0.02 seconds hold one physics step each, so all three counters reach 3.
    Step(3, 0.02f);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(after, 3);
    // The id returned by AddListener is what removes the listener. The further step then leaves
    // the count at 3.
    Utilities::FrameEvents::Frame.RemoveListener(id);
    Step();
    EXPECT_EQ(frames, 3);
}

}  // namespace modules_test
