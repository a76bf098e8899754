#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

#include <thrift/protocol/TProtocol.h>

#include "platform_clients/core/CallGate.h"
#include "platform_clients/core/PlatformHttpTransport.h"

namespace platform_clients {

// The message layer shared by both services' clients: the binary protocol (strict write,
// lenient read) over the HTTPS transport, and a sequence id counting from 1 across all methods.
// Calls never overlap: each holds the gate from writing its request to reading its reply.
class ThriftServiceClient final {
public:
    using Writer = std::function<void(apache::thrift::protocol::TProtocol&)>;
    using Reader = std::function<void(apache::thrift::protocol::TProtocol&)>;

    // maxReplyBytes bounds every string and container the reply may announce.
    ThriftServiceClient(std::shared_ptr<RpcChannel> channel, std::size_t maxReplyBytes);

    // Writes the call message (method name, type call, next sequence id, the argument struct),
    // exchanges it and reads the reply. A reply of type exception throws the application
    // exception it carries; the reply's method name and sequence id are not checked.
    void Call(const std::string& method, const Writer& writeArgs, const Reader& readResult,
              std::stop_token stop);
    // Opening sends nothing: the transport is always open.
    void OpenTransport(std::stop_token stop);

private:
    CallGate _gate;
    std::shared_ptr<PlatformHttpTransport> _transport;
    std::shared_ptr<apache::thrift::protocol::TProtocol> _protocol;
    std::int32_t _sequenceId = 0;
};

}  // namespace platform_clients
