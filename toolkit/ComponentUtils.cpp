#include "toolkit/ComponentUtils.h"

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"

namespace Utilities {

namespace {
engine::Vector3 WithAxis(engine::Vector3 v, int axis, float value, bool add) {
    float& slot = axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
    slot = add ? slot + value : value;
    return v;
}
void World(const engine::Component* c, int axis, float value, bool add) {
    c->transform()->SetPosition(WithAxis(c->transform()->position(), axis, value, add));
}
void Local(const engine::Component* c, int axis, float value) {
    c->transform()->SetLocalPosition(WithAxis(c->transform()->localPosition(), axis, value, false));
}
void Scale(const engine::Component* c, int axis, float value) {
    c->transform()->SetLocalScale(WithAxis(c->transform()->localScale(), axis, value, false));
}
}  // namespace

void ComponentUtils::MovePosition(const engine::Component* c, engine::Vector3 v) {
    c->transform()->SetPosition(c->transform()->position() + v);
}
void ComponentUtils::SetPositionX(const engine::Component* c, float value) { World(c, 0, value, false); }
void ComponentUtils::SetPositionY(const engine::Component* c, float value) { World(c, 1, value, false); }
void ComponentUtils::SetPositionZ(const engine::Component* c, float value) { World(c, 2, value, false); }
void ComponentUtils::MovePositionX(const engine::Component* c, float value) { World(c, 0, value, true); }
void ComponentUtils::MovePositionY(const engine::Component* c, float value) { World(c, 1, value, true); }
void ComponentUtils::MovePositionZ(const engine::Component* c, float value) { World(c, 2, value, true); }
void ComponentUtils::SetLocalPositionX(const engine::Component* c, float value) { Local(c, 0, value); }
void ComponentUtils::SetLocalPositionY(const engine::Component* c, float value) { Local(c, 1, value); }
void ComponentUtils::SetLocalPositionZ(const engine::Component* c, float value) { Local(c, 2, value); }
void ComponentUtils::SetScaleX(const engine::Component* c, float value) { Scale(c, 0, value); }
void ComponentUtils::SetScaleY(const engine::Component* c, float value) { Scale(c, 1, value); }
void ComponentUtils::SetScaleZ(const engine::Component* c, float value) { Scale(c, 2, value); }

bool SceneObjectUtils::IsPrefab(const engine::GameObject* object) {
    if (!object) return false;
    if (object->IsTemplate()) return true;
    const engine::Scene* scene = object->scene();
    return !scene || scene->isHidden() || scene->rootCount() == 0;
}

engine::Vector3 RigidbodyUtils::GetLocalVelocity(const engine::Rigidbody* r) {
    return engine::Quaternion::Inverse(r->transform()->rotation()) * r->velocity();
}

}  // namespace Utilities
