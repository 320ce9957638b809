#include "toolkit/CoroutineHandler.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(CoroutineHandler) { type.Base<engine::Behaviour>(); }

void CoroutineHandler::Awake() {
    gameObject()->SetName("Coroutine Handler");
    // The mark goes on the component only: the object stays visible in the editing tools.
    SetHideFlags(engine::HideFlags::HideInHierarchy);
    engine::Object::DontDestroyOnLoad(gameObject());
}
