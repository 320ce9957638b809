#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DataFiles.h"
#include "engine/core/Log.h"
#include "engine/reflect/JsonRecord.h"

// Keeps one record of its owner in a file of its own, named "Save" and the id.
class Save : public engine::Behaviour {
public:
    int _id = 0;

    std::string FileName() const { return "Save" + std::to_string(_id); }

    template <class T>
    bool SaveData(const T& record) {
        return engine::DataFiles::WriteTextAtomic(FileName(), engine::JsonRecord::ToJson(record));
    }
    // Overwrites the record's fields from the file; a missing or unreadable file leaves it unchanged.
    template <class T>
    void LoadData(T& record) {
        auto text = engine::DataFiles::ReadText(FileName());
        if (!text) return;
        _jsonData = *text;
        T copy = record;
        std::string error;
        if (engine::JsonRecord::FromJsonOverwrite(_jsonData, copy, &error))
            record = std::move(copy);
        else
            engine::Log::Warning("Save: " + FileName() + " is unreadable (" + error + "); kept the current values");
    }

private:
    std::string _jsonData;
};
