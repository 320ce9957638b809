// Bending meshes along an arc, straightening over time, and attaching and detaching during a bend.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "modules/MeshBender.h"
#include "support/WorldFixture.h"

namespace modules_test {

using namespace Addons::Modules::MeshBender;
using engine::Vector3;

// Provides a straight rod, and a bender whose default settings bend it fully from the start, so a
// test needs no call to get a bent mesh.
class MeshBenderTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        settings.minBendPercent = 0;
        settings.maxBendPercent = 1;
        settings.bendLength = 1;
        settings.maxCurvature = engine::Mathf::PI;
        settings.initialBendPercent = 1;
    }
    // A rod of vertices up the y axis from 0 to 1.
    engine::MeshFilter* Rod(const char* name = "Rod") {
        auto* filter = Make(name)->AddComponent<engine::MeshFilter>();
        std::vector<Vector3> points;
        // Five vertices at heights 0, 0.25, 0.5, 0.75 and 1, pushed from the bottom up; Top relies
        // on the last one being the highest.
        for (int i = 0; i <= 4; ++i) points.push_back({0, i / 4.0f, 0});
        filter->mesh()->SetVertices(points);
        return filter;
    }
    // The settings and the meshes are assigned while the object is inactive, so that they are
    // there when activation starts the component.
    MeshBender* Bender(std::vector<engine::MeshFilter*> meshes) {
        auto* go = Make("Bender");
        go->SetActive(false);
        auto* b = go->AddComponent<MeshBender>();
        b->settings = &settings;
        for (auto* m : meshes) b->meshesToBend.emplace_back(m);
        go->SetActive(true);
        return b;
    }
    static Vector3 Top(engine::MeshFilter* f) { return f->mesh()->vertices().back(); }
    MeshBenderSettings settings;
};

TEST_F(MeshBenderTest, FullBendPutsTheTopOnTheArc) {
    auto* rod = Rod();
    Bender({rod});
    Step();
    // The expected point lies on a circle of radius 1 around (-1, 0, 0). The rod's length of 1
    // covers an angle of 1 radian, which puts the top near (-0.46, 0.84), while the foot stays at
    // the origin.
    EXPECT_NEAR(Top(rod).x, std::cos(1.0f) - 1, 1e-4f);
    EXPECT_NEAR(Top(rod).y, std::sin(1.0f), 1e-4f);
    EXPECT_EQ(rod->mesh()->vertices().front(), Vector3::zero());
}

TEST_F(MeshBenderTest, NoCurvatureOrNoAmountKeepsTheShape) {
    // Either factor alone must cancel the bend: no curvature at the full amount, then the full
    // curvature at no amount.
    for (const auto& [k, amount] : {std::pair{0.0f, 1.0f}, std::pair{engine::Mathf::PI, 0.0f}}) {
        settings.maxCurvature = k;
        auto* rod = Rod();
        auto* bender = Bender({rod});
        bender->SetBendPercent(amount, true);
        Step();
        EXPECT_NEAR((Top(rod) - Vector3{0, 1, 0}).magnitude(), 0, 1e-5f) << k << " " << amount;
    }
}

TEST_F(MeshBenderTest, AmountIsClampedToTheSettingsRange) {
    auto* bender = Bender({Rod()});
    // The range is 0 to 1, so 3 becomes 1. With the maximum lowered to 0 below, 0.7 becomes 0.
    bender->SetBendPercent(3, true);
    EXPECT_EQ(bender->BendPercent(), 1);
    settings.maxBendPercent = 0;
    bender->SetBendPercent(0.7f, true);
    EXPECT_EQ(bender->BendPercent(), 0) << "min and max both 0: never bends";
}

TEST_F(MeshBenderTest, ZeroLengthOrScaleGivesFiniteVertices) {
    settings.bendLength = 0;
    auto* rod = Rod();
    auto* bender = Bender({rod});
    Step();
    // A division by the zero length would show up here as an infinite or undefined coordinate.
    for (const Vector3& v : rod->mesh()->vertices()) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << v.y;
    settings.bendLength = 1;
    // A scale of 0 cannot be inverted, so going back from world to local space needs a guard of
    // its own.
    bender->transform()->SetLocalScale({0, 0, 0});
    Step();
    for (const Vector3& v : rod->mesh()->vertices()) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << v.y;
}

