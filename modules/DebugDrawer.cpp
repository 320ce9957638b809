/*
 * Creates and removes the child objects that stand for logged messages and keeps loggedObjects in
 * step with them, starting from an empty list on Awake.
 */
#include "modules/DebugDrawer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace Utilities {

ISLE_TYPE(DebugDrawer) { type.Base<engine::Behaviour>(); }

void DebugDrawer::Awake() {
    gameObject()->SetHideFlags(engine::HideFlags::HideInHierarchy);
    loggedObjects.clear();
}

engine::GameObject* DebugDrawer::CreateGM() {
    engine::GameObject* gm = engine::GameObject::Create("Logged");
    gm->SetHideFlags(engine::HideFlags::NotEditable);
    gm->transform()->SetParent(transform(), false);
    loggedObjects.emplace_back(gm);
    return gm;
}

void DebugDrawer::RemoveGM(engine::GameObject* gm) {
    // Also drops handles whose object is already gone, so passing null just tidies the list.
    std::erase_if(loggedObjects, [gm](const auto& o) { return !o || o.get() == gm; });
    if (gm) engine::Object::Destroy(gm);
}

}  // namespace Utilities
