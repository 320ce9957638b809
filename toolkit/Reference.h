/*
 * Wraps a value so that holders of the read-only interface can read and subscribe, while holders
 * of the full class can also assign. SetValue stores first and raises the event second, so a
 * handler that calls Value() sees the new value; assigning an equal value raises it too.
 */
#pragma once
#include <charconv>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>

#include "engine/core/Event.h"

namespace Utilities {

// Read-only view of a shared number with a change event.
template <class T>
class IReadOnlyReference {
public:
    virtual ~IReadOnlyReference() = default;
    virtual T Value() const = 0;
    // The returned id is what RemoveValueChanged takes, so a caller that wants to unsubscribe has
    // to keep it.
    virtual engine::ListenerId AddValueChanged(std::function<void()> handler) = 0;
    virtual void RemoveValueChanged(engine::ListenerId id) = 0;
};

// Mutable shared number handed to timed routines and tweens; raises ValueChanged after every assignment.
template <class T>
class Reference : public IReadOnlyReference<T> {
public:
    // No handler hears this first assignment, since none can be attached before construction ends.
    explicit Reference(T initial = T{}) { SetValue(initial); }

    T Value() const override { return value; }
    void SetValue(T newValue) {
        value = newValue;
        ValueChanged.Invoke();
    }

    engine::ListenerId AddValueChanged(std::function<void()> handler) override {
        return ValueChanged.AddListener(std::move(handler));
    }
    engine::ListenerId AddValueChanged(const engine::Object* owner, std::function<void()> handler) {
        return ValueChanged.AddListener(owner, std::move(handler));
    }
    void RemoveValueChanged(engine::ListenerId id) override { ValueChanged.RemoveListener(id); }

    std::string ToString() const {
        // to_chars ignores the locale and writes the shortest text that reads back as the same
        // number. It does not accept bool, which is streamed as 1 or 0 instead.
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            char buf[64];
            const auto res = std::to_chars(buf, buf + sizeof(buf), value);
            return std::string(buf, res.ptr);
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }

private:
    T value{};
    engine::Event<> ValueChanged;
};

}  // namespace Utilities
