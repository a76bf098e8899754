#pragma once

#include "tests/peers/HttpsServer.h"

namespace platform_clients::testing {

// Returns once the server answers a request: stopping a server that has not started serving
// yet can leave its thread serving forever.
void WaitUntilServing(const peers::HttpsServer& server);

}  // namespace platform_clients::testing
