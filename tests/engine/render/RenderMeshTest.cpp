/*
 * Checks mesh geometry, the refusal of bad mesh data, the split between shared and per-object
 * assets, and the saving of curves and gradients. Primitives are tested triangle by triangle for
 * size and winding. The sharing test takes private copies through mesh() and material(), changes
 * them, and looks at the shared originals through a second object. The codec test writes values
 * out, reads them back and compares what they evaluate to.
 */
#include <gtest/gtest.h>

#include "engine/reflect/LoadContext.h"
#include "engine/render/CurveCodecs.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

class RenderMeshTest : public testing_support::WorldFixture {};

TEST_F(RenderMeshTest, PrimitivesFaceOutwardWithExpectedBounds) {
    const struct {
        PrimitiveType type;
        Vector3 size;
        // Selects how outward is found: from the triangle's own position for closed shapes, from
        // the normal field for flat ones.
        bool closed;
        Vector3 normal;  // for flat shapes
    } cases[] = {
        {PrimitiveType::Cube, {1, 1, 1}, true, {}},
        {PrimitiveType::Sphere, {1, 1, 1}, true, {}},
        {PrimitiveType::Capsule, {1, 2, 1}, true, {}},
        {PrimitiveType::Cylinder, {1, 2, 1}, true, {}},
        {PrimitiveType::Plane, {10, 0, 10}, false, Vector3::up()},
        {PrimitiveType::Quad, {1, 1, 0}, false, Vector3::back()},
    };
    for (const auto& c : cases) {
        const auto mesh = Mesh::CreatePrimitive(c.type);
        const Vector3 size = mesh->bounds().size();
        EXPECT_NEAR(size.x, c.size.x, 1e-3f) << mesh->name();
        EXPECT_NEAR(size.y, c.size.y, 1e-3f) << mesh->name();
        EXPECT_NEAR(size.z, c.size.z, 1e-3f) << mesh->name();
        const auto tris = mesh->triangles();
        ASSERT_FALSE(tris.empty());
        const auto& v = mesh->vertices();
        for (std::size_t i = 0; i < tris.size(); i += 3) {
            const Vector3 a = v[tris[i]], b = v[tris[i + 1]], cc = v[tris[i + 2]];
            // The cross product of two edges points to the side the winding faces. For (0,0,0),
            // (0,1,0), (1,0,0) it is (0,0,-1), which is the back direction expected of the quad.
            const Vector3 face = Vector3::Cross(b - a, cc - a);
            // Closed primitives surround the origin, so a triangle's centre, taken as a vector
            // from the origin, points outward.
            const Vector3 out = c.closed ? (a + b + cc) / 3.0f : c.normal;
            ASSERT_GT(Vector3::Dot(face, out), 0.0f) << mesh->name() << " triangle " << i / 3;
        }
        // Recalculated normals agree with the built ones on flat faces.
        auto copy = std::make_unique<Mesh>(*mesh);
        copy->RecalculateNormals();
        // For unit normals a dot product above 0.5 means less than 60 degrees apart, which leaves
        // room for different smoothing on curved shapes.
        EXPECT_GT(Vector3::Dot(copy->normals()[0], mesh->normals()[0]), 0.5f) << mesh->name();
    }
}

TEST_F(RenderMeshTest, BadTrianglesAndArraysAreRefused) {
    Mesh m;
    const std::vector<Vector3> verts = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    // Vertices go in first, because the triangle indices are checked against them: with three
    // vertices only 0 to 2 are valid.
    m.SetVertices(verts);
    m.SetTriangles(std::vector<int>{0, 1, 2});
    // Three refusals, one error each: index 3 does not exist, two indices do not make a triangle,
    // and two colours do not match three vertices. The triangles set before must survive.
    m.SetTriangles(std::vector<int>{0, 1, 3});
    m.SetTriangles(std::vector<int>{0, 1});
    m.SetColors(std::vector<Color>(2));
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(m.colors().empty());
    EXPECT_EQ(log.errors.size(), 3u);
}

