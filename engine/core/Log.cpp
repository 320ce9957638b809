#include "engine/core/Log.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

namespace engine {
namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    bool echo = true;
    bool verbose = false;
    std::unique_ptr<std::FILE, FileCloser> file;
    std::atomic<int> errors{0};
};
LogState& State() {
    static LogState state;
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}
}  // namespace

void Log::Info(std::string_view message) { Emit(LogLevel::Info, message, false); }
void Log::Status(std::string_view message) { Emit(LogLevel::Info, message, true); }
void Log::Warning(std::string_view message) { Emit(LogLevel::Warning, message, false); }
void Log::Error(std::string_view message) { Emit(LogLevel::Error, message, false); }
void Log::Write(LogLevel level, std::string_view message) { Emit(level, message, false); }

void Log::Emit(LogLevel level, std::string_view message, bool status) {
    auto& s = State();
    if (level == LogLevel::Error) ++s.errors;
    Sink sink;
    {
        std::lock_guard lock(s.mutex);
        sink = s.sink;
        const int size = static_cast<int>(message.size());
        if (s.echo && (status || s.verbose || level != LogLevel::Info))
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), size, message.data());
        if (s.file) {
            std::fprintf(s.file.get(), "%s%.*s\n", Prefix(level), size, message.data());
            std::fflush(s.file.get());
        }
    }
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

void Log::SetVerbose(bool verbose) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.verbose = verbose;
}

bool Log::SetFile(const std::string& path, std::string& error) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "w"));
    if (!file) {
        error = "cannot write the log file '" + path + "': " + std::strerror(errno);
        return false;
    }
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.file = std::move(file);
    return true;
}

void Log::ResetOutput() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.verbose = false;
    s.file.reset();
}

int Log::ErrorCount() { return State().errors.load(); }

}  // namespace engine
