/*
 * Forwards enable changes and calls by name from behaviours to the current World, and registers
 * the base types for reflection. Without a current World, scheduling and cancelling do nothing and
 * IsInvoking returns false.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/routines/Invoker.h"

namespace engine {

// Needs an attached game object, unlike CompareTag, which answers false without one.
const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

void Behaviour::SetEnabled(bool value) {
    // Setting the same value again stops here, so the world hears of real changes only. The flag
    // is stored before the world is told, so code run from OnSetEnabled reads the new value.
    if (enabled_ == value) return;
    enabled_ = value;
    if (World* w = World::Current()) w->OnSetEnabled(this, value);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy() && !IsGone();
}

void Behaviour::Invoke(const std::string& method, float delay) {
    // The rate of -1 cannot be mistaken for a repeating call, since InvokeRepeating lets only
    // positive rates through.
    if (World* w = World::Current()) w->invoker().Schedule(this, method, delay, -1.0f);
}
void Behaviour::InvokeRepeating(const std::string& method, float delay, float rate) {
    // Written as a negation so that NaN is refused along with zero and negative rates.
    if (!(rate > 0)) {
        Log::Error("InvokeRepeating: the repeat rate of " + method + " must be positive");
        return;
    }
    if (World* w = World::Current()) w->invoker().Schedule(this, method, delay, rate);
}
void Behaviour::CancelInvoke() {
    if (World* w = World::Current()) w->invoker().Cancel(this, "");
}
void Behaviour::CancelInvoke(const std::string& method) {
    if (World* w = World::Current()) w->invoker().Cancel(this, method);
}
bool Behaviour::IsInvoking() const {
    World* w = World::Current();
    return w && w->invoker().IsInvoking(this, "");
}
bool Behaviour::IsInvoking(const std::string& method) const {
    World* w = World::Current();
    return w && w->invoker().IsInvoking(this, method);
}

}  // namespace engine

#include "engine/reflect/TypeRegistry.h"

namespace engine {
ISLE_TYPE(Object) {}
ISLE_TYPE(Component) { type.Base<Object>(); }
ISLE_TYPE(Behaviour) {
    type.Base<Component>().Method("SetEnabled", &Behaviour::SetEnabled);
}
}  // namespace engine
