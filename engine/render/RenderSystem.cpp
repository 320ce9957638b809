/*
 * Advances animation and particles each frame, works out which renderers a camera can see, and
 * sends visibility and camera callbacks. BeginFrame, AfterDelayedCalls and Render share member
 * vectors as scratch space, refilled on each use. UpdateVisibility stamps renderers with a pass
 * number and compares the outcome with the flag left by the previous pass, so only changes cause
 * callbacks. Since callbacks can destroy objects, what is still to be visited is held through Ptr
 * handles and tested at its turn.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

RenderSystem& RenderSystem::Get() {
    World* w = World::Current();
    auto* s = w->GetSystem<RenderSystem>();
    return s ? *s : *w->AddSystem<RenderSystem>();
}

void RenderSystem::BeginFrame() {
    draws_.clear();
    const double now = Time::unscaledTime();
    // Expiry runs on unscaled time. A line with until 2.0 survives a frame at exactly 2.0 and goes
    // at the first later one.
    std::erase_if(debugLines_, [now](const DebugLine& line) { return line.until < now; });
}

void RenderSystem::AfterDelayedCalls() {
    World* world = World::Current();
    const float dt = Time::deltaTime();
    world->FindObjectsOfType(animators_);
    for (Animator* a : animators_) {
        Ptr<Animator> animator(a);
        if (animator && animator->isActiveAndEnabled())
            world->Guard("Animator", a, [&] { animator->Step(dt); });
    }
    world->FindObjectsOfType(animations_);
    for (Animation* a : animations_)
        if (a->isActiveAndEnabled()) a->Step(dt);
}

void RenderSystem::SendToBehaviours(GameObject& object, const char* where, void (Behaviour::*fn)()) {
    World* world = World::Current();
    // Handles first: a callback may add or destroy components.
    targets_.clear();
    for (const auto& c : object.components())
        if (auto* b = TypeMatch::Cast<Behaviour>(c.get())) targets_.emplace_back(b);
    // Each handle is tested at its turn, so a behaviour destroyed or disabled by an earlier
    // callback is skipped, and one added meanwhile waits for the next send.
    for (const auto& target : targets_)
        if (Behaviour* b = target.get(); b && b->isActiveAndEnabled()) world->Guard(where, b, [&] { (b->*fn)(); });
    targets_.clear();
}

void RenderSystem::Render() {
    World* world = World::Current();
    const float dt = Time::deltaTime();
    world->FindObjectsOfType(particles_);
    for (ParticleSystem* ps : particles_)
        if (ps->isActiveAndEnabled()) ps->Step(dt);

    // Runs before the camera callbacks, so OnPreRender and OnPostRender already read this frame's
    // isVisible.
    UpdateVisibility();

    Camera::allCameras(cameras_);
    for (size_t i = 0; i < cameras_.size(); ++i) {
        Ptr<Camera> camera(cameras_[i]);
        if (camera) SendToBehaviours(*camera->gameObject(), "OnPreRender", &Behaviour::OnPreRender);
        // The handle is tested again because OnPreRender may have destroyed the camera.
        if (camera) SendToBehaviours(*camera->gameObject(), "OnPostRender", &Behaviour::OnPostRender);
    }
    ++renderedFrames_;
}

void RenderSystem::UpdateVisibility() {
    World* world = World::Current();
    // A fresh number makes all older stamps stale without clearing them. The first pass is 1, so a
    // new renderer's 0 doesn't count as seen.
    const unsigned pass = ++pass_;
    Camera::allCameras(cameras_);
    views_.clear();
    for (Camera* c : cameras_)
        if (c->isActiveAndEnabled()) views_.push_back({GeometryUtility::CalculateFrustumPlanes(*c), c->cullingMask});

    auto notify = [&](Renderer* r, bool visible) {
        Ptr<GameObject> owner(r->gameObject());
        std::vector<Behaviour*> behaviours = r->gameObject()->GetComponents<Behaviour>();
        for (Behaviour* b : behaviours) {
            Ptr<Behaviour> target(b);
            if (!target || !owner) continue;
            if (visible)
                world->Guard("OnBecameVisible", b, [&] { target->OnBecameVisible(); });
            else
                world->Guard("OnBecameInvisible", b, [&] { target->OnBecameInvisible(); });
        }
    };

    nowVisible_.clear();
    changed_.clear();
    world->FindObjectsOfType(renderers_);
    for (Renderer* r : renderers_) {
        bool seen = false;
        if (r->enabled()) {
            const Bounds b = r->bounds();
            // Layer 3 gives bit 8, and a camera considers the renderer only if its culling mask
            // contains that bit.
            const int layerBit = 1 << r->gameObject()->layer();
            for (const auto& v : views_)
                if ((v.mask & layerBit) && GeometryUtility::TestPlanesAABB(v.planes, b)) {
                    seen = true;
                    // One camera is enough; the others can't change the answer.
                    break;
                }
        }
        if (seen) {
            nowVisible_.emplace_back(r);
            r->seenPass = pass;
        }
        if (seen != r->isVisible()) {
            changed_.push_back(r);
            r->changedPass = pass;
        }
    }
    // Renderers seen last frame that are now switched off, inactive or outside every scene query.
    for (const auto& p : visible_)
        if (Renderer* r = p.get(); r && r->isVisible() && r->seenPass != pass && r->changedPass != pass) {
            // The changedPass test keeps a renderer listed by the loop above from being notified
            // twice.
            changed_.push_back(r);
            r->changedPass = pass;
        }
    // This pass's list becomes the one the next pass checks for dropouts, and the old buffer is
    // kept for reuse.
    std::swap(visible_, nowVisible_);
    nowVisible_.clear();
    if (changed_.empty()) return;

    // All decisions are made before the first callback, and handles let the loop skip renderers
    // that a callback destroys.
    handles_.assign(changed_.begin(), changed_.end());
    for (const auto& h : handles_) {
        Renderer* r = h.get();
        if (!r) continue;
        const bool seen = r->seenPass == pass;
        // Set before notifying, so a callback that reads isVisible gets the new value.
        r->SetVisibleRaw(seen);
        notify(r, seen);
    }
    handles_.clear();
}

}  // namespace engine
