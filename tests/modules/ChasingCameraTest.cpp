// The chasing cameras: the fixed-fraction chase, constraints, offsets, settings swaps.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "modules/RefVector3ChasingCamera.h"
#include "modules/ScriptableVector3ChasingCamera.h"
#include "modules/TransformChasingCamera.h"
#include "support/WorldFixture.h"

namespace modules_test {

using namespace Addons::Modules::ChasingCamera;
using engine::Vector3;

// The fixture supplies a camera whose enabling the test controls, since enabling already performs
// one chasing update. The settings object is shared by pointer, so a change to it in a test body
// takes effect at the next update.
class ChasingCameraTest : public testing_support::WorldFixture {
protected:
    // Returns the camera still inactive. The test sets its target and other fields first, then
    // activates the object, and only then does the first update run.
    template <class T>
    T* Camera(ChasingCameraSettings* settings) {
        auto* go = Make("Camera");
        go->AddComponent<engine::Camera>();
        // Deactivating before T is added postpones its enabling. Otherwise it would be enabled
        // with no settings assigned.
        go->SetActive(false);
        auto* c = go->AddComponent<T>();
        c->defaultSettings = settings;
        return c;
    }
    ChasingCameraSettings settings;
};

TEST_F(ChasingCameraTest, CoversAFixedFractionOfTheWayEachFrame) {
    settings.lerpParamT = 0.25f;
    auto* target = Make("Target");
    target->transform()->SetPosition({8, 0, 0});
    auto* camera = Camera<RefVector3ChasingCamera>(&settings);
    camera->SetChasingTarget(Vector3{8, 0, 0});
    camera->gameObject()->SetActive(true);  // the enabling placement is the first update
    // Each update covers a quarter of the distance left: 0 + 0.25 * 8 = 2, then 2 + 0.25 * 6 =
    // 3.5, then 3.5 + 0.25 * 4.5 = 4.625.
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 2);
    Step();
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 3.5f);
    Step();
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 4.625f);

    // The rows run in order on the same camera, each starting where the last one ended: 0 leaves
    // it at 4.625, 1 lands on the target, and 3 begins with no distance left.
    for (const auto& [t, expected] : {std::pair{0.0f, 4.625f}, std::pair{1.0f, 8.0f}, std::pair{3.0f, 8.0f}}) {
        settings.lerpParamT = t;
        Step();
        EXPECT_FLOAT_EQ(camera->transform()->position().x, expected) << t;
    }
}

TEST_F(ChasingCameraTest, ConstrainedAxisKeepsItsHeightAfterEnabling) {
    settings.lerpParamT = 0.5f;
    settings.constraintPosY = true;
    auto* target = Make("Target");
    target->transform()->SetPosition({4, 10, 0});
    auto* camera = Camera<TransformChasingCamera>(&settings);
    camera->SetChasingTarget(target->transform());
    camera->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 5) << "the enabling placement ignores constraints";
    // Enabling left the camera at (2, 5, 0). Five updates take x through 3, 3.5, 3.75, 3.875 and
    // 3.9375, while y must ignore the target's new height.
    target->transform()->SetPosition({4, 40, 0});
    Step(5);
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 5);
    EXPECT_GT(camera->transform()->position().x, 3.8f);
}

