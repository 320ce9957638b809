#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ContentScenes.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameHost.h"
#include "engine/core/Log.h"

namespace {

bool DisplayPresent() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

}  // namespace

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
    if (!cl->headless && DisplayPresent())
        engine::Log::Info("This build has no window front yet; running headless");
    engine::HeadlessBackend backend;
    return engine::GameHost::Run(backend, cl->run);
}
