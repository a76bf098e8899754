#include "device/social/LocalSocialSdk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/files/Files.h"
#include "engine/runtime/Engine.h"
#include "engine/testing/TempFolder.h"

namespace device {
namespace {

class LocalSocialSdkTest : public ::testing::Test {
protected:
    LocalSocialSdkTest() { engine::Files::SetDataFolder(_folder.Path()); }
    ~LocalSocialSdkTest() override { engine::Files::SetDataFolder({}); }

    engine::TempFolder _folder{"social-sdk"};
    engine::Engine _engine;
};

TEST_F(LocalSocialSdkTest, AppEventsAreTakenOnlyOnceInitialisedAndInTheSdksForm) {
    LocalSocialSdk sdk;
    sdk.LogAppEvent("fb_mobile_level_achieved", 3.0f, {{"fb_level", "3"}});
    EXPECT_EQ(sdk.Record().Calls().back()["refused"], "not initialised");
    sdk.LogPurchase(1.99f, "EUR", {{"fb_num_items", "1"}});
    EXPECT_EQ(sdk.Record().Calls().back()["refused"], "not initialised");
    bool initialised = false;
    sdk.Init([&] { initialised = true; });
    _engine.StepFrames(2);
    ASSERT_TRUE(initialised);
    sdk.LogAppEvent("fb_mobile_level_achieved", 3.0f, {{"fb_level", "3"}});
    const auto taken = sdk.Record().Calls().back();
    EXPECT_FALSE(taken.contains("refused"));
    EXPECT_FLOAT_EQ(taken["valueToSum"].get<float>(), 3.0f);
    EXPECT_EQ(taken["parameters"]["fb_level"], "3");
    sdk.LogAppEvent("-starts with a dash", std::nullopt, {});
    EXPECT_EQ(sdk.Record().Calls().back()["refused"], "invalid name");
    AppEventParameters many;
    for (int i = 0; i < 26; ++i) {
        many.emplace_back("p" + std::to_string(i), "v");
    }
    sdk.LogAppEvent("level_passed_custom", std::nullopt, many);
    EXPECT_EQ(sdk.Record().Calls().back()["refused"], "too many parameters");
    sdk.LogAppEvent("level_passed_custom", std::nullopt, {});
    EXPECT_FALSE(sdk.Record().Calls().back().contains("valueToSum"));
    sdk.LogPurchase(1.99f, "EUR", {{"fb_num_items", "1"}});
    const auto purchase = sdk.Record().Calls().back();
    EXPECT_EQ(purchase["call"], "LogPurchase");
    EXPECT_FALSE(purchase.contains("refused"));
    EXPECT_EQ(purchase["currency"], "EUR");
    EXPECT_EQ(purchase["parameters"]["fb_num_items"], "1");
}

}  // namespace
}  // namespace device
