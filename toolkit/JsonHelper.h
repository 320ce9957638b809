/*
 * Converts vectors to and from a JSON object with one Items array, using FieldCodec in both
 * directions. FromJson does not reject the whole list for one bad element: problems it finds in
 * the text lead to a shorter or empty vector. ToJson writes the same wrapper that FromJson looks
 * for.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/JsonRecord.h"

// Lists of records as {"Items":[...]}.
class JsonHelper {
public:
    // The items of the wrapper; malformed text or text without an "Items" array gives an empty list
    // (logged, except for empty text and "{}").
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        std::vector<T> items;
        if (json.find_first_not_of(" \t\r\n") == std::string_view::npos) return items;
        std::string error;
        const auto parsed = engine::ParseJson(json, error);
        if (!parsed || !parsed->is_object()) {
            engine::Log::Warning("JsonHelper: unreadable list text (" + (parsed ? std::string("not an object") : error) +
                                 "); using an empty list");
            return items;
        }
        const auto found = parsed->find("Items");
        if (found == parsed->end()) {
            if (!parsed->empty()) engine::Log::Warning("JsonHelper: list text without \"Items\"; using an empty list");
            return items;
        }
        if (!found->is_array()) {
            engine::Log::Warning("JsonHelper: \"Items\" is not an array; using an empty list");
            return items;
        }
        engine::LoadContext lenient;
        items.reserve(found->size());
        for (const auto& element : *found) {
            // A fresh value each time, so a failed read leaves nothing behind for the next
            // element.
            T item{};
            std::string why;
            if (!engine::FieldCodec<T>::Read(element, item, lenient, why)) {
                engine::Log::Warning("JsonHelper: list item skipped (" + why + ")");
                // Later items move up: if the second of three fails, the third lands at index 1.
                continue;
            }
            items.push_back(std::move(item));
        }
        return items;
    }

    template <class T>
    static std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
        engine::SaveContext ctx;
        engine::Json wrapper = engine::Json::object();
        wrapper["Items"] = engine::FieldCodec<std::vector<T>>::Write(items, ctx);
        if (!prettyPrint) return engine::DumpCompact(wrapper);
        // Indents by four spaces; the replace handler swaps invalid UTF-8 for a replacement
        // character where the default would throw.
        return wrapper.dump(4, ' ', false, engine::Json::error_handler_t::replace);
    }
};
