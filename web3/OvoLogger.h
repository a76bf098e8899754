#pragma once

#include <string_view>

namespace omnara {

// The SDK's logger: "[OmnaraSDK]|[tag] message" or "[OmnaraSDK] message" at the engine log's
// three levels. Its one switch is read from the base configuration's VerboseLogs at first use;
// switched off, nothing is written, errors included. Tokens, keys, user ids, session keys and
// advertising ids are never handed to it. Safe from any thread.
class OvoLogger final {
public:
    static constexpr std::string_view OMNARA_LOG_TAG = "[OmnaraSDK]";

    static void Log(std::string_view tag, std::string_view message);
    static void LogWarning(std::string_view tag, std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    static void EnableVerboseLogging();
    static void DisableVerboseLogging();
};

}  // namespace omnara
