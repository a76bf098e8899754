#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"

namespace norvo {

// A platform record kept in the preferences store under "norvo_platform_" and its type name
// (T::RecordName), as the engine's JSON text of the record. A stored text that is not such a
// record reads as no record; members it lacks keep the record's defaults. Main thread only.
template <class T>
class StorableData final {
public:
    static std::string StorageKey() { return "norvo_platform_" + std::string(T::RecordName); }

    const std::optional<T>& Data() const { return _data; }
    std::optional<T>& Data() { return _data; }
    void SetData(std::optional<T> data) { _data = std::move(data); }

    // No record is stored as an empty text, which reads back as none.
    void Save() const {
        engine::Preferences::Current().SetString(StorageKey(),
                                                 _data ? engine::RecordJson::ToText(*_data) : "");
    }

    void Load() {
        const std::string text = engine::Preferences::Current().GetString(StorageKey(), "");
        _data.reset();
        if (text.empty()) {
            return;
        }
        T record{};
        // The parser's message may quote the text, which can hold credentials: only the key is named.
        if (!engine::RecordJson::Overwrite(text, record)) {
            engine::Log::Error("Json Data is corrupted or invalid: \"" + StorageKey() +
                               "\" reads as no record");
            return;
        }
        _data = std::move(record);
    }

private:
    std::optional<T> _data;
};

}  // namespace norvo
