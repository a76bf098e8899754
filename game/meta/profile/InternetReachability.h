#pragma once

#include <functional>

#include "engine/net/Reachability.h"

namespace quendle {

using engine::NetworkReachability;

// The device's reachability as the game asks it: the engine's probe of the network interfaces,
// or a reporter a test puts in its place.
class InternetReachability final {
public:
    using Reporter = std::function<NetworkReachability()>;

    static NetworkReachability Current();
    // An empty reporter goes back to the device's interfaces.
    static void SetReporter(Reporter reporter);
};

}  // namespace quendle
