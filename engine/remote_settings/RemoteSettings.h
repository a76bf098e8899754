#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/Event.h"
#include "engine/json/JsonValue.h"
#include "engine/result/Status.h"

namespace engine {

// The engine's remote settings: typed reads with defaults over the members of one JSON object.
// An update replaces every setting and then raises Updated; updates and the event belong to the
// main thread (a fetch on another thread posts its result through the main-thread queue). Reads
// are safe from any thread.
class RemoteSettings final {
public:
    // Replace the settings with the members of a JSON object. On failure (logged as a warning and
    // returned) the settings stay as they were and Updated is not raised.
    Status LoadFile(const std::filesystem::path& path);
    Status LoadText(std::string_view text);
    Status Update(const JsonValue& settings);

    bool HasKey(std::string_view key) const;
    // A setting of another type (a text for an int, a fraction for an int) reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    // Exact for every 64-bit integer, also beyond 2^53; a fraction reads as the fallback.
    std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const;
    std::vector<std::string> Keys() const;

    Event<> Updated;

    // The game's remote settings.
    static RemoteSettings& Current();

private:
    template <class T>
    T Read(std::string_view key, T fallback) const;

    mutable std::mutex _mutex;
    JsonValue _settings = JsonValue::object();
};

}  // namespace engine
