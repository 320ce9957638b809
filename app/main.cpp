/*
 * Starts the game: parses the flags, registers the scenes, then runs GameHost on either the window
 * or the headless backend. A bad command line exits with 2 and an unusable scene list with 1;
 * otherwise the exit code is whatever GameHost::Run returns.
 */
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ContentScenes.h"
#include "app/RunReport.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/FrontChoice.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameHost.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = CommandLine::Parse(args, error);
    if (!cl) {
        std::fprintf(stderr, "islemine: %s\n%s", error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (cl->help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    if (!RegisterContentScenes(error)) {
        std::fprintf(stderr, "islemine: %s\n", error.c_str());
        return 1;
    }
    const bool scripted = !cl->run.inputFile.empty();
    // Set before the front is chosen, so both kinds of run get the report object.
    cl->run.onStarted = &RunReport::Attach;
    if (engine::ChooseFront(cl->headless) == engine::Front::Window) {
        engine::SdlOptions options;
        options.fullscreen = cl->fullscreen;
        // A run with scripted input asks the window for a fixed frame step.
        options.fixedFrameStep = scripted;
        engine::SdlBackend window(options);
        return engine::GameHost::Run(window, cl->run);
    }
    engine::HeadlessBackend backend;
    return engine::GameHost::Run(backend, cl->run);
}
