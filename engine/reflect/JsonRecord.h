#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/JsonText.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// Plain records (saved state) as JSON through the type registry: compact, fields in declaration order,
// missing fields keep their defaults, unknown fields are ignored, enums as integers.
class JsonRecord {
public:
    template <class T>
    static std::string ToJson(const T& record) {
        SaveContext ctx;
        return DumpCompact(FieldCodec<T>::Write(record, ctx));
    }
    template <class T>
    static Json ToJsonValue(const T& record) {
        SaveContext ctx;
        return FieldCodec<T>::Write(record, ctx);
    }

    // Overwrites the fields present in `text`. Malformed text (or not an object) changes nothing and
    // returns false with the reason in `error`; the caller decides what defaults mean.
    template <class T>
    static bool FromJsonOverwrite(std::string_view text, T& record, std::string* error = nullptr) {
        std::string why;
        auto json = ParseJson(text, why);
        if (!json) {
            if (error) *error = why;
            return false;
        }
        return FromJsonValueOverwrite(*json, record, error);
    }
    template <class T>
    static bool FromJsonValueOverwrite(const Json& value, T& record, std::string* error = nullptr) {
        if (!value.is_object()) {
            if (error) *error = "expected a JSON object";
            return false;
        }
        LoadContext lenient;
        std::string why;
        FieldCodec<T>::Read(value, record, lenient, why);
        return true;
    }
    // A fresh record from text, or nullopt when the text is malformed.
    template <class T>
    static std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
        T record{};
        if (!FromJsonOverwrite(text, record, error)) return std::nullopt;
        return record;
    }
};

}  // namespace engine
