#pragma once
#include "engine/core/Component.h"

namespace Utilities {

// A scene marker with nothing of its own.
class AnimationConverter : public engine::Behaviour {};

}  // namespace Utilities
