#pragma once

#include <string>

#include <thrift/protocol/TProtocol.h>

#include "platform_clients/core/Presence.h"

namespace HadrelClient {

using platform_clients::Presence;

// The configuration versions a client already holds (ids 1 and 3 are not used).
struct ConfigState {
    Presence<std::string> advertisementConfigVersion;  // 2
    Presence<std::string> mlConfigVersion;             // 4

    void Write(apache::thrift::protocol::TProtocol& protocol) const;
    std::string ToString() const;

    friend bool operator==(const ConfigState&, const ConfigState&) = default;
};

}  // namespace HadrelClient
