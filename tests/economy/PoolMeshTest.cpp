/*
 * Checks the liquid box mesh and the wave that moves its surface. Activating a pool builds the
 * mesh from the object's scale; after that SetValue gives a target fill, and stepping the world
 * moves lastValue towards it and rewrites the heights of the surface vertices. The tests read the
 * vertices back and compare them with plain arithmetic or with LiquidWave itself. Time comes from
 * the fixture's steps, so nothing moves between them.
 */
#include <cmath>

#include "economy/BoxMeshCreator.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameCoreFixture.h"

namespace economy_test {

class PoolMesh : public game_test::GameCoreFixture {
protected:
    // The object stays inactive until scale, filter, renderer and weight are set, so activation
    // already sees the final values. Set the scale before that, since the mesh takes its size from
    // it.
    BoxMeshCreator* MakePool(engine::Vector3 size, float weight = 0) {
        auto* o = Make("Pool");
        o->SetActive(false);
        o->transform()->SetLocalScale(size);
        o->AddComponent<engine::MeshFilter>();
        o->AddComponent<engine::MeshRenderer>();
        auto* pool = o->AddComponent<BoxMeshCreator>();
        pool->wave.oilWeightDown = weight;
        o->SetActive(true);
        return pool;
    }
};

TEST_F(PoolMesh, SliceCountFollowsSinglePrecisionLength) {
    // count = int(sx / 0.05) + 1 in single precision (0.3f / 0.05f is exactly 6 there).
    const struct {
        float length;
        int slices;
    } cases[] = {{1.0f, 22}, {0.3f, 8}, {0.05f, 3}, {2.0f, 42}};
    // For length 1.0 the count is 20 + 1 = 21, giving 22 slices, 4 + 4 * 22 = 92 vertices and 2 +
    // 2 * 22 = 46 surface indexes.
    for (const auto& c : cases) {
        auto* pool = MakePool({c.length, 1, 1});
        const int count = static_cast<int>(c.length / BoxMeshCreator::offsetVertical) + 1;
        EXPECT_EQ(count + 1, c.slices) << c.length;
        EXPECT_EQ(pool->mesh()->vertexCount(), 4 + 4 * c.slices) << c.length;
        EXPECT_EQ(static_cast<int>(pool->surface.indexHight.size()), 2 + 2 * c.slices);
        EXPECT_FLOAT_EQ(pool->surface.baseHeightValue, 1.0f);
        // The size has moved into the vertices, so the scale must return to one or the box would
        // be scaled twice.
        EXPECT_EQ(pool->transform()->localScale(), engine::Vector3::one());
    }
    auto* metre = MakePool({1, 1, 1});
    // Slices are 1/21 apart, the first on the near end and the last on the far end.
    EXPECT_NEAR(metre->mesh()->vertices()[4].x, -0.5f, 1e-6f);
    // Vertices 0 to 3 come before the slices and a slice takes four, so 4 and 8 begin neighbouring
    // slices. 22 slices leave 21 gaps.
    EXPECT_NEAR(metre->mesh()->vertices()[8].x - metre->mesh()->vertices()[4].x, 1.0f / 21, 1e-5f);
    EXPECT_NEAR(metre->mesh()->vertices().back().x, 0.5f, 1e-5f);
}

TEST_F(PoolMesh, SurfaceStandsAtTheFillAndDrainsAway) {
    settings->oilSpeedAnimation = 2;
    auto* pool = MakePool({1, 1, 1});
    // Without waves the surface is flat, so its height follows from the fill alone.
    pool->wave.waveHeight = 0;
    pool->wave.randomHeight = 0;
    EXPECT_FALSE(pool->enabled());  // only while visible
    pool->SetEnabled(true);
    Step(1);
    const int top = pool->surface.indexHight[0];
    // At fill 1 the surface rests half an amplitude below the top (amplitude 0 here).
    EXPECT_NEAR(pool->mesh()->vertices()[top].y, 0.5f, 1e-4f);
    pool->SetValue(0.5f);
    RunFor(5.0f);
    EXPECT_NEAR(pool->lastValue, 0.5f, 1e-3f);
    // Half of a box of height 1 standing on -0.5 puts the surface at 0, while the bottom vertices
    // stay at -0.5.
    EXPECT_NEAR(pool->mesh()->vertices()[top].y, 0.0f, 1e-3f);
    EXPECT_NEAR(pool->mesh()->vertices()[pool->surface.indexLow[0]].y, -0.5f, 1e-6f);

    pool->SetValue(0);
    float previous = pool->lastValue;
    // While draining, the fill may rest between steps but must not rise. The loop ends early if
    // the pool has already switched itself off.
    for (int i = 0; i < 30 && pool->gameObject()->activeSelf(); ++i) {
        Step(1);
        EXPECT_LE(pool->lastValue, previous);
        previous = pool->lastValue;
    }
    RunFor(10.0f);
    EXPECT_FALSE(pool->gameObject()->activeSelf());
}

TEST_F(PoolMesh, EverySurfaceVertexFollowsTheWaveFormula) {
    settings->oilSpeedAnimation = 2;
    auto* pool = MakePool({1, 0.6f, 0.4f});
    pool->SetEnabled(true);
    pool->SetValue(0.7f);
    RunFor(1.3f);
    const LiquidWave wave = pool->wave;
    // The heights were written for the latest step, so the formula needs that same time and the
    // pool's current lastValue, not the target of 0.7.
    const float t = engine::Time::time();
    for (int i : pool->surface.indexHight) {
        const engine::Vector3 rest = pool->surface.baseHeight[i];
        float r1, r2;
        wave.Seed(rest, r1, r2);
        EXPECT_NEAR(pool->mesh()->vertices()[i].y, wave.Height(rest, r1, r2, t, pool->lastValue, pool->surface.baseHeightValue), 1e-4f);
        // Waves move vertices only up and down, so x must match the rest position exactly.
        EXPECT_EQ(pool->mesh()->vertices()[i].x, rest.x);
    }
}

TEST_F(PoolMesh, NotANumberFillDrainsInsteadOfBreakingTheMesh) {
    auto* pool = MakePool({1, 1, 1});
    // NaN fails ordinary range comparisons and would spread into the vertex heights, so it has to
    // be stored as 0. SetValue without an argument reads the stored fill.
    pool->SetValue(std::nanf(""));
    EXPECT_EQ(pool->SetValue(), 0.0f);
}

TEST_F(PoolMesh, WeightMakesTheWaveFasterAndHigher) {
    LiquidWave plain;
    plain.randomHeight = 0;
    LiquidWave heavy = plain;
    heavy.oilWeightDown = 0.5f;
    const engine::Vector3 rest{0.2f, 0.5f, 0};
    // At fill 1 and base height 1 this leaves only minus half the wave height.
    const float offset = 1 * 1 - 1 - plain.waveHeight * 0.5f;
    for (float t : {0.0f, 0.4f, 1.3f}) {
        // Weight 0.5 scales both speed and amplitude by 1.5. Once rest height and offset are
        // removed, the heavy wave at 0.4 s must equal the plain one at 0.6 s.
        const float w = (plain.Height(rest, 0, 0, t * 1.5f, 1, 1) - rest.y - offset) / plain.waveHeight;
        const float h = (heavy.Height(rest, 0, 0, t, 1, 1) - rest.y - offset) / (heavy.waveHeight * 1.5f);
        EXPECT_NEAR(w, h, 1e-5f) << t;
    }
    float a1, a2, b1, b2;
    // Seeds depend only on the rest position; if they changed between calls, a vertex would jump
    // from frame to frame.
    plain.Seed(rest, a1, a2);
    plain.Seed(rest, b1, b2);
    EXPECT_EQ(a1, b1);
    EXPECT_EQ(a2, b2);
}

}  // namespace economy_test
