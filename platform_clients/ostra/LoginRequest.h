#pragma once

#include <string>

#include <thrift/protocol/TProtocol.h>

#include "platform_clients/core/Presence.h"
#include "platform_clients/ostra/SessionProperties.h"

namespace OvoClient {

using platform_clients::Presence;

// The web3 login's argument.
struct LoginRequest {
    Presence<std::string> apiKey;
    Presence<std::string> ovoUserID;
    Presence<std::string> authToken;
    Presence<std::string> deviceToken;
    Presence<SessionProperties> properties;

    void Write(apache::thrift::protocol::TProtocol& protocol) const;
    // Leaves out the key, the user id and both tokens.
    std::string ToString() const;

    friend bool operator==(const LoginRequest&, const LoginRequest&) = default;
};

}  // namespace OvoClient
