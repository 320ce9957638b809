#pragma once
#include <functional>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

// Observable value. Every assignment notifies all subscribers, equal value or not; a new subscriber
// is called at once with the current value. There is no unsubscribe: a subscriber given an owner
// is dropped once that owner is destroyed, so components never get called after they are gone.
template <class T>
class ValueDTO {
public:
    using Callback = std::function<void(const T&)>;

    ValueDTO() = default;
    explicit ValueDTO(T initial) : value(std::move(initial)) {}

    const T& Value() const { return value; }
    void SetValue(T newValue) {
        value = std::move(newValue);
        OnValueChanges.Invoke(value);
    }
    // In-place access for container values; call InvokeUpdate() after editing.
    T& MutableValue() { return value; }

    void SubscripeChanges(Callback callback) { Subscribe(nullptr, std::move(callback)); }
    void SubscripeChanges(const engine::Object* owner, Callback callback) { Subscribe(owner, std::move(callback)); }

    void InvokeUpdate() { OnValueChanges.Invoke(value); }

    size_t SubscriberCount() const { return OnValueChanges.Count(); }

private:
    void Subscribe(const engine::Object* owner, Callback callback) {
        if (!callback) {
            engine::Log::Error("ValueDTO: null subscriber ignored");
            return;
        }
        callback(value);
        if (owner)
            OnValueChanges.AddListener(owner, std::move(callback));
        else
            OnValueChanges.AddListener(std::move(callback));
    }

    T value{};
    engine::Event<const T&> OnValueChanges;
};
