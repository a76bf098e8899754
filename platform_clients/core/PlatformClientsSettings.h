#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"
#include "platform_clients/core/PlatformClientSettings.h"

namespace platform_clients {

// Where the platform clients find their backends, a settings record (the asset
// "config/PlatformClients", never compiled in).
struct PlatformClientsSettings final {
    static constexpr std::string_view SettingsName = "PlatformClients";

    // The publisher backend's host and the web3 backend's (with a port when not 443).
    std::string hadrelDomain;
    std::string lanterixDomain;
    // Shared by both clients.
    std::string caFile;
    std::size_t maxReplyBytes = PlatformClientSettings{}.maxReplyBytes;

    // One client's settings: the host from `domain`, and the shared members.
    PlatformClientSettings For(const std::string& domain) const { return {domain, caFile, maxReplyBytes}; }

    QUENDLE_JSON_FIELDS(PlatformClientsSettings, hadrelDomain, lanterixDomain, caFile, maxReplyBytes)
};

}  // namespace platform_clients
