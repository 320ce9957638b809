/*
 * Checks 4x4 transform matrices against results worked out another way: quaternion and vector
 * arithmetic for scale, rotation and translation, and hand-picked points for projection and
 * look-at. The MatrixTrs tests loop over one shared table of poses, so a new row there is run
 * through composition, inversion and decomposition together. The remaining tests pin conventions:
 * column-major storage, a depth range of -1 to 1, and +z as the facing direction.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "engine/math/MathTestUtil.h"

using namespace engine;
using mathtest::ExpectNear;
using mathtest::ExpectSameRotation;

namespace {

void ExpectIdentity(const Matrix4x4& m) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(m(r, c), r == c ? 1.0f : 0.0f, 1e-4f) << r << "," << c;
}

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// The rows go from identity, through uniform and uneven scale, to a mirrored pose whose negative x
// scale makes the determinant -1 * 2 * 1 = -2.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {10, 20, 30}, {2, 2, 2}},
    {{-5, 0.5f, 7}, {80, 190, -45}, {0.5f, 3, 1.5f}},
    {{0, 10, 0}, {0, 90, 0}, {-1, 2, 1}},
};

}  // namespace

TEST(MatrixTrs, TransformsLikeScaleThenRotateThenTranslate) {
    const Vector3 p(0.3f, -2, 5);
    for (const TrsCase& c : kTrsCases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
        // Scale acts first. In the last row p = (0.3, -2, 5) scales to (-0.3, -4, 5), the 90
        // degree yaw turns that into (5, -4, 0.3), and the translation gives (5, 6, 0.3).
        ExpectNear(m.MultiplyPoint3x4(p), c.position + q * Vector3::Scale(c.scale, p));
        ExpectNear(m.MultiplyPoint(p), m.MultiplyPoint3x4(p));
        // Directions take scale and rotation but no translation.
        ExpectNear(m.MultiplyVector(p), q * Vector3::Scale(c.scale, p));
        const Matrix4x4 composed =
            Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale);
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(composed.m[i], m.m[i], 1e-5f);
        ExpectNear(m.GetPosition(), c.position);
        EXPECT_NEAR(m.determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-4f);
    }
}

TEST(MatrixTrs, InverseUndoesTransform) {
    const Vector3 p(4, -1, 2.5f);
    for (const TrsCase& c : kTrsCases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        const Matrix4x4 inv = m.inverse();
        ExpectIdentity(m * inv);
        ExpectIdentity(inv * m);
        ExpectNear(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    }
    // A zero scale axis makes the matrix singular, and its inverse is expected to be zeroed.
    // Column 0 shows this, since inverting axis by axis would leave (1, 0, 0, 0) there.
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse().GetColumn(0), Vector4::zero());
}

TEST(MatrixTrs, RotationAndLossyScaleRecoverTrs) {
    for (const TrsCase& c : kTrsCases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
        const Matrix4x4 rebuilt = Matrix4x4::TRS(m.GetPosition(), m.rotation(), m.lossyScale());
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(rebuilt.m[i], m.m[i], 1e-4f);
        // A mirrored matrix can be split into rotation and scale in more than one way, so for a
        // negative x scale just the rebuilt matrix is compared, not the parts.
        if (c.scale.x > 0) {
            ExpectSameRotation(m.rotation(), q);
            ExpectNear(m.lossyScale(), c.scale);
        }
    }
}

TEST(MatrixLayout, ColumnMajorRowsColumnsAndTranspose) {
    Matrix4x4 m;
    m.SetColumn(1, Vector4(1, 2, 3, 4));
    EXPECT_EQ(m.m[4], 1.0f);
    EXPECT_EQ(m(2, 1), 3.0f);
    // Row 3 ends in 1 because a default matrix is the identity and only column 1 was replaced.
    EXPECT_EQ(m.GetRow(3), Vector4(0, 4, 0, 1));
    EXPECT_EQ(m.transpose().GetRow(1), Vector4(1, 2, 3, 4));
    EXPECT_EQ(Matrix4x4::Translate(Vector3(1, 2, 3)) * Vector4(1, 1, 1, 1), Vector4(2, 3, 4, 1));
    EXPECT_EQ(Matrix4x4::Translate(Vector3(1, 2, 3)) * Vector4(1, 1, 1, 0), Vector4(1, 1, 1, 0));
}

TEST(MatrixProjection, PerspectiveAndOrthoMapDepthRange) {
    const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 0.5f, 100.0f);
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -0.5f)).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -100.0f)).z, 1.0f, 1e-4f);
    // 90 degree vertical field: the top edge at distance d is at height d.
    ExpectNear(p.MultiplyPoint(Vector3(20, 10, -10)), Vector3(1, 1, p.MultiplyPoint(Vector3(0, 0, -10)).z));

    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.1f, 10);
    // The right, bottom, near corner goes to (1, -1, -1). View space looks down -z, so the near
    // plane lies at z = -0.1.
    ExpectNear(o.MultiplyPoint(Vector3(4, -2, -0.1f)), Vector3(1, -1, -1));
    ExpectNear(o.MultiplyPoint(Vector3(-4, 2, -10)), Vector3(-1, 1, 1));
}

TEST(MatrixLookAt, PlacesObjectFacingTarget) {
    const Matrix4x4 m = Matrix4x4::LookAt(Vector3(1, 0, 0), Vector3(1, 0, 10), Vector3::up());
    // The result is an object pose, not a view matrix: the local origin lands on the eye position.
    ExpectNear(m.MultiplyPoint3x4(Vector3::zero()), Vector3(1, 0, 0));
    ExpectNear(m.MultiplyVector(Vector3::forward()), Vector3::forward());
    const Matrix4x4 side = Matrix4x4::LookAt(Vector3::zero(), Vector3(5, 0, 0), Vector3::up());
    ExpectNear(side.MultiplyVector(Vector3::forward()), Vector3::right());
}
