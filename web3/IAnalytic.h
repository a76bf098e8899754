#pragma once

#include <string>

#include "platform_clients/core/OrderedStringMap.h"

namespace omnara {

// The game's parameters of an analytics event, in the order the game gave them.
using EventParameters = platform_clients::OrderedStringMap;

// One analytics sink of the SDK. Events that arrive before Init (or after Dispose) wait in the
// sink and go out, in order, at its next Init. Main thread.
class IAnalytic {
public:
    virtual ~IAnalytic() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init() = 0;
    virtual void Dispose() = 0;
    virtual void SendSessionStartedEvent() = 0;
    virtual void SendSessionPausedEvent() = 0;
    virtual void SendSessionContinuedEvent() = 0;
    virtual void SendSessionEndedEvent() = 0;
    virtual void SendLevelStartedEvent(const EventParameters& parameters) = 0;
    virtual void SendLevelFailedEvent(const EventParameters& parameters) = 0;
    virtual void SendLevelCompletedEvent(const EventParameters& parameters) = 0;
    virtual void SendCustomEvent(const std::string& eventName, const EventParameters& parameters) = 0;
    virtual void SendWalletConnectedEvent(const std::string& walletAddress) = 0;
    virtual void SendWalletDisconnectedEvent(const std::string& walletAddress) = 0;
};

}  // namespace omnara
