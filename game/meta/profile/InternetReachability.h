#pragma once

#include <functional>

namespace quendle {

// How the device reaches the internet, as the platform reports it.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The platform's reachability. On this machine a network interface other than loopback that is
// up and running counts as the local network; tests put a reporter of their own in place.
class InternetReachability final {
public:
    using Reporter = std::function<NetworkReachability()>;

    static NetworkReachability Current();
    // An empty reporter goes back to the interfaces of the machine.
    static void SetReporter(Reporter reporter);
};

}  // namespace quendle
