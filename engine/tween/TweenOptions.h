#pragma once
#include <optional>

namespace engine {

// How a tween with several loops repeats: from the start, back and forth, or adding its change each loop.
enum class LoopType { Restart, Yoyo, Incremental };

// Which clock drives a tween. Tweens run on unscaled time unless told otherwise.
enum class UpdateTime { Unscaled, Scaled };

// How a rotation tween reaches its end (end values are Euler angles in degrees).
enum class RotateMode {
    Fast,           // the shortest turn to the end rotation, never beyond 360 degrees
    FastBeyond360,  // the Euler angles themselves are interpolated: (0, 720, 0) spins twice
    WorldAxisAdd,   // the end value is added to the current rotation about the world axes
    LocalAxisAdd,   // the end value is added to the current rotation about the object's own axes
};

enum class PathType { Linear, CubicBezier };

struct PathOptions {
    PathType type = PathType::Linear;
    // Samples per curve for the constant-speed table (curves only; straight segments are exact).
    int resolution = 10;
    // When set, the object faces the point this fraction of the path ahead of it.
    std::optional<float> lookAhead;
};

}  // namespace engine