TEST_F(RenderMeshTest, PerObjectMeshAndMaterialCopiesLeaveSharedAssetsAlone) {
    GameObject* a = CreatePrimitive(PrimitiveType::Cube);
    GameObject* b = CreatePrimitive(PrimitiveType::Cube);
    auto* fa = a->GetComponent<MeshFilter>();
    auto* fb = b->GetComponent<MeshFilter>();
    ASSERT_EQ(fa->sharedMesh(), fb->sharedMesh());
    // The first call to mesh() gives this object a private copy; sharedMesh() on the other object
    // still returns the common one.
    Mesh* own = fa->mesh();
    EXPECT_NE(own, fb->sharedMesh());
    EXPECT_EQ(fa->mesh(), own) << "the copy is made once";
    // Emptying the copy is the harshest change available; the shared cube must keep its 24
    // vertices, four for each of six faces.
    own->SetVertices(std::vector<Vector3>{});
    EXPECT_EQ(fb->sharedMesh()->vertexCount(), 24);

    auto* ra = a->GetComponent<MeshRenderer>();
    auto* rb = b->GetComponent<MeshRenderer>();
    Material* shared = rb->sharedMaterial();
    Material* mine = ra->material();
    EXPECT_NE(mine, shared);
    EXPECT_EQ(ra->material(), mine);
    mine->SetColor(Color{1, 0, 0, 1});
    mine->SetFloat("_Glow", 2.0f);
    EXPECT_EQ(shared->color(), (Color{1, 1, 1, 1}));
    EXPECT_FALSE(shared->HasProperty("_Glow"));
    // Set by name and read by id, so both ways must reach the same property.
    EXPECT_FLOAT_EQ(mine->GetFloat(Shader::PropertyToID("_Glow")), 2.0f);
    const auto clone = mine->Clone();
    EXPECT_EQ(clone->color(), (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(clone->mainTextureScale().x, 1.0f);
}

TEST_F(RenderMeshTest, CurveAndGradientFieldsRoundTrip) {
    // The infinite tangent is included because JSON has no number for infinity, so the codec has
    // to carry it in some other form.
    AnimationCurve curve{Keyframe(0.0f, 1.0f, 0.0f, std::numeric_limits<float>::infinity()), Keyframe(2.0f, 3.0f)};
    curve.postWrapMode = WrapMode::Loop;
    SaveContext save;
    LoadContext load;
    std::string error;
    AnimationCurve back;
    ASSERT_TRUE(FieldCodec<AnimationCurve>::Read(FieldCodec<AnimationCurve>::Write(curve, save), back, load, error));
    ASSERT_EQ(back.length(), 2);
    EXPECT_TRUE(std::isinf(back[0].outTangent));
    EXPECT_EQ(back.postWrapMode, WrapMode::Loop);
    EXPECT_FLOAT_EQ(back.Evaluate(1.0f), curve.Evaluate(1.0f));

    Gradient g;
    g.SetKeys({{Color{1, 0, 0, 1}, 0.0f}, {Color{0, 0, 1, 1}, 1.0f}}, {{1.0f, 0.0f}, {0.2f, 1.0f}});
    Gradient gb;
    ASSERT_TRUE(FieldCodec<Gradient>::Read(FieldCodec<Gradient>::Write(g, save), gb, load, error));
    // Halfway, every channel lies between two keys, for example alpha at 0.6 between 1 and 0.2, so
    // a lost or shifted key would show.
    EXPECT_EQ(gb.Evaluate(0.5f), g.Evaluate(0.5f));

    // Each text is valid JSON of the wrong shape: keys that are no array, a bare list with a
    // one-number key, text in place of a number, and a wrap mode of 9.
    for (const char* bad : {R"({"keys": 3})", R"([[1]])", R"({"keys": [[0, "x"]]})", R"({"keys": [], "preWrapMode": 9})"})
        EXPECT_FALSE(FieldCodec<AnimationCurve>::Read(Json::parse(bad), back, load, error)) << bad;
}

}  // namespace
