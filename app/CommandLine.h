#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameHost.h"

// The islemine command line.
struct CommandLine {
    engine::RunOptions run;
    bool headless = false;
    bool fullscreen = false;
    bool help = false;
    bool verbose = false;
    std::string logFile;  // empty: no log file

    // Parses argv; on a bad flag returns nullopt and fills error.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};
