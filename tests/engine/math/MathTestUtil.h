/*
 * Shares helpers among the math tests: vectors are compared per component within a tolerance,
 * rotations by the angle between them, and log capture is made available under this namespace.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "support/LogCapture.h"

namespace mathtest {
using namespace engine;

inline void ExpectNear(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol) << "x";
    EXPECT_NEAR(actual.y, expected.y, tol) << "y";
    EXPECT_NEAR(actual.z, expected.z, tol) << "z";
}

// Same rotation, either sign.
inline void ExpectSameRotation(Quaternion a, Quaternion b, float tolDeg = 0.01f) {
    // A quaternion and its negation are the same rotation, so comparing components would fail on a
    // mere change of sign.
    EXPECT_LT(Quaternion::Angle(a, b), tolDeg)
        << "a=(" << a.x << "," << a.y << "," << a.z << "," << a.w << ") b=(" << b.x << "," << b.y << ","
        << b.z << "," << b.w << ")";
}

using testing_support::LogCapture;

}  // namespace mathtest
