#pragma once

#include <cstddef>
#include <string>

namespace ostra {

// Settings of the web3 client (from assets/config/, never compiled in).
struct OstraPlatformClientSettings {
    // The backend's host name (with a port when not 443); the only endpoint is on it.
    std::string domain;
    // PEM file of trusted CAs; empty uses the system store.
    std::string caFile;
    std::size_t maxReplyBytes = 4 * 1024 * 1024;
};

}  // namespace ostra
