/*
 * Turns a JSON object into a flat list of keys with text values and looks entries up by key. Parse
 * checks the text first and fills the list through TextOf only when it holds an object, so a
 * failure leaves no partial set.
 */
#include "framework/abtesting/OverrideSet.h"

#include <algorithm>

#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace norvo {
namespace {

std::string TextOf(const engine::JsonValue& value) {
    // Taken directly, since a JSON dump would put quotes around the characters.
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "True" : "False";
    }
    if (value.is_null()) {
        return {};
    }
    return engine::Json::Dump(value);
}

}  // namespace

OverrideSet OverrideSet::Parse(std::string_view json) {
    auto parsed = engine::Json::Parse(json);
    std::string failure;
    if (!parsed) {
        failure = parsed.Error();
    } else if (!parsed->is_object()) {
        failure = std::string("expected an object, found ") + parsed->type_name();
    }
    OverrideSet set;
    if (!failure.empty()) {
        engine::Log::Error("[AB Testing Manager] Could not parse the override set: " + std::string(json) +
                           ".\n Exception: " + failure);
        return set;
    }
    for (const auto& [key, value] : parsed->items()) {
        set._entries.emplace_back(key, NorvoConfigValue(TextOf(value)));
    }
    return set;
}

// A linear search; the pointer refers into _entries, so it must not outlive the set.
const NorvoConfigValue* OverrideSet::Find(std::string_view key) const {
    const auto it =
        std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    return it != _entries.end() ? &it->second : nullptr;
}

}  // namespace norvo
