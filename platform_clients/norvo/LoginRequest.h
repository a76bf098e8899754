#pragma once

#include <string>

#include <thrift/protocol/TProtocol.h>

#include "platform_clients/core/Presence.h"
#include "platform_clients/norvo/ConfigState.h"
#include "platform_clients/norvo/SessionProperties.h"

namespace HadrelClient {

using platform_clients::Presence;

// The publisher login's argument.
struct LoginRequest {
    Presence<std::string> apiKey;
    Presence<std::string> norvoUserID;
    Presence<std::string> authToken;
    Presence<std::string> deviceToken;
    Presence<SessionProperties> properties;
    Presence<ConfigState> configState;

    void Write(apache::thrift::protocol::TProtocol& protocol) const;
    // Leaves out the key, the user id and both tokens.
    std::string ToString() const;

    friend bool operator==(const LoginRequest&, const LoginRequest&) = default;
};

}  // namespace HadrelClient
