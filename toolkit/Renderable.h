#pragma once
#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ptr.h"

// Base of the fade adapters: one colour property over whatever the object shows.
class Renderable : public engine::Behaviour {
public:
    virtual engine::Color GetColor() = 0;
    virtual void SetColor(engine::Color value) = 0;

    // Set once an adapter switched its element off because a fade reached alpha 0; never cleared.
    bool DisabledFromAnimator = false;
    // The highest alpha an alpha fade gives this element.
    float UpperBound = 1.0f;

protected:
    // The element on this object, fetched again while it is missing (logged once).
    template <class T>
    T* Element(engine::Ptr<T>& slot) {
        if (!slot) slot = GetComponent<T>();
        if (!slot && !warned_) {
            warned_ = true;
            engine::Log::Warning(name() + ": no element to fade on this object");
        }
        return slot.get();
    }

private:
    bool warned_ = false;
};
