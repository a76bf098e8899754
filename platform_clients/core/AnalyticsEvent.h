#pragma once

#include <cstdint>
#include <string>

#include <thrift/protocol/TProtocol.h>

#include "platform_clients/core/OrderedStringMap.h"
#include "platform_clients/core/Presence.h"

namespace platform_clients {

// One analytics event as both platform services take it (the same ids and types in both).
struct AnalyticsEvent {
    Presence<std::string> name;            // 1
    Presence<std::int64_t> timestamp;      // 2, Unix ms on the server-aligned clock
    Presence<OrderedStringMap> data;       // 3
    Presence<std::string> replay_id;       // 4
    Presence<std::int64_t> gameSessionID;  // 5
    Presence<bool> isOffline;              // 6

    void Write(apache::thrift::protocol::TProtocol& protocol) const;
    // "AnalyticsEvent(Name: ..., Timestamp: ..., ...)" with the fields that hold a value.
    std::string ToString() const;

    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

}  // namespace platform_clients
