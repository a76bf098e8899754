#pragma once

#include <cstddef>
#include <string>

#include "engine/json/JsonValue.h"

namespace norvo {

// Settings of the publisher client (assets/config/PlatformClients.json, never compiled in).
struct NorvoPlatformClientSettings {
    // The backend's host name (with a port when not 443); Sandbox prefixes it with "sandbox-".
    std::string domain;
    // PEM file of trusted CAs; empty uses the system store.
    std::string caFile;
    std::size_t maxReplyBytes = 4 * 1024 * 1024;

    // Reads "hadrelDomain", "caFile" and "maxReplyBytes"; missing keys keep their defaults.
    static NorvoPlatformClientSettings FromJson(const engine::JsonValue& settings);
};

}  // namespace norvo
