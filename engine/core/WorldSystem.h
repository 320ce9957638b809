#pragma once

namespace engine {

class Object;
class GameObject;
class Component;

// A facility the world drives each frame (physics, tweens, rendering, input...).
// Each hook runs at its place in the frame; a system overrides only what it needs.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void BeginFrame() {}
    virtual void PhysicsStep(float /*fixedDeltaTime*/) {}
    virtual void AfterDelayedCalls() {}
    virtual void Render() {}
    virtual void EndOfFrame() {}
    // An object is about to go away (after its destroy callbacks, before its handles turn null).
    virtual void OnObjectDestroyed(Object& /*object*/) {}
    // An object's hierarchy is coming to life: active in hierarchy already, before its Awake and
    // OnEnable callbacks.
    virtual void OnActivating(GameObject& /*object*/) {}
    // Activity of an object's hierarchy changed (after the enable or disable callbacks).
    virtual void OnActiveChanged(GameObject& /*object*/, bool /*active*/) {}
    virtual void OnComponentAdded(Component& /*component*/) {}
    virtual void OnComponentRemoved(Component& /*component*/) {}
};

}  // namespace engine
