#pragma once
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/routines/Coroutine.h"
#include "engine/routines/CustomYieldInstruction.h"
#include "engine/routines/Waits.h"

namespace engine {

class Routine;

namespace detail {

enum class WaitKind : uint8_t { NextFrame, ScaledSeconds, RealSeconds, FixedStep, EndOfFrame, Until, While, Custom, Routine };

// What a suspended routine waits for: written by its awaiter, read by the scheduler.
// Pointers refer to the awaited object, which lives in the routine's frame while it waits.
struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    float seconds = 0;
    const std::function<bool()>* condition = nullptr;
    CustomYieldInstruction* custom = nullptr;
    RoutineTask* target = nullptr;
};

// Starts `child` nested in `parent` (its first step runs now) and sets what the parent waits for.
void BeginNested(RoutineTask& parent, Routine child);

}  // namespace detail

// A routine body: a C++20 coroutine that co_awaits the waits of Waits.h, a custom instruction,
// another Routine (run nested) or a Coroutine handle (until that routine ends).
// Created suspended; StartCoroutine (or the shared runner) runs it.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            frame_ = std::exchange(other.frame_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(frame_); }
    // Hands the frame to its runner.
    Handle Release() { return std::exchange(frame_, {}); }

private:
    explicit Routine(Handle frame) : frame_(frame) {}
    void Reset() {
        if (frame_) std::exchange(frame_, {}).destroy();
    }

    Handle frame_;
};

struct Routine::promise_type {
    detail::Wait wait;
    detail::RoutineTask* task = nullptr;  // the runner's record of this routine
    std::exception_ptr error;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    // Suspends with a wait descriptor for the scheduler.
    struct Suspend {
        detail::Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) const noexcept { h.promise().wait = wait; }
        void await_resume() const noexcept {}
    };
    struct Nested {
        Routine child;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) { detail::BeginNested(*h.promise().task, std::move(child)); }
        void await_resume() const noexcept {}
    };
    struct Joined {
        Coroutine target;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) const noexcept {
            h.promise().wait = {detail::WaitKind::Routine, 0, nullptr, nullptr, target.Task()};
        }
        void await_resume() const noexcept {}
    };
    template <class T>
    struct Owned {
        std::shared_ptr<T> instruction;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) const noexcept {
            h.promise().wait = {detail::WaitKind::Custom, 0, nullptr, instruction.get(), nullptr};
        }
        void await_resume() const noexcept {}
    };

    static Suspend Of(detail::WaitKind kind, float seconds = 0) { return {{kind, seconds, nullptr, nullptr, nullptr}}; }

    Suspend await_transform(NextFrame) const noexcept { return Of(detail::WaitKind::NextFrame); }
    Suspend await_transform(WaitForSeconds w) const noexcept { return Of(detail::WaitKind::ScaledSeconds, w.seconds); }
    Suspend await_transform(WaitForSecondsRealtime w) const noexcept {
        return Of(detail::WaitKind::RealSeconds, w.seconds);
    }
    Suspend await_transform(WaitForFixedUpdate) const noexcept { return Of(detail::WaitKind::FixedStep); }
    Suspend await_transform(WaitForEndOfFrame) const noexcept { return Of(detail::WaitKind::EndOfFrame); }
    Suspend await_transform(const WaitUntil& w) const noexcept {
        return {{detail::WaitKind::Until, 0, &w.condition, nullptr, nullptr}};
    }
    Suspend await_transform(const WaitWhile& w) const noexcept {
        return {{detail::WaitKind::While, 0, &w.condition, nullptr, nullptr}};
    }
    template <class T>
        requires std::derived_from<std::remove_cvref_t<T>, CustomYieldInstruction>
    Suspend await_transform(T&& instruction) const noexcept {
        return {{detail::WaitKind::Custom, 0, nullptr, &instruction, nullptr}};
    }
    template <class T>
        requires std::derived_from<T, CustomYieldInstruction>
    Owned<T> await_transform(std::shared_ptr<T> instruction) const noexcept {
        return {std::move(instruction)};
    }
    Nested await_transform(Routine&& child) const noexcept { return {std::move(child)}; }
    Joined await_transform(const Coroutine& target) const noexcept { return {target}; }
};

}  // namespace engine
