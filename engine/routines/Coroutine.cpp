/*
 * Tells whether a handle's routine is unfinished; an empty handle is not running.
 */
#include "engine/routines/Coroutine.h"

#include "engine/routines/RoutineTask.h"

namespace engine {

bool Coroutine::IsRunning() const { return task_ && !task_->done; }

}  // namespace engine
