#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Transform::~Transform() {
    // Owners unlink before freeing; this only guards against stray links.
    if (parent_) std::erase(parent_->children_, this);
    for (Transform* c : children_) c->LinkParent(nullptr);
}

void Transform::LinkParent(Transform* parent) {
    parent_ = parent;
    ++parentVersion_;
}

void Transform::MarkDirty() {
    hasChanged_ = true;
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Transform* c : children_) c->MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        worldMatrix_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return worldMatrix_;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& value) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(value) : value);
}

void Transform::SetLocalPosition(const Vector3& value) {
    localPosition_ = value;
    MarkDirty();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& value) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * value : value);
}

void Transform::SetLocalRotation(const Quaternion& value) {
    localRotation_ = value.normalized();
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& value) {
    localScale_ = value;
    MarkDirty();
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return Vector3::Scale(parent_->lossyScale(), localScale_);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetRotation(rotation);
    SetPosition(position);
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    localPosition_ = position;
    SetLocalRotation(rotation);
}

void Transform::SetForward(const Vector3& direction) {
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, Vector3::up()));
}

void Transform::SetUp(const Vector3& direction) {
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::FromToRotation(Vector3::up(), direction));
}

void Transform::SetRight(const Vector3& direction) {
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::FromToRotation(Vector3::right(), direction));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return localToWorldMatrix().inverse().MultiplyPoint3x4(p);
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return localToWorldMatrix().inverse().MultiplyVector(v);
}

void Transform::Translate(const Vector3& delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, Space space) {
    const Quaternion q = Quaternion::Euler(eulers);
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space space) {
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 dir = worldPosition - position();
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (Transform* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("SetParent: '" + name() + "' cannot become a child of its own descendant");
            return;
        }
    }
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    LinkParent(parent);
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * worldRot).normalized() : worldRot;
        if (parent_) {
            const Vector3 ps = parent_->lossyScale();
            auto safeDiv = [](float a, float b) { return std::abs(b) < 1e-12f ? a : a / b; };
            localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        } else {
            localScale_ = worldScale;
        }
    }
    worldDirty_ = false;
    MarkDirty();
    // Objects follow their root's scene, and activity follows the new parent.
    World* w = World::Current();
    GameObject* go = gameObject();
    if (w && go) {
        Scene* target = parent_ ? parent_->gameObject()->scene() : go->scene();
        if (target && target != go->scene()) w->MoveToScene(go, target);
        const bool parentActive = parent_ ? parent_->gameObject()->activeInHierarchy() : true;
        const bool shouldBe = parentActive && go->activeSelf();
        if (shouldBe != go->activeInHierarchy()) {
            // Toggle through the world so enable/disable callbacks run.
            const bool self = go->activeSelf();
            go->SetActiveSelfRaw(!self);
            go->SetActiveInHierarchyRaw(!shouldBe);
            w->OnSetActive(go, self);
        }
    }
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform child out of bounds");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        if (!gameObject() || !gameObject()->scene()) return 0;
        auto roots = gameObject()->scene()->GetRootGameObjects();
        auto it = std::find(roots.begin(), roots.end(), gameObject());
        return static_cast<int>(it - roots.begin());
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    std::erase(list, this);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::DetachChildren() {
    auto copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->name() != first) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

void Transform::UnlinkFromParent() {
    if (parent_) std::erase(parent_->children_, this);
    LinkParent(nullptr);
}

void Transform::SetParentRaw(Transform* parent) {
    if (parent_) std::erase(parent_->children_, this);
    LinkParent(parent);
    if (parent_) parent_->children_.push_back(this);
    worldDirty_ = false;
    MarkDirty();
}

void Transform::DetachChildrenRaw() {
    for (Transform* c : children_) c->LinkParent(nullptr);
    children_.clear();
}

}  // namespace engine

#include "engine/reflect/TypeRegistry.h"

namespace engine {
ISLE_TYPE(Transform) { type.Base<Component>(); }
}  // namespace engine
