#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = -1, Info = 0, Warning = 1, Error = 2 };

// The engine's log: one line per message on stderr, plus an optional sink
// (tests capture lines through it). Control characters in a message (but line
// feed and tab) are written as \xNN, so a message never drives the terminal.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // Off unless switched on (SetDebug); callers that build a costly line ask DebugOn first.
    static void Debug(std::string_view message);
    static bool DebugOn();
    static void SetDebug(bool on);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink; returns the previous one. An empty sink restores stderr output.
    static Sink SetSink(Sink sink);
    // Stderr echo can be muted (tests that expect errors keep the output readable).
    static void SetEcho(bool echo);
    static int ErrorCount();
};

}  // namespace engine
