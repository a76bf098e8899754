#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Numbered as the callers expect.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

std::string_view ToString(NetworkReachability reachability);

// Whether the device has a network, asked afresh at every call: either a value set by a setting
// (headless runs and tests) or a probe of the network interfaces that are up.
class Reachability final {
public:
    struct Interface {
        std::string name;
        bool up = false;
        bool loopback = false;
        bool hasAddress = false;
    };
    using Probe = std::function<std::vector<Interface>()>;

    explicit Reachability(Probe probe = SystemInterfaces);

    NetworkReachability Current() const;
    // A set value wins over the probe until cleared with nullopt.
    void Force(std::optional<NetworkReachability> value);

    // The interfaces the system reports (getifaddrs), merged by name.
    static std::vector<Interface> SystemInterfaces();
    // Any non-loopback interface that is up with an address makes the network reachable; mobile
    // data modems ("wwan", "rmnet", "ccmni", "pdp") count as carrier, the rest as local area.
    static NetworkReachability Classify(const std::vector<Interface>& interfaces);

private:
    Probe _probe;
    mutable std::mutex _mutex;
    std::optional<NetworkReachability> _forced;
};

}  // namespace engine
