#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"

namespace norvo {

// A framework record's stored text, which is outside input: a text that is not JSON of the
// record's shape is no record (one error line naming the key). Unknown members are ignored and
// missing ones read as zero.
template <class T>
std::optional<T> ReadStoredRecord(std::string_view storageKey, std::string_view text) {
    auto record = engine::RecordJson::FromText<T>(text);
    if (!record) {
        engine::Log::Error("[DATA] The stored record under \"" + std::string(storageKey) +
                           "\" is not valid: " + record.Error());
        return std::nullopt;
    }
    return std::move(*record);
}

// Writes the record's default under its key (not flushed).
template <class T>
void StoreDefaultRecord() {
    engine::Preferences::Current().SetString(T::storageKey, engine::RecordJson::ToText(T::DefaultRecord()));
}

}  // namespace norvo
