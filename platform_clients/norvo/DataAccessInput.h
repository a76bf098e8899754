#pragma once

#include <string>

#include <thrift/protocol/TProtocol.h>

#include "platform_clients/core/Presence.h"

namespace HadrelClient {

using platform_clients::Presence;

// Who asks for a download or removal of their data.
struct DataAccessInput {
    Presence<std::string> email;
    Presence<std::string> phone;

    void Write(apache::thrift::protocol::TProtocol& protocol) const;
    // Personal data: the text form names no value.
    std::string ToString() const;

    friend bool operator==(const DataAccessInput&, const DataAccessInput&) = default;
};

}  // namespace HadrelClient
