#include "game/meta/profile/InternetReachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <utility>

namespace quendle {
namespace {

InternetReachability::Reporter& Override() {
    static InternetReachability::Reporter reporter;
    return reporter;
}

NetworkReachability FromInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return NetworkReachability::NotReachable;
    }
    NetworkReachability result = NetworkReachability::NotReachable;
    constexpr unsigned int wanted = IFF_UP | IFF_RUNNING;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if ((entry->ifa_flags & wanted) == wanted && (entry->ifa_flags & IFF_LOOPBACK) == 0U) {
            result = NetworkReachability::ReachableViaLocalAreaNetwork;
            break;
        }
    }
    freeifaddrs(list);
    return result;
}

}  // namespace

NetworkReachability InternetReachability::Current() {
    return Override() ? Override()() : FromInterfaces();
}

void InternetReachability::SetReporter(Reporter reporter) {
    Override() = std::move(reporter);
}

}  // namespace quendle
