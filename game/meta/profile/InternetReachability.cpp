#include "game/meta/profile/InternetReachability.h"

#include <utility>

namespace quendle {
namespace {

InternetReachability::Reporter& Override() {
    static InternetReachability::Reporter reporter;
    return reporter;
}

}  // namespace

NetworkReachability InternetReachability::Current() {
    if (Override()) {
        return Override()();
    }
    static const engine::Reachability device;
    return device.Current();
}

void InternetReachability::SetReporter(Reporter reporter) {
    Override() = std::move(reporter);
}

}  // namespace quendle
