#include "engine/ambient/Ambient.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine {
namespace {

struct Service {
    int id = 0;
};

struct Record {
    std::string name;
    int count = 0;
};

int resets = 0;
void CountReset() {
    ++resets;
}

// Slots with static storage, as the accessors keep them, and one reset of a module's own state.
constinit Ambient<Service*> currentService;
Ambient<Record>& CurrentRecord() {
    static Ambient<Record> slot;
    return slot;
}
const AmbientReset countedReset{&CountReset};

TEST(Ambient, OneResetClearsEverySlotSetBeforeIt) {
    Service service{7};
    EXPECT_EQ(currentService.Set(&service), nullptr);
    CurrentRecord().Set({"installed", 3});
    std::function<int()> hook = [] { return 5; };
    Ambient<std::function<int()>> callback;
    callback.Set(hook);
    const int before = resets;

    AmbientRegistry::ResetAll();

    EXPECT_EQ(currentService.Get(), nullptr);
    EXPECT_EQ(CurrentRecord().Get().name, "");
    EXPECT_EQ(CurrentRecord().Get().count, 0);
    EXPECT_FALSE(callback.Get());
    EXPECT_EQ(resets, before + 1);
}

TEST(Ambient, SettingWhileAnotherIsCurrentHandsBackThePreviousOne) {
    Service first{1};
    Service second{2};
    currentService.Set(&first);
    EXPECT_EQ(currentService.Set(&second), &first);
    EXPECT_EQ(currentService.Get(), &second);
    // The one that ends restores its predecessor only while it is still the current one.
    EXPECT_FALSE(currentService.Replace(&first, nullptr));
    EXPECT_TRUE(currentService.Replace(&second, &first));
    EXPECT_EQ(currentService.Get(), &first);

    CurrentRecord().Set({"first", 1});
    EXPECT_EQ(CurrentRecord().Set({"second", 2}).name, "first");
    AmbientRegistry::ResetAll();
    EXPECT_EQ(currentService.Get(), nullptr);
}

}  // namespace
}  // namespace engine
