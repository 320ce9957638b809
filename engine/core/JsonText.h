#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include "engine/core/Json.h"
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"

namespace engine {


// Parses text; on failure returns nullopt and sets error. Never throws. Nesting
// deeper than kMaxJsonDepth is refused (it would overflow recursive walkers).
constexpr int kMaxJsonDepth = 256;
std::optional<Json> ParseJson(std::string_view text, std::string& error);

// One line, no spaces; doubles in their shortest round-trip form; invalid UTF-8
// in strings replaced rather than thrown on.
std::string DumpCompact(const Json& value);

namespace detail {

// The value j holds, as T, when it has T's type and fits; nullopt otherwise.
template <class T>
std::optional<T> JsonAs(const Json& j) {
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) return j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if (auto raw = JsonAs<std::underlying_type_t<T>>(j)) return static_cast<T>(*raw);
    } else if constexpr (std::is_integral_v<T>) {
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (std::in_range<T>(v)) return static_cast<T>(v);
        } else if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            if (std::in_range<T>(v)) return static_cast<T>(v);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_number()) {
            const double v = j.get<double>();
            if constexpr (sizeof(T) < sizeof(double)) {
                // Past max but within half a step of it still rounds to max ("3.4028235e38").
                constexpr T max = std::numeric_limits<T>::max();
                const double limit = max + (max - std::nextafter(max, T(0))) / 2.0;
                if (std::isfinite(v) && std::fabs(v) >= limit) return std::nullopt;
                if (std::isfinite(v) && std::fabs(v) > max) return v > 0 ? max : -max;
            }
            return static_cast<T>(v);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string()) return j.get<std::string>();
    } else if constexpr (std::is_same_v<T, Json>) {
        return j;
    } else {
        try {
            return j.get<T>();
        } catch (const Json::exception&) {
        }
    }
    return std::nullopt;
}

}  // namespace detail

// Sets field from obj[name] when obj is an object holding that name with a value
// of field's type (numbers also in range); otherwise field keeps its value.
template <class T>
void ReadField(const Json& obj, const char* name, T& field) {
    if (!obj.is_object()) return;
    const auto found = obj.find(name);
    if (found == obj.end()) return;
    if (auto value = detail::JsonAs<T>(*found)) field = std::move(*value);
}

// obj[name] = field; obj must be an object (null becomes one, anything else is
// left alone and logged). Enums are written as integers.
template <class T>
void WriteField(Json& obj, const char* name, const T& field) {
    if (obj.is_null()) obj = Json::object();
    if (!obj.is_object()) {
        Log::Error(std::string("WriteField: cannot set '") + name + "' on a JSON " + obj.type_name());
        return;
    }
    if constexpr (std::is_enum_v<T>)
        obj[name] = static_cast<std::underlying_type_t<T>>(field);
    else
        obj[name] = field;
}

}  // namespace engine
