#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard Base64 (RFC 4648 alphabet, '=' padding).
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Whitespace is skipped; any other character outside the alphabet, bad padding or a length that is not a
    // multiple of four gives nullopt.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace engine
