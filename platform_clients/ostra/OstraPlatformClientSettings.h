#pragma once

#include <cstddef>
#include <string>

#include "engine/json/JsonValue.h"

namespace ostra {

// Settings of the web3 client (assets/config/PlatformClients.json, never compiled in).
struct OstraPlatformClientSettings {
    // The backend's host name (with a port when not 443); the only endpoint is on it.
    std::string domain;
    // PEM file of trusted CAs; empty uses the system store.
    std::string caFile;
    std::size_t maxReplyBytes = 4 * 1024 * 1024;

    // Reads "lanterixDomain", "caFile" and "maxReplyBytes"; missing keys keep their defaults.
    static OstraPlatformClientSettings FromJson(const engine::JsonValue& settings);
};

}  // namespace ostra
