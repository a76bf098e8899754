#pragma once

#include <memory>
#include <stop_token>

#include "engine/time/UnixTime.h"
#include "platform_clients/core/PlatformConsole.h"
#include "platform_clients/core/Waits.h"

namespace platform_clients {

class ThriftServiceClient;

// What a request needs of the client that queued it.
class RequestContext {
public:
    virtual ~RequestContext() = default;

    virtual PlatformConsole& Console() const = 0;
    virtual Waits& ClientWaits() const = 0;
    virtual engine::UnixMilliseconds ServerTime() const = 0;
    // Fires when the client is being destroyed: calls in flight end at once.
    virtual std::stop_token ShutdownToken() const = 0;
    // The service client, or none after Close.
    virtual std::shared_ptr<ThriftServiceClient> ServiceClient() const = 0;
};

}  // namespace platform_clients
