#pragma once

#include <memory>

#include "platform_clients/core/PlatformClientSettings.h"
#include "tests/peers/HttpsServer.h"
#include "tests/peers/ThriftEndpoint.h"

namespace platform_clients::testing {

// A Thrift endpoint on a loopback HTTPS server, serving once constructed. The server stops
// before the endpoint goes, so a call still in flight never reaches an endpoint being destroyed.
class ThriftPeer final {
public:
    ThriftPeer();
    ~ThriftPeer();
    ThriftPeer(const ThriftPeer&) = delete;
    ThriftPeer& operator=(const ThriftPeer&) = delete;

    peers::ThriftEndpoint& Endpoint() { return *_endpoint; }
    // Settings of a client that talks to this peer and trusts the test certificates.
    PlatformClientSettings ClientSettings() const;

private:
    std::unique_ptr<peers::HttpsServer> _server;
    std::unique_ptr<peers::ThriftEndpoint> _endpoint;
};

}  // namespace platform_clients::testing
