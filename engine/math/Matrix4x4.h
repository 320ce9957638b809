/*
 * Builds, combines and applies 4x4 transforms held as sixteen floats. Translate, Scale and Ortho
 * start from the identity and overwrite just the entries they need, while Rotate and LookAt go
 * through TRS. Matrices chain with operator*, right-hand factor first, and reach points and
 * directions through the Multiply methods, which differ in how they treat translation and the
 * bottom row.
 */
#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// Column-major 4x4 matrix acting on column vectors: element (row, col) is m[col * 4 + row].
struct Matrix4x4 {
    // Each group of four is one column, so m[12], m[13] and m[14] hold the translation and m[3],
    // m[7], m[11] and m[15] form the bottom row.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // Default is the identity.
    constexpr Matrix4x4() = default;
    // Columns.
    constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    static constexpr Matrix4x4 identity() { return {}; }
    static constexpr Matrix4x4 zero() {
        return {Vector4::zero(), Vector4::zero(), Vector4::zero(), Vector4::zero()};
    }

    // Indices are not checked; both must be 0 to 3. For example (0, 3) reads m[12], the x
    // translation.
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }

    constexpr Vector4 GetColumn(int i) const { return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]}; }
    constexpr Vector4 GetRow(int i) const { return {m[i], m[4 + i], m[8 + i], m[12 + i]}; }
    constexpr void SetColumn(int i, Vector4 c) {
        m[i * 4] = c.x;
        m[i * 4 + 1] = c.y;
        m[i * 4 + 2] = c.z;
        m[i * 4 + 3] = c.w;
    }
    constexpr void SetRow(int i, Vector4 r) {
        m[i] = r.x;
        m[4 + i] = r.y;
        m[8 + i] = r.z;
        m[12 + i] = r.w;
    }
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    static constexpr Matrix4x4 Translate(Vector3 v) {
        Matrix4x4 r;
        r.m[12] = v.x;
        r.m[13] = v.y;
        r.m[14] = v.z;
        return r;
    }
    static constexpr Matrix4x4 Scale(Vector3 v) {
        Matrix4x4 r;
        r.m[0] = v.x;
        r.m[5] = v.y;
        r.m[10] = v.z;
        return r;
    }
    // Needs a unit quaternion, as TRS does.
    static constexpr Matrix4x4 Rotate(Quaternion q) { return TRS(Vector3::zero(), q, Vector3::one()); }
    // Translation * rotation * scale.
    static constexpr Matrix4x4 TRS(Vector3 pos, Quaternion q, Vector3 s);
    // Object-to-world matrix placing an object at from, its forward toward to.
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up) {
        // The object's +z axis ends up facing to, so this is a placement matrix and not a view
        // matrix, whose space looks down -z. When from equals to, LookRotation logs a warning and
        // the rotation is the identity.
        return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
    }
    // Clip-space projections with depth in [-1, 1]; view space looks down -z.
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    static constexpr Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                                     float zFar);

    float determinant() const;
    // A singular matrix gives the zero matrix.
    Matrix4x4 inverse() const;
    constexpr Matrix4x4 transpose() const {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) r(row, c) = (*this)(c, row);
        return r;
    }
    // Rotation of the upper 3x3 with scale removed (negative determinant flips x scale).
    Quaternion rotation() const;
    // Column lengths; x is negative when the matrix mirrors.
    Vector3 lossyScale() const;

    // Full transform with the perspective divide.
    constexpr Vector3 MultiplyPoint(Vector3 p) const {
        const Vector3 r = MultiplyPoint3x4(p);
        // This is the bottom row applied to (p, 1). For a TRS matrix it comes to 1, so the result
        // matches MultiplyPoint3x4; a w of 0 has no finite quotient, and the undivided point is
        // returned.
        const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
        return w != 0.0f ? r / w : r;
    }
    // Affine transform: ignores the bottom row.
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // Direction: upper 3x3 only.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        // Leaving out m[12] to m[14] makes the result independent of translation. Scale still
        // applies, so a unit vector may not stay unit length, and surface normals under uneven
        // scale need the inverse transpose instead.
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
};

// The product applies b first, then a, so order matters: Translate(1, 0, 0) * Scale(2, 2, 2) takes
// x = 3 to 7, while the reverse order takes it to 8.
constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r = Matrix4x4::zero();
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, c);
            r(row, c) = sum;
        }
    return r;
}

// v.w decides how translation acts: 1 adds it in full, 0 drops it. The result keeps its own w, and
// any perspective divide is left to the caller.
constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
            a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
            a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
            a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

// Each of the first three columns is a rotated axis times its scale, which applies scale before
// rotation. The entries assume q has unit length, and nothing here normalises it. A 90 degree turn
// about y has y = w = 0.7071, so yy and wy are 0.5; column 0 becomes (0, 0, -1) and column 2
// becomes (1, 0, 0), taking +z to +x.
constexpr Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion q, Vector3 s) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {Vector4(1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy), 0.0f) * s.x,
            Vector4(2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx), 0.0f) * s.y,
            Vector4(2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy), 0.0f) * s.z,
            Vector4(pos, 1.0f)};
}

// Maps the box linearly onto [-1, 1] on each axis. The two bounds of each pair must differ,
// because their difference is a divisor.
constexpr Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                                     float zFar) {
    Matrix4x4 r;
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    // Negative because visible points have negative z. With zNear 1 and zFar 11 the scale is -0.2
    // and the offset -1.2, so z = -1 maps to -1 and z = -11 maps to 1.
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

}  // namespace engine
