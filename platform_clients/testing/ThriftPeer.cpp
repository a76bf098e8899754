/*
 * Builds client settings from the peer's loopback port and the CA file of the test certificates.
 */
#include "platform_clients/testing/ThriftPeer.h"

#include <string>

namespace platform_clients::testing {

PlatformClientSettings ThriftPeer::ClientSettings() const {
    return {.domain = "127.0.0.1:" + std::to_string(_server.Port()),
            .caFile = peers::TestCertificates::Get().CaFile().string()};
}

}  // namespace platform_clients::testing
