#pragma once

#include "platform_clients/core/PlatformClientSettings.h"
#include "tests/peers/HttpsServer.h"
#include "tests/peers/ThriftEndpoint.h"

namespace platform_clients::testing {

// A Thrift endpoint on a loopback HTTPS server, serving once constructed.
class ThriftPeer final {
public:
    peers::ThriftEndpoint& Endpoint() { return _endpoint; }
    // Settings of a client that talks to this peer and trusts the test certificates.
    PlatformClientSettings ClientSettings() const;

private:
    peers::HttpsServer _server;
    peers::ThriftEndpoint _endpoint{_server};
};

}  // namespace platform_clients::testing
