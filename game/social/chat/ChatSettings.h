#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"

namespace quendle {

// The guild chat service's settings (the asset "config/GuildChat", overridden by the member
// "GuildChat" of the settings file): its host, the cipher key and IV it shares with the game, and
// the CAs trusted for its TLS. The key and IV are never logged. The service listens on port 8080;
// `port` moves it for tests and local runs, so it is taken only with a loopback host.
struct ChatSettings final {
    static constexpr std::string_view SettingsName = "GuildChat";
    static constexpr int ServicePort = 8080;

    std::string host;
    int port = ServicePort;
    // 16 or 24 bytes of UTF-8, and 8 bytes.
    std::string cipherKey;
    std::string cipherIv;
    // PEM bundle of trusted CAs; empty uses the system store. Checks are always on.
    std::string caFile;

    // The settings of this run (see engine::Settings), and the tests' own.
    static const ChatSettings& Current();
    static void SetCurrent(ChatSettings settings);

    // The port connections go to: `port` for a loopback host, else the service's.
    int EffectivePort() const;

    QUENDLE_JSON_FIELDS(ChatSettings, host, port, cipherKey, cipherIv, caFile)
};

}  // namespace quendle
