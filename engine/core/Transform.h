#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale in a hierarchy. Left-handed, y up; Euler angles in degrees, z then x then y.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& value);

    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& value);

    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& value);
    Vector3 lossyScale() const;

    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(const Vector3& direction);
    void SetUp(const Vector3& direction);
    void SetRight(const Vector3& direction);

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulers, Space space = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) {
        LookAt(target.position(), worldUp);
    }

    Transform* parent() const { return parent_; }
    // Re-parents; keeps the world pose when worldPositionStays. A null parent makes the object a root.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void DetachChildren();
    bool IsChildOf(const Transform* other) const;
    // Finds a descendant by name, or by a path "a/b/c" of names.
    Transform* Find(std::string_view path) const;

    // Counts this transform's changes of parent (caches of things found through the parent compare it).
    uint32_t parentVersion() const { return parentVersion_; }

    bool hasChanged() const { return hasChanged_; }
    void SetHasChanged(bool value) { hasChanged_ = value; }

    // Engine bookkeeping: unlinks without lifecycle (used when the owner goes away).
    void UnlinkFromParent();
    void DetachChildrenRaw();
    // Links under a parent keeping the local pose, with no lifecycle or scene bookkeeping (loaders).
    void SetParentRaw(Transform* parent);

private:
    void MarkDirty();
    void LinkParent(Transform* parent);

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 worldMatrix_ = Matrix4x4::identity();
    uint32_t parentVersion_ = 0;
    mutable bool worldDirty_ = true;
    bool hasChanged_ = true;
};

}  // namespace engine
