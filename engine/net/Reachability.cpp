/*
 * Answers whether the device has a network by listing its interfaces, merging the system's entries
 * into one record for each name and classifying the result. Current tries a forced value first,
 * then a stored answer younger than the probe interval, and only then runs the probe. One mutex
 * guards both the forced value and the stored answer.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>

#include "engine/time/RealClock.h"

namespace engine {

std::string_view ToString(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    return "Unknown";
}

namespace {

const RealClock& SteadyClock() {
    static const SteadyRealClock clock;
    return clock;
}

}  // namespace

// A clock passed in is kept by reference, so it must outlive this object.
Reachability::Reachability(Probe probe, const RealClock* clock)
    : _probe(std::move(probe)), _clock(clock != nullptr ? *clock : SteadyClock()) {}

NetworkReachability Reachability::Current() const {
    std::lock_guard lock(_mutex);
    if (_forced) {
        return *_forced;
    }
    const std::chrono::nanoseconds now = _clock.Now();
    // The first call probes whatever the clock reads, because nothing is stored yet. At 999 ms the
    // old answer stands; at exactly one second it is replaced. The probe runs under the mutex, so
    // it must not call back into this object.
    if (!_probed || now - _probedAt >= kProbeInterval) {
        _probed = Classify(_probe());
        _probedAt = now;
    }
    return *_probed;
}

void Reachability::Force(std::optional<NetworkReachability> value) {
    std::lock_guard lock(_mutex);
    // The stored probe answer is left alone, so after clearing, one less than a second old is used
    // again.
    _forced = value;
}

std::vector<Reachability::Interface> Reachability::SystemInterfaces() {
    std::vector<Interface> interfaces;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        // An empty list classifies as NotReachable, so a failed listing reads as no network.
        return interfaces;
    }
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        const std::string name = entry->ifa_name != nullptr ? entry->ifa_name : "";
        auto found = std::find_if(interfaces.begin(), interfaces.end(),
                                  [&name](const Interface& i) { return i.name == name; });
        if (found == interfaces.end()) {
            found = interfaces.insert(interfaces.end(), Interface{.name = name});
        }
        // getifaddrs can list an interface once per address, so the flags are ORed: eth0 with a
        // link-layer entry and an IPv4 entry ends as one record with an address.
        found->up = found->up || ((entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0);
        found->loopback = found->loopback || (entry->ifa_flags & IFF_LOOPBACK) != 0;
        const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found->hasAddress = found->hasAddress || family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return interfaces;
}

NetworkReachability Reachability::Classify(const std::vector<Interface>& interfaces) {
    static constexpr std::array<std::string_view, 4> carrierPrefixes = {"wwan", "rmnet", "ccmni", "pdp"};
    bool carrier = false;
    for (const Interface& interface : interfaces) {
        if (!interface.up || interface.loopback || !interface.hasAddress) {
            continue;
        }
        const bool modem = std::any_of(carrierPrefixes.begin(), carrierPrefixes.end(),
                                       [&interface](std::string_view prefix) {
                                           return std::string_view(interface.name).starts_with(prefix);
                                       });
        if (!modem) {
            // A local network wins over a modem wherever it stands in the list, so the search can
            // stop here, while a modem has to wait for the end of the loop.
            return NetworkReachability::ReachableViaLocalAreaNetwork;
        }
        carrier = true;
    }
    return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
