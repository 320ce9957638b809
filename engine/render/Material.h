#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

// Named shader inputs: floats, colours, vectors and textures keyed by property id.
// Shared by Material and MaterialPropertyBlock.
class ShaderProperties {
public:
    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetColor(int id, Color value) { colors_[id] = value; }
    void SetVector(int id, Vector4 value) { vectors_[id] = value; }
    void SetTexture(int id, Ptr<Texture> value) { textures_[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
    void SetVector(std::string_view name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
    void SetTexture(std::string_view name, Ptr<Texture> value) { SetTexture(Shader::PropertyToID(name), value); }

    // Missing properties read as 0, black, zero and null.
    float GetFloat(int id) const;
    Color GetColor(int id) const;
    Vector4 GetVector(int id) const;
    Texture* GetTexture(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    Texture* GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }

    bool Has(int id) const;
    void Clear();
    bool empty() const { return floats_.empty() && colors_.empty() && vectors_.empty() && textures_.empty(); }

    const std::map<int, float>& floats() const { return floats_; }
    const std::map<int, Color>& colors() const { return colors_; }
    const std::map<int, Vector4>& vectors() const { return vectors_; }
    const std::map<int, Ptr<Texture>>& textures() const { return textures_; }

private:
    std::map<int, float> floats_;
    std::map<int, Color> colors_;
    std::map<int, Vector4> vectors_;
    std::map<int, Ptr<Texture>> textures_;
};

// Per-draw overrides passed with a draw call.
class MaterialPropertyBlock : public ShaderProperties {};

// A shader by name plus its inputs. "_Color" and "_MainTex" (with its offset and scale) are the main ones.
class Material : public Object {
public:
    Material();
    explicit Material(std::string shaderName);
    // Copies the shader, the properties and the render queue (not the identity).
    Material(const Material& source);
    std::unique_ptr<Material> Clone() const { return std::make_unique<Material>(*this); }
    void CopyPropertiesFromMaterial(const Material& source);

    std::string shader = "Standard";
    // -1: the shader's own queue.
    int renderQueue = -1;

    Color color() const { return properties_.GetColor(ColorId()); }
    void SetColor(Color value) { properties_.SetColor(ColorId(), value); }
    Texture* mainTexture() const { return properties_.GetTexture(MainTexId()); }
    void SetMainTexture(Ptr<Texture> value) { properties_.SetTexture(MainTexId(), value); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(MainTexId()); }
    void SetMainTextureOffset(Vector2 value) { SetTextureOffset(MainTexId(), value); }
    Vector2 mainTextureScale() const { return GetTextureScale(MainTexId()); }
    void SetMainTextureScale(Vector2 value) { SetTextureScale(MainTexId(), value); }

    // Offset (x, y) and scale (z, w) of a texture property; the scale defaults to (1, 1).
    Vector2 GetTextureOffset(int id) const;
    Vector2 GetTextureScale(int id) const;
    void SetTextureOffset(int id, Vector2 value);
    void SetTextureScale(int id, Vector2 value);

    template <class Key>
    void SetFloat(Key key, float value) { properties_.SetFloat(key, value); }
    template <class Key>
    float GetFloat(Key key) const { return properties_.GetFloat(key); }
    template <class Key>
    void SetInt(Key key, int value) { properties_.SetFloat(key, static_cast<float>(value)); }
    template <class Key>
    int GetInt(Key key) const { return static_cast<int>(properties_.GetFloat(key)); }
    template <class Key>
    void SetColor(Key key, Color value) { properties_.SetColor(key, value); }
    template <class Key>
    Color GetColor(Key key) const { return properties_.GetColor(key); }
    template <class Key>
    void SetVector(Key key, Vector4 value) { properties_.SetVector(key, value); }
    template <class Key>
    Vector4 GetVector(Key key) const { return properties_.GetVector(key); }
    template <class Key>
    void SetTexture(Key key, Ptr<Texture> value) { properties_.SetTexture(key, value); }
    template <class Key>
    Texture* GetTexture(Key key) const { return properties_.GetTexture(key); }

    // True for the main colour and texture and for every property that was set.
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

    const ShaderProperties& properties() const { return properties_; }

    static int ColorId();
    static int MainTexId();

private:
    ShaderProperties properties_;
    std::map<int, Vector4> textureScaleOffset_;
};

}  // namespace engine
