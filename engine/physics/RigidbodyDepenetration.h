#pragma once

namespace engine {

class Rigidbody;

// The fastest the physics may push a body out of an overlap, in metres per second (unlimited until
// set). Kept with the body; the solver does not cap its push-out speed by it yet.
struct RigidbodyDepenetration {
    static float Get(const Rigidbody& body);
    // Negative values count as 0.
    static void Set(Rigidbody& body, float value);
};

}  // namespace engine