TEST_F(ChasingCameraTest, DynamicOffsetBlendsByTheCurveUnclamped) {
    Addons::Modules::ScriptableVariables::MinMaxFloat range;
    range.minValue = 0;
    range.maxValue = 1;
    range.currentValue = 0.5f;
    settings.dynamicOffset = true;
    settings.offsetFromTarget = {0, 2, 0};
    settings.maxOffsetFromTarget = {0, 6, 0};
    settings.minMaxFloatPercent = &range;
    // Both keys have tangents of 1, so the curve is a straight line and returns its input. The
    // range is half full, which gives 2 + (6 - 2) * 0.5 = 4.
    settings.dynamicOffsetCurve = engine::AnimationCurve{engine::Keyframe(0, 0, 1, 1), engine::Keyframe(1, 1, 1, 1)};
    EXPECT_EQ(settings.GetOffset(), (Vector3{0, 4, 0}));
    // A flat curve at 1.5 goes past the maximum offset: 2 + (6 - 2) * 1.5 = 8. Being flat, it also
    // gives 8 when read at 0 below.
    settings.dynamicOffsetCurve = engine::AnimationCurve{engine::Keyframe(0, 1.5f), engine::Keyframe(1, 1.5f)};
    EXPECT_EQ(settings.GetOffset(), (Vector3{0, 8, 0}));
    settings.minMaxFloatPercent = nullptr;  // no range wired: read at 0, no crash
    EXPECT_EQ(settings.GetOffset(), (Vector3{0, 8, 0}));
}

TEST_F(ChasingCameraTest, WithoutTargetOrSettingsTheCameraStays) {
    // With a fraction of 1, a single update would carry the camera all the way, so any unwanted
    // chase would show at once.
    settings.lerpParamT = 1;
    auto* camera = Camera<TransformChasingCamera>(&settings);
    camera->transform()->SetPosition({1, 1, 1});
    camera->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(camera->transform()->position(), (Vector3{1, 1, 1}));
    auto* bare = Camera<ScriptableVector3ChasingCamera>(nullptr);
    bare->gameObject()->SetActive(true);
    Step();
    EXPECT_TRUE(log.Contains("has no settings"));
}

// A stored-point camera chases the point as it was given.
TEST_F(ChasingCameraTest, StoredPointIsACopy) {
    settings.lerpParamT = 1;
    auto* camera = Camera<RefVector3ChasingCamera>(&settings);
    std::optional<Vector3> source = Vector3{3, 0, 0};
    camera->SetChasingTarget(source);
    camera->gameObject()->SetActive(true);
    // Changing the source after it was handed over must not reach the camera, which would
    // otherwise land on 9.
    source = Vector3{9, 0, 0};
    Step();
    EXPECT_EQ(camera->transform()->position(), (Vector3{3, 0, 0}));
}

// Swapping to settings of the other update kind switches at once: never both, never neither.
TEST_F(ChasingCameraTest, SettingsSwapBetweenFrameAndStepUpdates) {
    ChasingCameraSettings stepped;
    settings.lerpParamT = 0.5f;
    stepped.lerpParamT = 0.5f;
    stepped.useLateFixedUpdate = true;
    auto* camera = Camera<RefVector3ChasingCamera>(&settings);
    camera->alternativeSettings = &stepped;
    // A power of two keeps every halving exact: 512, 768, 896, 960.
    camera->SetChasingTarget(Vector3{1024, 0, 0});
    camera->gameObject()->SetActive(true);
    camera->ChangeSettings(true);
    // Moving back to the origin discards the updates made by enabling and swapping, so the next
    // step is counted from zero. One update gives 512; a frame update on top would give 768.
    camera->transform()->SetPosition({0, 0, 0});
    Step(1, 0.02f);  // one physics step: one update
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 512);
    camera->ChangeSettings(false);
    Step(1, 0.02f);  // frame updates only now
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 768);
    camera->ChangeSettings(true);  // the step routine starts as on enabling: one update at once
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 896);
    Step(1, 0.02f);
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 960) << "then one per physics step, none per frame";
}

TEST_F(ChasingCameraTest, CameraParamsFromTheSettings) {
    settings.orthographic = true;
    settings.orthographicSize = 7;
    settings.rotation = {30, 0, 0};
    auto* camera = Camera<TransformChasingCamera>(&settings);
    // The object is still inactive here, so the values can only come from this direct call.
    camera->UpdateCameraParams();
    EXPECT_TRUE(camera->Camera()->orthographic);
    EXPECT_EQ(camera->Camera()->orthographicSize, 7);
    EXPECT_NEAR(camera->transform()->eulerAngles().x, 30, 1e-3f);
}

}  // namespace modules_test
