#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DataFiles.h"
#include "toolkit/JsonHelper.h"

// Base of the savers that keep a list of records as a JSON file in the data folder, {"Items":[...]}.
class JsonSaver : public engine::Behaviour {
public:
    // The list in the file; an absent, empty, "{}" or unreadable file gives an empty list (an
    // unreadable one is first copied aside, as the next save replaces it).
    template <class T>
    std::vector<T> Load() {
        _jsonData = engine::DataFiles::ReadText(NameFile).value_or("");
        KeepAsideIfUnreadable();
        return JsonHelper::FromJson<T>(_jsonData);
    }
    // Replaces the file atomically: a failed write leaves the previous file whole.
    template <class T>
    bool Save(const std::vector<T>& items, const std::function<void()>& callback = nullptr) {
        if (callback) callback();
        return engine::DataFiles::WriteTextAtomic(NameFile, JsonHelper::ToJson(items));
    }

protected:
    void KeepAsideIfUnreadable() const;

    std::string NameFile;
    std::string _jsonData;
};
