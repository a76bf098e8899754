#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <thrift/protocol/TProtocol.h>

#include "platform_clients/core/OrderedStringMap.h"
#include "platform_clients/core/Presence.h"

namespace platform_clients {

// Writes one struct field by field in the binary protocol, each field only when it holds a
// value; maps go out in their insertion order. Counts the nesting against the protocol's limit.
class StructWriter final {
public:
    StructWriter(apache::thrift::protocol::TProtocol& protocol, const char* structName);
    ~StructWriter();
    StructWriter(const StructWriter&) = delete;
    StructWriter& operator=(const StructWriter&) = delete;

    StructWriter& String(std::int16_t id, const Presence<std::string>& field);
    StructWriter& I32(std::int16_t id, const Presence<std::int32_t>& field);
    StructWriter& I64(std::int16_t id, const Presence<std::int64_t>& field);
    StructWriter& Bool(std::int16_t id, const Presence<bool>& field);
    StructWriter& StringMap(std::int16_t id, const Presence<OrderedStringMap>& field);
    // A nested struct, or a list of structs, written by the callback.
    StructWriter& Struct(std::int16_t id, bool present,
                         const std::function<void(apache::thrift::protocol::TProtocol&)>& write);
    StructWriter& StructList(std::int16_t id, std::uint32_t count,
                             const std::function<void(apache::thrift::protocol::TProtocol&)>& writeElements);
    // Writes the stop field and ends the struct.
    void End();

private:
    apache::thrift::protocol::TProtocol& _protocol;
    bool _ended = false;
};

}  // namespace platform_clients
