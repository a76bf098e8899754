/*
 * Forwards each typed read, with the caller's default, to the engine's current remote settings and
 * keeps no state of its own.
 */
#include "framework/abtesting/EngineABTestingAdapter.h"

#include "engine/remote_settings/RemoteSettings.h"

namespace norvo {

// The settings are looked up on each call, so values loaded after the adapter was made are seen by
// the next read.
int EngineABTestingAdapter::GetInt(std::string_view key, int defaultValue) {
    return engine::RemoteSettings::Current().GetInt(key, defaultValue);
}

float EngineABTestingAdapter::GetFloat(std::string_view key, float defaultValue) {
    return engine::RemoteSettings::Current().GetFloat(key, defaultValue);
}

bool EngineABTestingAdapter::GetBool(std::string_view key, bool defaultValue) {
    return engine::RemoteSettings::Current().GetBool(key, defaultValue);
}

// No conversion is added here: a setting that holds a number still gives the default.
std::string EngineABTestingAdapter::GetString(std::string_view key, const std::string& defaultValue) {
    return engine::RemoteSettings::Current().GetString(key, defaultValue);
}

std::int64_t EngineABTestingAdapter::GetLong(std::string_view key, std::int64_t defaultValue) {
    return engine::RemoteSettings::Current().GetLong(key, defaultValue);
}

}  // namespace norvo
