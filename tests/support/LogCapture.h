/*
 * Records what the engine logs so that tests can search and count it. The constructor puts its own
 * sink in place of the current one, and the destructor hands the old one back, so nested captures
 * must end in reverse order.
 */
#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

// Collects log lines (and mutes stderr) for its lifetime.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            lines.emplace_back(line);
            // Errors are kept in both lists, so Contains and Count find them too.
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        engine::Log::SetEcho(false);
    }
    ~LogCapture() {
        engine::Log::SetSink(std::move(previous_));
        engine::Log::SetEcho(true);
    }
    // The installed sink holds a pointer to this object, so a copy would restore the old sink a
    // second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    // Counts lines, not occurrences: a line that contains the text twice counts once.
    int Count(std::string_view part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    int Errors() const { return static_cast<int>(errors.size()); }
    void Clear() {
        lines.clear();
        errors.clear();
    }

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    engine::Log::Sink previous_;
};

}  // namespace testing_support
