/*
 * Stores shader inputs in one map per value type and builds materials on top of them. A material's
 * main colour and texture are ordinary entries under cached ids, while texture offset and scale
 * live in a separate map. Reads never insert entries; they fall back to defaults.
 */
#include "engine/render/Material.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

float ShaderProperties::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it != floats_.end() ? it->second : 0.0f;
}
// A missing colour also has alpha 0, so it differs from opaque black.
Color ShaderProperties::GetColor(int id) const {
    auto it = colors_.find(id);
    return it != colors_.end() ? it->second : Color{0.0f, 0.0f, 0.0f, 0.0f};
}
Vector4 ShaderProperties::GetVector(int id) const {
    auto it = vectors_.find(id);
    return it != vectors_.end() ? it->second : Vector4{};
}
Texture* ShaderProperties::GetTexture(int id) const {
    auto it = textures_.find(id);
    return it != textures_.end() ? it->second.get() : nullptr;
}
// Tells a missing property from one that was set to its default. The maps are independent, so one
// id may hold both a float and a colour.
bool ShaderProperties::Has(int id) const {
    return floats_.contains(id) || colors_.contains(id) || vectors_.contains(id) || textures_.contains(id);
}
void ShaderProperties::Clear() {
    floats_.clear();
    colors_.clear();
    vectors_.clear();
    textures_.clear();
}

// The name is looked up on the first call only; later calls reuse the id.
int Material::ColorId() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}
int Material::MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

// Without this entry a new material's colour would read as transparent black.
Material::Material() {
    SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
}

Material::Material(std::string shaderName) : Material() {
    shader = std::move(shaderName);
}

// The base is default-constructed rather than copied, so the name has to be carried over by hand.
Material::Material(const Material& source) : Object() {
    SetName(source.name());
    CopyPropertiesFromMaterial(source);
}

// Replaces the whole property set: anything set only on this material is lost. The name stays.
void Material::CopyPropertiesFromMaterial(const Material& source) {
    shader = source.shader;
    renderQueue = source.renderQueue;
    properties_ = source.properties_;
    textureScaleOffset_ = source.textureScaleOffset_;
}

Vector2 Material::GetTextureOffset(int id) const {
    auto it = textureScaleOffset_.find(id);
    return it != textureScaleOffset_.end() ? Vector2{it->second.x, it->second.y} : Vector2{};
}
Vector2 Material::GetTextureScale(int id) const {
    auto it = textureScaleOffset_.find(id);
    return it != textureScaleOffset_.end() ? Vector2{it->second.z, it->second.w} : Vector2{1.0f, 1.0f};
}
// Offset and scale share one vector, so the other half is read first. On an untouched texture,
// offset (0.5, 0) stores (0.5, 0, 1, 1); writing zeros there would collapse the scale.
void Material::SetTextureOffset(int id, Vector2 value) {
    const Vector2 scale = GetTextureScale(id);
    textureScaleOffset_[id] = {value.x, value.y, scale.x, scale.y};
}
void Material::SetTextureScale(int id, Vector2 value) {
    const Vector2 offset = GetTextureOffset(id);
    textureScaleOffset_[id] = {offset.x, offset.y, value.x, value.y};
}

// The main texture counts as present even when none was assigned, so true does not promise a
// non-null texture.
bool Material::HasProperty(int id) const {
    return id == ColorId() || id == MainTexId() || properties_.Has(id);
}

// Colour and main texture values sit in maps rather than members, so they are registered through
// accessors.
ISLE_TYPE(Material) {
    type.Base<Object>()
        .Field("shader", &Material::shader)
        .Field("renderQueue", &Material::renderQueue)
        .Property<Color>("color", [](const Material& m) { return m.color(); },
                         [](Material& m, Color c) { m.SetColor(c); })
        .Property<Ptr<Texture>>("mainTexture", [](const Material& m) { return Ptr<Texture>(m.mainTexture()); },
                                [](Material& m, Ptr<Texture> t) { m.SetMainTexture(t); })
        .Property<Vector2>("mainTextureOffset", [](const Material& m) { return m.mainTextureOffset(); },
                           [](Material& m, Vector2 v) { m.SetMainTextureOffset(v); })
        .Property<Vector2>("mainTextureScale", [](const Material& m) { return m.mainTextureScale(); },
                           [](Material& m, Vector2 v) { m.SetMainTextureScale(v); });
}

}  // namespace engine
