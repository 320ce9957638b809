#pragma once
#include "engine/core/Ptr.h"
#include "engine/render/Texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, Default = 7 };

// An image a camera renders into. Headless it holds no pixels; a backend allocates on Create.
class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    // Sizes are clamped to 1..Texture2D::kMaxSide (logged).
    RenderTexture(int width, int height, int depth = 24, RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int width() const override { return width_; }
    int height() const override { return height_; }
    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    // Changing the size of a created texture releases it first.
    void SetSize(int width, int height);

    bool Create();
    void Release() { created_ = false; }
    bool IsCreated() const { return created_; }

    static RenderTexture* active() { return active_.get(); }
    static void SetActive(RenderTexture* texture) { active_ = texture; }

private:
    int width_ = 256;
    int height_ = 256;
    int depth_ = 24;
    RenderTextureFormat format_ = RenderTextureFormat::ARGB32;
    bool created_ = false;
    // Reset by EngineState::Reset (engine/core/EngineState.cpp): add new statics there.
    static inline Ptr<RenderTexture> active_;
};

}  // namespace engine
