#pragma once
#include <functional>
#include <string>

namespace engine {

class Backend;
class World;

struct RunOptions {
    std::string dataFolder;    // empty: the user's data folder
    double seconds = 0;        // stop after this much frame time (0: no limit)
    long long frames = 0;      // stop after this many frames (0: no limit)
    std::string screenshot;    // write the last frame here
    std::string inputFile;     // scripted input to play
    int scriptSeed = 1;        // the shared random stream's seed for a scripted run (it replays exactly)
    int firstScene = 0;        // build index loaded at start
    std::function<void()> onStarted;  // called once, after the first scene is loaded
};

// Runs the game: data folder and store, the first scene, the frame loop, and the orderly end
// (pause, then quit callbacks) when the player closes, the game quits or a limit is reached.
class GameHost {
public:
    // Returns the process exit code: 0 on a clean run.
    static int Run(Backend& backend, const RunOptions& options);
};

}  // namespace engine
