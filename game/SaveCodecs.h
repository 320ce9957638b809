/*
 * Teaches the field codecs to read and write optional records and flag arrays, passing each inner
 * value to the codec of its own type.
 */
#pragma once
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reflect/FieldCodec.h"

namespace engine {

// A nested record that may be absent: null in JSON.
template <class V>
struct FieldCodec<std::optional<V>> {
    static bool Read(const Json& j, std::optional<V>& v, LoadContext& ctx, std::string& error) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        // Read into a temporary, so a failed read leaves v as it was.
        V value{};
        if (!FieldCodec<V>::Read(j, value, ctx, error)) return false;
        v = std::move(value);
        return true;
    }
    static Json Write(const std::optional<V>& v, SaveContext& ctx) {
        return v ? FieldCodec<V>::Write(*v, ctx) : Json(nullptr);
    }
};

// Arrays of flags (std::vector<bool> has no element references).
template <>
struct FieldCodec<std::vector<bool>> {
    static bool Read(const Json& j, std::vector<bool>& v, LoadContext& ctx, std::string& error) {
        // Null counts as an empty array only outside strict mode; in strict mode it fails the
        // array check below.
        if (j.is_null() && !ctx.strict()) {
            v.clear();
            return true;
        }
        if (!j.is_array()) {
            error = "expected an array";
            return false;
        }
        // Sized and filled with false up front, so a rejected element keeps its place: if the
        // second of three fails, the result is first, false, third.
        v.assign(j.size(), false);
        for (size_t i = 0; i < j.size(); ++i) {
            bool value = false;
            if (FieldCodec<bool>::Read(j[i], value, ctx, error)) {
                v[i] = value;
            } else {
                if (ctx.strict()) return false;
                // The bad element is tolerated, so its message must not outlive a read that
                // returns true.
                error.clear();
            }
        }
        return true;
    }
    static Json Write(const std::vector<bool>& v, SaveContext&) {
        Json arr = Json::array();
        for (bool b : v) arr.push_back(b);
        return arr;
    }
};

}  // namespace engine
