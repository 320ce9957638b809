#pragma once
#include <memory>

namespace engine {

namespace detail {
struct RoutineTask;
}

// Handle to a started routine. Copyable and cheap; a default handle is empty.
class Coroutine {
public:
    Coroutine() = default;

    bool IsRunning() const;
    // An empty handle counts as done.
    bool IsDone() const { return !IsRunning(); }

    // Scheduler side.
    explicit Coroutine(std::shared_ptr<detail::RoutineTask> task) : task_(std::move(task)) {}
    detail::RoutineTask* Task() const { return task_.get(); }

private:
    std::shared_ptr<detail::RoutineTask> task_;
};

}  // namespace engine
