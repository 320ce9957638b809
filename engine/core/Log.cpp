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
// Control characters (C0 but line feed and tab, DEL and UTF-8 encoded C1) as \xNN, so text from
// files or the store cannot drive the terminal; an untouched view when there are none.
std::string_view Escaped(std::string_view message, std::string& buffer) {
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
    if (i == message.size()) return message;
    buffer.assign(message.substr(0, i));
    static constexpr char kHex[] = "0123456789abcdef";
    while (i < message.size()) {
        const int width = isControl(i);
        if (width == 0) {
            buffer += message[i++];
            continue;
        }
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
void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view raw) {
    std::string buffer;
    const std::string_view message = Escaped(raw, buffer);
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
