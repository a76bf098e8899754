#pragma once

#include <stop_token>
#include <string>

namespace platform_clients {

// Carries one Thrift call: posts the request's bytes and hands back the whole answer body.
// Failures (no connection, error status, time-out, cancellation) are thrown as Thrift transport
// exceptions.
class RpcChannel {
public:
    virtual ~RpcChannel() = default;
    virtual std::string Exchange(const std::string& body, std::stop_token stop) = 0;
};

}  // namespace platform_clients
