/*
 * Builds perspective projections, inverts 4x4 matrices, and splits scale and rotation out of a
 * transform. determinant() and inverse() share one cofactor routine. lossyScale() and rotation()
 * both read the first three columns as scaled axes and use the same sign test for mirroring, so
 * they must be changed together to remain a matching pair.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    // fovDeg is the vertical angle. At 90 degrees f is 1, and an aspect of 2 makes the horizontal
    // factor 0.5.
    const float f = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r = zero();
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // Together with the next entry this maps z = -zNear to depth -1 and z = -zFar to 1 after the
    // divide by w. zNear and zFar must differ.
    r(2, 2) = (zFar + zNear) / (zNear - zFar);
    r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    // Sets w to -z, so the view looks down the negative z axis.
    r(3, 2) = -1.0f;
    return r;
}

namespace {

// Cofactor expansion shared by determinant() and inverse(); works on either storage order.
float Cofactors(const float* a, float* inv) {
    // inv receives the adjugate, not yet divided by the determinant. It must not overlap a, whose
    // elements are still read after the first writes.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first four elements, reusing the cofactors just stored.
    return a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
}

// Signed volume spanned by the three axes; negative when they form a mirrored basis.
float Det3(Vector3 a, Vector3 b, Vector3 c) {
    return Vector3::Dot(a, Vector3::Cross(b, c));
}

}  // namespace

float Matrix4x4::determinant() const {
    float adj[16];
    return Cofactors(m, adj);
}

Matrix4x4 Matrix4x4::inverse() const {
    Matrix4x4 r;
    const float det = Cofactors(m, r.m);
    // Only an exactly zero or non-finite determinant counts as singular, so a nearly singular
    // matrix is still divided and may give huge values. Callers can recognise failure by the zero
    // matrix.
    if (det == 0.0f || !std::isfinite(det)) return zero();
    // For a diagonal of 2, 2, 2, 1 the determinant is 8 and the first cofactor 4, giving 0.5.
    for (float& v : r.m) v /= det;
    return r;
}

Vector3 Matrix4x4::lossyScale() const {
    const Vector3 c0 = GetColumn(0).xyz(), c1 = GetColumn(1).xyz(), c2 = GetColumn(2).xyz();
    const float sx = c0.magnitude();
    // Column lengths cannot show which axis was flipped, so mirroring is always reported on x: a
    // scale of (1, -1, 1) comes back as (-1, 1, 1).
    return {Det3(c0, c1, c2) < 0.0f ? -sx : sx, c1.magnitude(), c2.magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    Vector3 c0 = GetColumn(0).xyz();
    const Vector3 c1 = GetColumn(1).xyz(), c2 = GetColumn(2).xyz();
    // Mirrored axes cannot be expressed as a rotation. Flipping x matches the negative x from
    // lossyScale(), so the two still recombine to the same matrix when there is no shear.
    if (Det3(c0, c1, c2) < 0.0f) c0 = -c0;
    return Quaternion::FromBasis(c0.normalized(), c1.normalized(), c2.normalized());
}

}  // namespace engine
