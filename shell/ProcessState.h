#pragma once

// Everything a run keeps across scene loads in statics: the engine's process-wide state and the
// game's own statics of every folder.
class ProcessState {
public:
    // Back to how a fresh process starts; tests call it around every world. Call it with no world
    // alive. A new static of the game goes into this reset (shell/ProcessState.cpp).
    static void Reset();
};
