#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz_support {

// The fuzzer's bytes as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Silences the log once per process: the parsers log every bad input.
inline void QuietLog() {
    static const bool done = [] {
        engine::Log::SetEcho(false);
        return true;
    }();
    (void)done;
}

// A content folder of this process's own, for parsers that read files.
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        auto base = std::filesystem::temp_directory_path() / ("islemine-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(base);
        return base;
    }();
    return folder;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace fuzz_support
