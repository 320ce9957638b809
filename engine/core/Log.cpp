#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    bool echo = true;
    std::atomic<bool> debug{false};
    std::atomic<int> errors{0};
};
LogState& State() {
    static LogState state;
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "[debug] ";
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}
}  // namespace

void Log::Debug(std::string_view message) {
    if (DebugOn()) Write(LogLevel::Debug, message);
}
bool Log::DebugOn() { return State().debug.load(std::memory_order_relaxed); }
void Log::SetDebug(bool on) { State().debug.store(on, std::memory_order_relaxed); }
void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    if (level == LogLevel::Error) ++s.errors;
    Sink sink;
    bool echo;
    {
        std::lock_guard lock(s.mutex);
        sink = s.sink;
        echo = s.echo;
    }
    if (echo) std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    if (sink) sink(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::swap(s.sink, sink);
    return sink;
}

void Log::SetEcho(bool echo) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

int Log::ErrorCount() { return State().errors.load(); }

}  // namespace engine