// Attaching or detaching during a bend keeps every unbent shape: the bend does not pile up.
TEST_F(MeshBenderTest, AttachingDuringABendDoesNotBendTwice) {
    auto* first = Rod("First");
    auto* bender = Bender({first});
    Step();
    // The bent top serves as the reference: it must stay put however many frames or attachments
    // follow.
    const Vector3 bentTop = Top(first);
    auto* second = Rod("Second");
    bender->AttachObject(second);
    // Several steps on purpose: if a frame started from bent vertices instead of the straight
    // ones, the top would move further each time.
    Step(3);
    EXPECT_NEAR((Top(first) - bentTop).magnitude(), 0, 1e-5f);
    EXPECT_NEAR((Top(second) - bentTop).magnitude(), 0, 1e-5f);
    bender->DetachObject(first);
    Step();
    EXPECT_NEAR((Top(first) - Vector3{0, 1, 0}).magnitude(), 0, 1e-5f) << "a detached mesh is straight again";
    // Projecting again takes the shapes anew, so the mesh that is still attached must end at the
    // same bend and not a doubled one.
    bender->ProjectTargets();
    Step();
    EXPECT_NEAR((Top(second) - bentTop).magnitude(), 0, 1e-5f);
}

TEST_F(MeshBenderTest, DestroyedMeshIsSkipped) {
    auto* a = Rod("A");
    auto* b = Rod("B");
    Bender({a, b});
    Step();
    // The bender still lists this mesh, so the next frames meet a dead entry and must go on to the
    // one after it.
    engine::Object::DestroyImmediate(a->gameObject());
    Step(2);
    EXPECT_NEAR(Top(b).y, std::sin(1.0f), 1e-4f);
}

TEST_F(MeshBenderTest, StraighteningTakesItsTimeAndCallsBack) {
    settings.straightenTime = 1;
    // Both tangents are 1, which makes the curve a straight line: half of the time gives half of
    // the straightening.
    settings.autoStraightenCurve = engine::AnimationCurve{engine::Keyframe(0, 0, 1, 1), engine::Keyframe(1, 1, 1, 1)};
    auto* bender = Bender({Rod()});
    int done = 0;
    bender->StartAutoStraightening([&] { ++done; });
    Step(30);
    // Thirty steps are about half of the one second; the tolerance leaves room for a frame or two.
    EXPECT_NEAR(bender->BendPercent(), 0.5f, 0.03f);
    EXPECT_EQ(done, 0);
    Step(32);
    EXPECT_EQ(bender->BendPercent(), 0);
    EXPECT_EQ(done, 1);
    // From straight it ends at once.
    bender->StartAutoStraightening([&] { ++done; });
    // No step lies between the start and this check, so the callback ran inside the call itself.
    EXPECT_EQ(done, 2);
    // Setting the amount with the stop flag ends a straightening under way.
    bender->SetBendPercent(1, true);
    bender->StartAutoStraightening([&] { ++done; });
    Step(5);
    bender->SetBendPercent(1, true);
    // Long enough for the straightening to have finished had it gone on. The amount stays at 1,
    // and the callback of the interrupted run is not called.
    Step(80);
    EXPECT_EQ(bender->BendPercent(), 1);
    EXPECT_EQ(done, 2);
}

TEST_F(MeshBenderTest, SharedMeshOfAnotherObjectStaysStraight) {
    auto shared = std::make_unique<engine::Mesh>();
    shared->SetVertices(std::vector<Vector3>{{0, 0, 0}, {0, 1, 0}});
    auto* bent = Make("Bent")->AddComponent<engine::MeshFilter>();
    // The filter starts on a mesh that others may use. Bending must write to the filter's own
    // copy, so the shared vertices stay straight while mesh() shows bent ones.
    bent->SetSharedMesh(shared.get());
    Bender({bent});
    Step();
    EXPECT_EQ(shared->vertices().back(), (Vector3{0, 1, 0}));
    EXPECT_NE(bent->mesh()->vertices().back(), (Vector3{0, 1, 0}));
}

}  // namespace modules_test
