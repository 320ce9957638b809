/*
 * Loads render content from JSON and checks that references in a scene reach the right meshes and
 * materials. SetUp writes one valid material and one file of the wrong kind into a temporary
 * folder and makes that folder the content root. The first test builds a scene mixing file and
 * built-in assets and inspects the components it creates; the second asks for the wrong kind
 * directly and expects an explained refusal.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/WorldFixture.h"

namespace render_content_test {

class RenderContent : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::AssetDatabase::SetContentRoot(content.path());
        // An ofstream does not create missing folders, so without this the files below would
        // silently not be written.
        std::filesystem::create_directories(content.path() / "materials");
        std::ofstream(content.path() / "materials/rock.json")
            << R"({"type": "Material", "fields": {"shader": "Standard", "color": [0.5, 0.25, 0, 1],
                  "mainTextureScale": [2, 3]}})";
        // Well-formed JSON naming a registered type, so the refusal comes from the kind of type
        // and not from parsing.
        std::ofstream(content.path() / "materials/bad.json") << R"({"type": "MeshRenderer", "fields": {}})";
    }
    testing_support::TempFolder content;
};

TEST_F(RenderContent, ScenesUseMaterialFilesAndBuiltInMeshes) {
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneFromDocument(engine::Json::parse(R"({"objects": [
        {"id": 1, "name": "Rock", "components": [
            {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": "builtin/Cube"}}},
            {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"asset": "materials/rock.json"},
                                                                   {"asset": "builtin/Default-Material"}]}}]}
    ]})"), "rock", 1, engine::LoadSceneMode::Single, error))
        << error;
    auto* go = engine::GameObject::Find("Rock");
    ASSERT_NE(go, nullptr);
    auto* mesh = go->GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    // Compared with a freshly built cube rather than a fixed number, so a change to the primitive
    // does not break this test.
    EXPECT_EQ(mesh->vertices().size(), engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube)->vertices().size());
    const auto& mats = go->GetComponent<engine::MeshRenderer>()->sharedMaterials;
    ASSERT_EQ(mats.size(), 2u);
    // These are the second entries of the colour and scale arrays in rock.json, which shows that
    // the file was read and the order of components kept.
    EXPECT_FLOAT_EQ(mats[0]->color().g, 0.25f);
    EXPECT_FLOAT_EQ(mats[0]->mainTextureScale().y, 3.0f);
    // Pointer equality: the scene refers to the shared built-in material itself, not to a copy.
    EXPECT_EQ(mats[1].get(), engine::AssetDatabase::Load<engine::Material>("builtin/Default-Material"));
}

TEST_F(RenderContent, AComponentTypeIsNotAnAsset) {
    std::string error;
    EXPECT_EQ(engine::AssetDatabase::Load("materials/bad.json", error), nullptr);
    EXPECT_NE(error.find("is a component, not an asset"), std::string::npos) << error;
}

}  // namespace render_content_test
