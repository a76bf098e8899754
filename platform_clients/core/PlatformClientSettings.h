#pragma once

#include <cstddef>
#include <string>

#include "engine/json/JsonValue.h"

namespace platform_clients {

// Where a platform client finds its backend (assets/config/PlatformClients.json, never compiled
// in).
struct PlatformClientSettings {
    // The backend's host name (with a port when not 443).
    std::string domain;
    // PEM file of trusted CAs; empty uses the system store.
    std::string caFile;
    // Replies above this size, or announcing a string or container above it, fail the call.
    std::size_t maxReplyBytes = 4 * 1024 * 1024;

    // Reads the host from domainKey, and "caFile" and "maxReplyBytes"; missing keys keep their
    // defaults.
    static PlatformClientSettings FromJson(const engine::JsonValue& settings, const std::string& domainKey);
};

}  // namespace platform_clients
