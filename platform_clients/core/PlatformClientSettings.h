#pragma once

#include <cstddef>
#include <string>

namespace platform_clients {

// Where one platform client finds its backend (in a run, from PlatformClientsSettings).
struct PlatformClientSettings {
    // The backend's host name (with a port when not 443).
    std::string domain;
    // PEM file of trusted CAs; empty uses the system store.
    std::string caFile;
    // Replies above this size, or announcing a string or container above it, fail the call.
    std::size_t maxReplyBytes = 4 * 1024 * 1024;
};

}  // namespace platform_clients
