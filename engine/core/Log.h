#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = -1, Info = 0, Warning = 1, Error = 2 };

// The engine's log: one line per message, plus an optional sink (tests capture lines through it).
// The console (stderr) shows warnings, errors and status lines, or every line when verbose; a log
// file, when set, gets every line. The program sets console and file once at start, as it does the sink.
// Control characters in a message (but line feed and tab) are written as \xNN, so a message never
// drives the terminal.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // Off unless switched on (SetDebug); callers that build a costly line ask DebugOn first.
    static void Debug(std::string_view message);
    static bool DebugOn();
    static void SetDebug(bool on);
    static void Info(std::string_view message);
    // An info line about the run itself (start, progress, end) that the console always shows.
    static void Status(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink; returns the previous one. An empty sink restores stderr output.
    static Sink SetSink(Sink sink);
    // Stderr echo can be muted (tests that expect errors keep the output readable).
    static void SetEcho(bool echo);
    // Every info line on the console too, not only the status lines.
    static void SetVerbose(bool verbose);
    // Writes every line to this file from now on (replacing what it held); false with the reason
    // when it cannot be opened.
    static bool SetFile(const std::string& path, std::string& error);
    // Quiet console and no file again.
    static void ResetOutput();
    static int ErrorCount();

private:
    static void Emit(LogLevel level, std::string_view message, bool status);
};

}  // namespace engine
