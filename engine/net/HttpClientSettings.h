#pragma once

#include <cstddef>
#include <string>

namespace engine {

struct HttpClientSettings {
    // PEM bundle of trusted CAs; empty uses the system store. Peer and host checks are always on.
    std::string caFile;
    // Default cap on a decoded response body.
    std::size_t maxResponseBytes = 16 * 1024 * 1024;
    // Open connections at once; further requests wait their turn inside the client.
    long maxConnections = 16;
    // Sent unless a request sets its own "User-Agent"; empty sends none.
    std::string userAgent;
};

}  // namespace engine
