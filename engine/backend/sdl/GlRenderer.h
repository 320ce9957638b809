#pragma once
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/GlProgram.h"
#include "engine/backend/sdl/GlResources.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Camera;
class Material;
class RenderTexture;
class ShaderProperties;

// Draws the world's cameras with OpenGL 3.3 core into an off-screen frame (so the last frame can be
// read back for screenshots), then shows it in the window. Cameras draw by depth, each into its target
// texture or the frame, inside its viewport rect, clearing to the gradient sky, a colour or nothing;
// opaque things first, transparent ones after, farthest first.
class GlRenderer {
public:
    GlRenderer() = default;
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    bool Init(std::string& error);

    // Starts a frame of the given size in pixels.
    void BeginFrame(int width, int height);
    void DrawCameras();
    // Screen-space drawing (origin bottom-left, pixels) over the frame, blended, no depth.
    void BeginOverlay();
    void DrawOverlay(const std::vector<GlVertex>& triangles, GLuint texture);
    // Copies the frame to the window's back buffer.
    void EndFrame();

    // The last frame, row 0 at the bottom; null before the first frame.
    std::unique_ptr<Texture2D> ReadFrame() const;
    // What a camera last drew into the render texture; null if nothing was.
    std::unique_ptr<Texture2D> ReadTarget(const RenderTexture& texture) const;

    GlResources& resources() { return *resources_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Item;
    std::unique_ptr<Texture2D> ReadFramebuffer(GLuint fbo, int width, int height) const;
    void DrawCamera(Camera& camera);
    void CollectItems(Camera& camera, std::vector<Item>& items);
    void DrawSky(const Matrix4x4& viewProjection);
    void DrawDebugLines(Camera& camera);
    void DrawItem(const Item& item);
    void BindMaterial(const Material* material, const ShaderProperties* block);

    std::unique_ptr<GlResources> resources_;
    GlProgram main_;
    GlProgram sky_;
    GLuint skyVao_ = 0;
    GLuint frameFbo_ = 0, frameColor_ = 0, frameDepth_ = 0;
    int width_ = 0, height_ = 0;
    bool framed_ = false;
};

}  // namespace engine
