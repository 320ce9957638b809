#pragma once
#include <array>
#include <vector>

#include "engine/math/Plane.h"

#include "engine/core/Ptr.h"
#include "engine/core/WorldSystem.h"
#include "engine/render/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace engine {

class Animator;
class Animation;
class Camera;
class ParticleSystem;

// Drives the frame-bound parts of rendering:
//  - AfterDelayedCalls (after Update, routines and delayed calls, before LateUpdate): animators and
//    clip players step.
//  - Render (after LateUpdate): particle systems simulate, then visibility is worked out against every
//    enabled camera (OnBecameVisible / OnBecameInvisible to the renderer's behaviours, disabled ones
//    included, so a behaviour may switch itself on when seen), then each camera by depth gets
//    OnPreRender and OnPostRender on the behaviours of its object.
//  - BeginFrame: the immediate draw queue empties and debug lines past their time go.
class RenderSystem : public WorldSystem {
public:
    // The current world's system (made on first use).
    static RenderSystem& Get();

    void BeginFrame() override;
    void AfterDelayedCalls() override;
    void Render() override;

    std::vector<DrawCall>& draws() { return draws_; }
    // Debug lines still shown; those past their time leave at the start of a frame.
    std::vector<DebugLine>& debugLines() { return debugLines_; }
    Color gizmoColor = Color::white();
    bool gizmosDrawing = false;
    int renderedFrames() const { return renderedFrames_; }

private:
    void UpdateVisibility();
    void SendToBehaviours(GameObject& object, const char* where, void (Behaviour::*fn)());

    struct View {
        std::array<Plane, 6> planes;
        int mask;
    };
    // Kept from frame to frame, so a steady frame makes no fresh buffers.
    std::vector<Animator*> animators_;
    std::vector<Animation*> animations_;
    std::vector<ParticleSystem*> particles_;
    std::vector<Camera*> cameras_;
    std::vector<View> views_;
    std::vector<Renderer*> renderers_;
    std::vector<Renderer*> changed_;
    std::vector<Ptr<Renderer>> nowVisible_;
    std::vector<Ptr<Renderer>> handles_;
    std::vector<Ptr<Behaviour>> targets_;
    unsigned pass_ = 0;
    std::vector<Ptr<Renderer>> visible_;
    std::vector<DrawCall> draws_;
    std::vector<DebugLine> debugLines_;
    int renderedFrames_ = 0;
};

}  // namespace engine
