/*
 * Sends messages to up to three places: stderr, a log file and a sink callback. The public calls
 * funnel into Emit, which escapes control characters, counts errors, writes both streams under one
 * mutex and calls the sink after releasing it. Settings live in one state shared by all threads.
 * Echo and verbosity affect stderr only; the file and the sink get every message that reaches
 * Emit.
 */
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
    // Atomic, so Debug calls can test the flag without taking the mutex.
    std::atomic<bool> debug{false};
    std::atomic<int> errors{0};
};
// Built on first use, so logging also works from the constructors of other statics.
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
// Control characters (C0 but line feed and tab, DEL and UTF-8 encoded C1) as \xNN, so text from
// files or the store cannot drive the terminal; an untouched view when there are none.
std::string_view Escaped(std::string_view message, std::string& buffer) {
    // Length in bytes of the control character at i, or 0 for ordinary text. C1 characters take
    // two bytes in UTF-8: 0xc2, then 0x80 to 0x9f.
    const auto isControl = [&](size_t i) {
        const auto c = static_cast<unsigned char>(message[i]);
        if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7f) return 1;
        if (c == 0xc2 && i + 1 < message.size()) {
            const auto next = static_cast<unsigned char>(message[i + 1]);
            if (next >= 0x80 && next <= 0x9f) return 2;
        }
        return 0;
    };
    size_t i = 0;
    while (i < message.size() && !isControl(i)) ++i;
    // Nothing to escape: no copy is made and the view still refers to the caller's text.
    if (i == message.size()) return message;
    buffer.assign(message.substr(0, i));
    static constexpr char kHex[] = "0123456789abcdef";
    while (i < message.size()) {
        const int width = isControl(i);
        if (width == 0) {
            buffer += message[i++];
            continue;
        }
        // The last byte carries the value: ESC (0x1b) becomes \x1b, and the pair c2 9b becomes
        // \x9b.
        const auto c = static_cast<unsigned char>(message[i + width - 1]);
        buffer += "\\x";
        buffer += kHex[c >> 4];
        buffer += kHex[c & 15];
        i += static_cast<size_t>(width);
    }
    return buffer;
}

}  // namespace

void Log::Debug(std::string_view message) {
    if (DebugOn()) Write(LogLevel::Debug, message);
}
bool Log::DebugOn() { return State().debug.load(std::memory_order_relaxed); }
void Log::SetDebug(bool on) { State().debug.store(on, std::memory_order_relaxed); }
void Log::Info(std::string_view message) { Emit(LogLevel::Info, message, false); }
void Log::Status(std::string_view message) { Emit(LogLevel::Info, message, true); }
void Log::Warning(std::string_view message) { Emit(LogLevel::Warning, message, false); }
void Log::Error(std::string_view message) { Emit(LogLevel::Error, message, false); }
void Log::Write(LogLevel level, std::string_view message) { Emit(level, message, false); }

void Log::Emit(LogLevel level, std::string_view raw, bool status) {
    // message may point into this buffer, so it has to live until the sink has returned.
    std::string buffer;
    const std::string_view message = Escaped(raw, buffer);
    auto& s = State();
    if (level == LogLevel::Error) ++s.errors;
    Sink sink;
    {
        std::lock_guard lock(s.mutex);
        // Copied under the lock and called after it, so a sink may itself log or replace the sink
        // without deadlocking. In return, another thread can still be calling the old sink just
        // after SetSink has swapped it out.
        sink = s.sink;
        const int size = static_cast<int>(message.size());
        // Info reaches stderr only when verbose is on or it came through Status; the other levels
        // need echo alone.
        if (s.echo && (status || s.verbose || level != LogLevel::Info))
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), size, message.data());
        if (s.file) {
            std::fprintf(s.file.get(), "%s%.*s\n", Prefix(level), size, message.data());
            // Flushed per message, so lines already written survive a crash of the process.
            std::fflush(s.file.get());
        }
    }
    if (sink) sink(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The swap hands back the previous sink, so the caller can restore it later.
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
    // Opened before anything is replaced: on failure the current log file stays in use. Mode "w"
    // empties an existing file.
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
    // Echo, the sink, the debug flag and the error count are left as they are.
    s.verbose = false;
    s.file.reset();
}

int Log::ErrorCount() { return State().errors.load(); }

}  // namespace engine
