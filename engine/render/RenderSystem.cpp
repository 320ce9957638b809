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
    std::erase_if(debugLines_, [now](const DebugLine& line) { return line.until < now; });
}

void RenderSystem::AfterDelayedCalls() {
    World* world = World::Current();
    const float dt = Time::deltaTime();
    for (Animator* a : world->FindObjectsOfType<Animator>()) {
        Ptr<Animator> animator(a);
        if (animator && animator->isActiveAndEnabled())
            world->Guard("Animator", a, [&] { animator->Step(dt); });
    }
    for (Animation* a : world->FindObjectsOfType<Animation>())
        if (a->isActiveAndEnabled()) a->Step(dt);
}

void RenderSystem::Render() {
    World* world = World::Current();
    const float dt = Time::deltaTime();
    for (ParticleSystem* ps : world->FindObjectsOfType<ParticleSystem>())
        if (ps->isActiveAndEnabled()) ps->Step(dt);

    UpdateVisibility();

    for (Camera* c : Camera::allCameras()) {
        Ptr<Camera> camera(c);
        auto send = [&](const char* where, void (Behaviour::*fn)()) {
            if (!camera) return;
            for (Behaviour* b : camera->gameObject()->GetComponents<Behaviour>()) {
                Ptr<Behaviour> target(b);
                if (target && target->isActiveAndEnabled()) world->Guard(where, b, [&] { (target.get()->*fn)(); });
            }
        };
        send("OnPreRender", &Behaviour::OnPreRender);
        send("OnPostRender", &Behaviour::OnPostRender);
    }
    ++renderedFrames_;
}

void RenderSystem::UpdateVisibility() {
    World* world = World::Current();
    struct View {
        std::array<Plane, 6> planes;
        int mask;
    };
    std::vector<View> views;
    for (Camera* c : Camera::allCameras())
        if (c->isActiveAndEnabled()) views.push_back({GeometryUtility::CalculateFrustumPlanes(*c), c->cullingMask});

    auto notify = [&](Renderer* r, bool visible) {
        Ptr<GameObject> owner(r->gameObject());
        for (Behaviour* b : r->gameObject()->GetComponents<Behaviour>()) {
            Ptr<Behaviour> target(b);
            if (!target || !owner) continue;
            if (visible)
                world->Guard("OnBecameVisible", b, [&] { target->OnBecameVisible(); });
            else
                world->Guard("OnBecameInvisible", b, [&] { target->OnBecameInvisible(); });
        }
    };

    std::vector<Ptr<Renderer>> nowVisible;
    std::vector<Renderer*> changed;
    for (Renderer* r : world->FindObjectsOfType<Renderer>()) {
        bool seen = false;
        if (r->enabled()) {
            const Bounds b = r->bounds();
            const int layerBit = 1 << r->gameObject()->layer();
            for (const auto& v : views)
                if ((v.mask & layerBit) && GeometryUtility::TestPlanesAABB(v.planes, b)) {
                    seen = true;
                    break;
                }
        }
        if (seen) nowVisible.emplace_back(r);
        if (seen != r->isVisible()) changed.push_back(r);
    }
    // Renderers seen last frame that are now switched off, inactive or outside every scene query.
    for (const auto& p : visible_)
        if (Renderer* r = p.get(); r && r->isVisible() &&
            std::none_of(nowVisible.begin(), nowVisible.end(), [&](const Ptr<Renderer>& n) { return n.get() == r; }) &&
            std::find(changed.begin(), changed.end(), r) == changed.end())
            changed.push_back(r);
    visible_ = std::move(nowVisible);

    std::vector<Ptr<Renderer>> handles(changed.begin(), changed.end());
    for (const auto& h : handles) {
        Renderer* r = h.get();
        if (!r) continue;
        const bool seen = std::any_of(visible_.begin(), visible_.end(), [&](const Ptr<Renderer>& n) { return n.get() == r; });
        r->SetVisibleRaw(seen);
        notify(r, seen);
    }
}

}  // namespace engine
