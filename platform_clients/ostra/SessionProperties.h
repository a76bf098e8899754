#pragma once

#include <cstdint>
#include <string>

#include <thrift/protocol/TProtocol.h>

#include "platform_clients/core/Presence.h"

namespace OvoClient {

using platform_clients::Presence;

// The device and application facts sent with every web3 login.
struct SessionProperties {
    Presence<std::int32_t> os;  // OS: Android 1, iOS 2
    Presence<std::string> idfa;
    Presence<std::string> sdkVersion;
    Presence<std::string> appVersion;
    Presence<std::string> bundleID;
    Presence<std::int32_t> build;
    Presence<std::int64_t> installTime;
    Presence<std::string> deviceModel;
    Presence<std::string> osVersion;

    void Write(apache::thrift::protocol::TProtocol& protocol) const;
    // Leaves out the advertising id.
    std::string ToString() const;

    friend bool operator==(const SessionProperties&, const SessionProperties&) = default;
};

}  // namespace OvoClient
