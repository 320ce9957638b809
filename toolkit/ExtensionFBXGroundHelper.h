#pragma once
#include "engine/core/Component.h"

struct ExtensionFBXGroundHelper {
    // Copies the registered fields that other's own type declares (not inherited ones) onto comp.
    // Null, with nothing copied, when the run-time types differ; a field that cannot be copied is skipped.
    template <class T>
    static T* GetCopyOf(engine::Component* comp, const T* other) {
        if (!CopyDeclaredFields(comp, other)) return nullptr;
        return dynamic_cast<T*>(comp);
    }

    static bool CopyDeclaredFields(engine::Component* comp, const engine::Component* other);
};
