/*
 * Keeps a copy of a saver's loaded text when it cannot be used, ignoring blank text.
 */
#include "game/JsonSaver.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonText.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(JsonSaver) { type.Base<engine::Behaviour>(); }

void JsonSaver::KeepAsideIfUnreadable() const {
    if (_jsonData.find_first_not_of(" \t\r\n") == std::string::npos) return;
    std::string error;
    const auto parsed = engine::ParseJson(_jsonData, error);
    // Valid JSON of another shape, such as a bare array, is also kept aside.
    if (parsed && parsed->is_object()) return;
    engine::DataFiles::KeepAside(NameFile, _jsonData,
                                 "JsonSaver: \"" + NameFile + "\" is unreadable (" + (parsed ? "not an object" : error) + ")");
}
