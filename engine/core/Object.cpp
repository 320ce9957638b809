#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {
int gNextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<ObjectLife>()), instanceId_(gNextInstanceId++) { life_->object = this; }

Object::~Object() { Invalidate(); }

void Object::Invalidate() {
    if (life_) life_->object = nullptr;
}

std::string Object::TypeName() const { return TypeRegistry::NameOf(typeid(*this)); }

void Object::Destroy(Object* object, float delay) {
    if (!object) return;
    if (World* w = World::Current()) {
        w->RequestDestroy(object, delay);
    }
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    if (World* w = World::Current()) w->DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    World* w = World::Current();
    if (!object || !w) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    if (!go) return;
    if (go->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + go->name() + "'");
        return;
    }
    w->MoveToScene(go, w->DontDestroyScene());
}

}  // namespace engine
