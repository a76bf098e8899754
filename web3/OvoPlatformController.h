#pragma once

#include <cstdint>

#include "engine/event/ConcurrentEvent.h"

namespace ostra {
class OstraPlatformClient;
}

namespace omnara {

// Brings up the SDK's one web3 platform client and keeps it logged in: the transport is opened
// (again at once after a failure), the login goes out LoginDelayTimer real seconds later through
// the SDK's dispatcher, a refused login is tried again after a wait that doubles up to 64 s and
// then starts over at 1 s, and an expired session opens the transport and logs in anew. Tokens
// the platform hands back are stored (an empty one never replaces a stored one) and
// OstraPlatformLoggedIn is raised on the main thread after each login. The client's events
// arrive on its workers; the listeners there only change flags, queue requests and hand the
// rest to the dispatcher.
class OvoPlatformController final {
public:
    static inline engine::ConcurrentEvent<> OstraPlatformLoggedIn;
    // Raised by Dispose, on the main thread, before the client closes and goes: whoever still
    // holds it lets go of it and of its events then, whatever order the SDK's parts end in.
    static inline engine::ConcurrentEvent<> ClientDisposing;

    static bool LoggedIn();
    static int LoginAttempts();
    // 7 or more wraps to 0.
    static void SetLoginAttempts(int attempts);
    // 2 to the power LoginAttempts, within 0 to 64 seconds.
    static float LoginDelayTimer();

    // Load-time hook after the first scene: StartInitializing.
    static void Init();
    static void StartInitializing();
    static void OpenTransport();
    // Main thread, through the dispatcher.
    static void Login();
    // Closes and drops the client; from then on nothing is sent.
    static void Dispose();

    // The run's client, for the SDK's other controllers; null before the start and after Dispose.
    // Main thread.
    static ostra::OstraPlatformClient* Client();
    // The client's server-aligned clock in Unix milliseconds; the device's before there is one.
    static std::int64_t ServerTime();
};

}  // namespace omnara
