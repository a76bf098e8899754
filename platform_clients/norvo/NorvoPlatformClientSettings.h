#pragma once

#include <cstddef>
#include <string>

namespace norvo {

// Settings of the publisher client (from assets/config/, never compiled in).
struct NorvoPlatformClientSettings {
    // The backend's host name (with a port when not 443); Sandbox prefixes it with "sandbox-".
    std::string domain;
    // PEM file of trusted CAs; empty uses the system store.
    std::string caFile;
    std::size_t maxReplyBytes = 4 * 1024 * 1024;
};

}  // namespace norvo
