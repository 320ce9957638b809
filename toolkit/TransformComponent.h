#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/math/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// A component base that fetches its transform once and works on it through short properties.
// Position, rotation and local scale are virtual, so a subclass may give them another meaning.
class TransformComponent : public engine::Behaviour {
public:
    // The cached transform: fetched on the first read, never refreshed.
    engine::Transform* Transform();
    operator engine::Transform*() { return Transform(); }

    engine::Vector3 Forward() { return Transform()->forward(); }
    void SetForward(engine::Vector3 value) { Transform()->SetForward(value); }
    engine::Vector3 Right() { return Transform()->right(); }
    void SetRight(engine::Vector3 value) { Transform()->SetRight(value); }
    engine::Vector3 Up() { return Transform()->up(); }
    void SetUp(engine::Vector3 value) { Transform()->SetUp(value); }
    engine::Vector3 Back() { return -Forward(); }
    void SetBack(engine::Vector3 value) { SetForward(-value); }
    engine::Vector3 Left() { return -Right(); }
    void SetLeft(engine::Vector3 value) { SetRight(-value); }
    engine::Vector3 Down() { return -Up(); }
    void SetDown(engine::Vector3 value) { SetUp(-value); }

    virtual engine::Vector3 Position() { return Transform()->position(); }
    virtual void SetPosition(engine::Vector3 value) { Transform()->SetPosition(value); }
    virtual engine::Quaternion Rotation() { return Transform()->rotation(); }
    virtual void SetRotation(engine::Quaternion value) { Transform()->SetRotation(value); }
    virtual engine::Vector3 LocalScale() { return Transform()->localScale(); }
    virtual void SetLocalScale(engine::Vector3 value) { Transform()->SetLocalScale(value); }

    engine::Vector3 LocalPosition() { return Transform()->localPosition(); }
    void SetLocalPosition(engine::Vector3 value) { Transform()->SetLocalPosition(value); }
    engine::Quaternion LocalRotation() { return Transform()->localRotation(); }
    void SetLocalRotation(engine::Quaternion value) { Transform()->SetLocalRotation(value); }
    engine::Transform* Parent() { return Transform()->parent(); }
    // Keeps the world position, rotation and scale.
    void SetParent(engine::Transform* parent) { Transform()->SetParent(parent, true); }
    engine::Vector3 Scale() { return Transform()->lossyScale(); }
    void SetScale(engine::Vector3 value);

protected:
    bool isTransformSet = false;
    engine::Ptr<engine::Transform> t;
};
