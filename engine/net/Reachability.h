#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RealClock;

// Numbered as the callers expect.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

std::string_view ToString(NetworkReachability reachability);

// Whether the device has a network: either a value set by a setting (headless runs and tests) or
// a probe of the network interfaces that are up. Callers ask every frame, so a probe's answer
// stands for a second of real time before the interfaces are listed again.
class Reachability final {
public:
    struct Interface {
        std::string name;
        bool up = false;
        bool loopback = false;
        bool hasAddress = false;
    };
    using Probe = std::function<std::vector<Interface>()>;

    static constexpr std::chrono::seconds kProbeInterval{1};

    // Without a clock the probe's age is measured on the steady clock.
    explicit Reachability(Probe probe = SystemInterfaces, const RealClock* clock = nullptr);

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
    const RealClock& _clock;
    mutable std::mutex _mutex;
    std::optional<NetworkReachability> _forced;
    mutable std::optional<NetworkReachability> _probed;
    mutable std::chrono::nanoseconds _probedAt{};
};

}  // namespace engine
