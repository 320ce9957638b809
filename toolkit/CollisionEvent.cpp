#include "toolkit/CollisionEvent.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(CollisionEvent) { type.Base<engine::Behaviour>(); }

void CollisionEvent::Awake() { SetCollider(GetComponent<engine::Collider>()); }
