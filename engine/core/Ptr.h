#pragma once
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Thrown by dereferencing a handle without a live target; the world reports it as a failed callback.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Checked, non-owning handle to an engine object. Reads as null once its target is destroyed.
// Distinguishes "never set" (IsEmpty) from "set, but the target is gone" (IsDestroyed).
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ptr(const Ptr<U>& other) : life_(other.LifeRecord()), raw_(other.RawUnchecked()) {}

    Ptr& operator=(T* target) {
        Reset(target);
        return *this;
    }
    Ptr& operator=(std::nullptr_t) {
        life_.reset();
        raw_ = nullptr;
        return *this;
    }

    T* get() const { return (life_ && life_->object) ? raw_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const {
        if (T* target = get()) return *target;
        throw MissingReferenceError(IsDestroyed() ? "dereferenced a handle whose object was destroyed"
                                                  : "dereferenced an empty handle");
    }
    explicit operator bool() const { return get() != nullptr; }

    bool IsEmpty() const { return !life_; }
    bool IsDestroyed() const { return life_ && !life_->object; }

    friend bool operator==(const Ptr& a, const Ptr& b) { return a.get() == b.get(); }
    friend bool operator==(const Ptr& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ptr& a, const T* b) { return a.get() == b; }

    const std::shared_ptr<ObjectLife>& LifeRecord() const { return life_; }
    T* RawUnchecked() const { return raw_; }

private:
    void Reset(T* target) {
        raw_ = target;
        if (target) {
            // T may be an interface; the object record then comes through the engine base.
            const Object* obj = nullptr;
            if constexpr (std::is_base_of_v<Object, T>) {
                obj = target;
            } else {
                obj = dynamic_cast<const Object*>(target);
            }
            life_ = obj ? obj->Life() : nullptr;
            if (!life_) raw_ = nullptr;
        } else {
            life_.reset();
        }
    }

    std::shared_ptr<ObjectLife> life_;
    T* raw_ = nullptr;
};

template <class T>
Ptr<T> MakePtr(T* target) {
    return Ptr<T>(target);
}

// Handle cast: dynamic_cast of a live target, empty otherwise.
template <class To, class From>
Ptr<To> PtrCast(const Ptr<From>& from) {
    return Ptr<To>(dynamic_cast<To*>(from.get()));
}

}  // namespace engine
