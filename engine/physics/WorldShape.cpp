/*
 * Tests rays, boxes and spheres against one world-space box, sphere or capsule, and computes the
 * axis-aligned bounds around it. The kind decides which geometry fields are read, so the fields of
 * that kind must be filled in first. Tests that involve a box mostly move the other shape into the
 * box's frame, where the box is centred and axis-aligned. The queries work from the geometry and
 * not from the stored bounds, so ComputeBounds has to run again after a geometry change.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Projects p onto the line and clamps to the ends. With a = (0,0,0), b = (4,0,0) and p = (6,1,0),
// t is 24/16 = 1.5, clamped to 1, which gives b.
Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    // Coinciding ends would divide by zero below; a capsule of no length then acts as a sphere.
    if (len2 <= 1e-12f) return a;
    const float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Squared distance from a point to a box given in its own frame (centre at the origin).
float SqrDistanceToLocalBox(Vector3 p, Vector3 half) {
    float d = 0;
    for (int i = 0; i < 3; ++i) {
        // Negative while the point lies within the box on this axis, so an inside point gets
        // distance 0. For half (1,1,1) and p (3,0,2) the sum is 4 + 0 + 1 = 5.
        const float excess = std::fabs(p[i]) - half[i];
        if (excess > 0) d += excess * excess;
    }
    return d;
}

// Squared distance between a segment and a box (box frame). The distance along the segment is convex,
// so a golden-section search finds its minimum.
float SqrDistanceSegmentToLocalBox(Vector3 a, Vector3 b, Vector3 half) {
    // With this ratio one of the two probes can be reused after each narrowing, so a step costs
    // one new evaluation. The interval shrinks to about 0.618 of its length per step and falls
    // below 1e-6 after about 29 steps.
    constexpr float kRatio = 0.6180339887f;
    float lo = 0, hi = 1;
    auto f = [&](float t) { return SqrDistanceToLocalBox(a + (b - a) * t, half); };
    float x1 = hi - kRatio * (hi - lo), x2 = lo + kRatio * (hi - lo);
    float f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < 40 && hi - lo > 1e-6f; ++i) {
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kRatio * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kRatio * (hi - lo);
            f2 = f(x2);
        }
    }
    // The probes only approach the ends, so both ends are tested as well.
    return std::min({f(0), f(1), f1, f2});
}

// Entry distance of a ray into a sphere; false when the origin is inside or the sphere is missed.
bool RaySphere(Vector3 o, Vector3 d, Vector3 c, float r, float& t) {
    // Expects a unit d, which makes the quadratic's leading factor 1. From (0,0,-5) along +z to a
    // unit sphere at the origin: b = -5, cc = 24, disc = 1, so t = 5 - 1 = 4.
    const Vector3 oc = o - c;
    const float b = Vector3::Dot(oc, d);
    const float cc = oc.sqrMagnitude() - r * r;
    if (cc < 0) return false;
    const float disc = b * b - cc;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return t >= 0;
}

// Separating-axis test of two boxes given as centre, axes and half extents.
bool BoxesOverlap(Vector3 ca, const Vector3 (&ax)[3], Vector3 ha, Vector3 cb, const Vector3 (&bx)[3], Vector3 hb) {
    float r[3][3], absR[3][3];
    // Two nearly parallel edges have a cross product near zero, where rounding could look like a
    // gap. The small addition leans such cases towards overlap.
    constexpr float kEps = 1e-6f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vector3::Dot(ax[i], bx[j]);
            absR[i][j] = std::fabs(r[i][j]) + kEps;
        }
    const Vector3 tw = cb - ca;
    const float t[3] = {Vector3::Dot(tw, ax[0]), Vector3::Dot(tw, ax[1]), Vector3::Dot(tw, ax[2])};
    // First the face axes of box a, then those of box b, then the nine cross products of their
    // edges. A gap on one axis is enough to prove the boxes apart.
    for (int i = 0; i < 3; ++i) {
        const float rb = hb.x * absR[i][0] + hb.y * absR[i][1] + hb.z * absR[i][2];
        if (std::fabs(t[i]) > ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ha.x * absR[0][j] + ha.y * absR[1][j] + ha.z * absR[2][j];
        if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            const float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            // The axis is ax[i] x bx[j], left unnormalised: its length scales both sides of the
            // comparison alike.
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

void Axes(Quaternion q, Vector3 (&out)[3]) {
    out[0] = q * Vector3::right();
    out[1] = q * Vector3::up();
    out[2] = q * Vector3::forward();
}

}  // namespace

void WorldShape::ComputeBounds() {
    switch (kind) {
        case Kind::Box: {
            Vector3 ax[3];
            Axes(rotation, ax);
            // Sums the reach of the three box axes along each world axis. A box with half extents
            // (1,1,1) turned 45 degrees about up reaches about 1.414 on x and z, and 1 on y.
            const Vector3 ext = Abs(ax[0]) * halfExtents.x + Abs(ax[1]) * halfExtents.y + Abs(ax[2]) * halfExtents.z;
            aabbMin = center - ext;
            aabbMax = center + ext;
            break;
        }
        case Kind::Sphere:
            aabbMin = center - Vector3::one() * radius;
            aabbMax = center + Vector3::one() * radius;
            break;
        case Kind::Capsule:
            aabbMin = Vector3::Min(p0, p1) - Vector3::one() * radius;
            aabbMax = Vector3::Max(p0, p1) + Vector3::one() * radius;
            break;
    }
}

// Use the outputs only when this returns true: normal may already be written when the maxDistance
// check at the end fails.
bool WorldShape::Raycast(Vector3 o, Vector3 d, float maxDistance, float& distance, Vector3& normal) const {
    float t = 0;
    switch (kind) {
        case Kind::Box: {
            // Rotation keeps lengths, so a distance found in the box frame also holds in world
            // space.
            const Quaternion inv = Quaternion::Inverse(rotation);
            const Vector3 lo = inv * (o - center);
            const Vector3 ld = inv * d;
            float tEnter = -Mathf::Infinity, tExit = Mathf::Infinity;
            int enterAxis = -1;
            float enterSign = 0;
            bool inside = true;
            for (int i = 0; i < 3; ++i) {
                // An origin exactly on a face does not count as inside, so a ray going inwards
                // from there hits at distance 0.
                if (std::fabs(lo[i]) >= halfExtents[i]) inside = false;
                // A ray parallel to this pair of faces would divide by nearly zero. It either
                // misses the box or puts no limit on t here.
                if (std::fabs(ld[i]) < 1e-12f) {
                    if (std::fabs(lo[i]) > halfExtents[i]) return false;
                    continue;
                }
                float t1 = (-halfExtents[i] - lo[i]) / ld[i];
                float t2 = (halfExtents[i] - lo[i]) / ld[i];
                float sign = -1;
                if (t1 > t2) {
                    std::swap(t1, t2);
                    sign = 1;
                }
                // The last face plane entered is the one hit. With half extents 1, a ray from
                // (-3,0,0) along +x has t1 = 2 and t2 = 4, so it enters at 2 with normal -x.
                if (t1 > tEnter) {
                    tEnter = t1;
                    enterAxis = i;
                    enterSign = sign;
                }
                tExit = std::min(tExit, t2);
                if (tEnter > tExit) return false;
            }
            if (inside || enterAxis < 0 || tEnter < 0) return false;
            t = tEnter;
            Vector3 ln;
            ln[enterAxis] = enterSign;
            normal = rotation * ln;
            break;
        }
        case Kind::Sphere:
            if (!RaySphere(o, d, center, radius, t)) return false;
            normal = (o + d * t - center).normalized();
            break;
        case Kind::Capsule: {
            // Covers the whole capsule. The sphere tests below reject only origins within their
            // own ball, so a ray starting between the ends could otherwise hit a cap from inside.
            if ((o - ClosestOnSegment(p0, p1, o)).sqrMagnitude() < radius * radius) return false;
            bool found = false;
            float best = Mathf::Infinity, ts = 0;
            if (RaySphere(o, d, p0, radius, ts)) best = ts, found = true;
            if (RaySphere(o, d, p1, radius, ts) && ts < best) best = ts, found = true;
            const Vector3 ba = p1 - p0, oa = o - p0;
            const float baba = ba.sqrMagnitude(), bard = Vector3::Dot(ba, d), baoa = Vector3::Dot(ba, oa);
            // Near zero when the ray runs along the capsule's axis, where only the end spheres can
            // be entered first.
            const float a = baba - bard * bard;
            if (baba > 1e-12f && a > 1e-9f) {
                const float b = baba * Vector3::Dot(d, oa) - baoa * bard;
                const float c = baba * oa.sqrMagnitude() - baoa * baoa - radius * radius * baba;
                const float h = b * b - a * c;
                if (h >= 0) {
                    const float tc = (-b - std::sqrt(h)) / a;
                    // Position along the segment scaled by its squared length: for a segment of
                    // length 2 the valid range is 0 to 4. Hits beyond it are left to the end
                    // spheres.
                    const float y = baoa + tc * bard;
                    if (tc >= 0 && y > 0 && y < baba && tc < best) best = tc, found = true;
                }
            }
            if (!found) return false;
            t = best;
            const Vector3 p = o + d * t;
            normal = (p - ClosestOnSegment(p0, p1, p)).normalized();
            break;
        }
    }
    if (t > maxDistance) return false;
    distance = t;
    return true;
}

bool WorldShape::OverlapsBox(Vector3 bc, Vector3 bh, Quaternion br) const {
    // Negative half extents would shrink the reach in the tests below and report false gaps.
    bh = Abs(bh);
    switch (kind) {
        case Kind::Box: {
            Vector3 ax[3], bx[3];
            Axes(rotation, ax);
            Axes(br, bx);
            return BoxesOverlap(center, ax, halfExtents, bc, bx, bh);
        }
        case Kind::Sphere: {
            const Vector3 local = Quaternion::Inverse(br) * (center - bc);
            return SqrDistanceToLocalBox(local, bh) <= radius * radius;
        }
        case Kind::Capsule: {
            const Quaternion inv = Quaternion::Inverse(br);
            // Both ends move into the box frame, which leaves the distance between segment and box
            // unchanged. Touching counts as overlap.
            return SqrDistanceSegmentToLocalBox(inv * (p0 - bc), inv * (p1 - bc), bh) <= radius * radius;
        }
    }
    return false;
}

bool WorldShape::OverlapsSphere(Vector3 sc, float sr) const {
    sr = std::fabs(sr);
    switch (kind) {
        case Kind::Box: {
            const Vector3 local = Quaternion::Inverse(rotation) * (sc - center);
            return SqrDistanceToLocalBox(local, halfExtents) <= sr * sr;
        }
        case Kind::Sphere:
            // Compares squares to avoid a root. Radii 1 and 2 with centres 3 apart give 9 <= 9, so
            // touching spheres overlap.
            return (sc - center).sqrMagnitude() <= (sr + radius) * (sr + radius);
        case Kind::Capsule:
            return (sc - ClosestOnSegment(p0, p1, sc)).sqrMagnitude() <= (sr + radius) * (sr + radius);
    }
    return false;
}

}  // namespace engine
