/*
 * Checks the classification rules against hand-made interface lists, the reuse of a probe's answer
 * against a manual clock, and the real system listing. The first two need neither a network nor
 * waiting; the last needs a machine whose loopback interface has an address.
 */
#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

#include "engine/time/RealClock.h"

namespace engine {
namespace {

using Interfaces = std::vector<Reachability::Interface>;

TEST(ReachabilityTest, ClassifiesTheInterfacesThatCarryTraffic) {
    // The values are name, up, loopback and hasAddress, in that order.
    const Reachability::Interface loopback{"lo", true, true, true};
    struct Case {
        const char* name;
        Interfaces interfaces;
        NetworkReachability expected;
    };
    const Case cases[] = {
        {"nothing", {}, NetworkReachability::NotReachable},
        {"loopback only", {loopback}, NetworkReachability::NotReachable},
        {"ethernet down", {loopback, {"eth0", false, false, true}}, NetworkReachability::NotReachable},
        {"wifi up without address", {{"wlan0", true, false, false}}, NetworkReachability::NotReachable},
        {"ethernet up",
         {loopback, {"eth0", true, false, true}},
         NetworkReachability::ReachableViaLocalAreaNetwork},
        {"modem only",
         {loopback, {"rmnet_data0", true, false, true}},
         NetworkReachability::ReachableViaCarrierDataNetwork},
        {"modem and wifi",
         {{"wwan0", true, false, true}, {"wlan0", true, false, true}},
         NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Reachability::Classify(c.interfaces), c.expected);
    }
}

TEST(ReachabilityTest, ListsTheInterfacesAgainOnlyOnceAProbeIsASecondOldUnlessForced) {
    Interfaces interfaces;
    int probes = 0;
    ManualRealClock clock;
    // The lambda captures by reference, so a later change to interfaces shows up only when a new
    // probe runs, and probes counts those runs.
    Reachability reachability(
        [&] {
            ++probes;
            return interfaces;
        },
        &clock);

    EXPECT_EQ(reachability.Current(), NetworkReachability::NotReachable);
    interfaces.push_back({"eth0", true, false, true});
    // At 999 ms the new eth0 is still unseen; one more millisecond makes the age exactly one
    // second, which is enough for the second probe.
    clock.Advance(Reachability::kProbeInterval - std::chrono::milliseconds(1));
    EXPECT_EQ(reachability.Current(), NetworkReachability::NotReachable);
    EXPECT_EQ(probes, 1);
    clock.Advance(std::chrono::milliseconds(1));
    EXPECT_EQ(reachability.Current(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(probes, 2);

    reachability.Force(NetworkReachability::NotReachable);
    // While forced, the stored answer ages a full second without a probe, so clearing the value
    // brings the third probe on the next call.
    clock.Advance(Reachability::kProbeInterval);
    EXPECT_EQ(reachability.Current(), NetworkReachability::NotReachable);
    EXPECT_EQ(probes, 2);
    reachability.Force(std::nullopt);
    EXPECT_EQ(reachability.Current(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(probes, 3);
}

TEST(ReachabilityTest, SystemProbeSeesTheLoopbackInterface) {
    const Interfaces interfaces = Reachability::SystemInterfaces();
    const auto loopback =
        std::find_if(interfaces.begin(), interfaces.end(), [](const auto& i) { return i.loopback; });
    // This has to be an ASSERT, since the next check dereferences the iterator.
    ASSERT_NE(loopback, interfaces.end());
    EXPECT_TRUE(loopback->hasAddress);
}

}  // namespace
}  // namespace engine
