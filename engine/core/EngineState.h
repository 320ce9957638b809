#pragma once

namespace engine {

// The engine's process-wide state: the screen, the clock, the random stream, the application settings
// and data folder, the persistent store, the scene registry and its events, the asset database, the
// layer names, the render and audio globals and the developer menu. Type registrations, instance ids
// and the log sink stay (they are set up once per process or owned by their holder).
class EngineState {
public:
    // Back to how a fresh process starts. Call it with no world alive. Add new engine statics here.
    static void Reset();
};

}  // namespace engine
