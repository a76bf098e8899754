/*
 * Tests the install-attribution controller against a local service that records the calls it
 * receives and gives scripted answers. The fixture boots the game to its menu, so the connection
 * made at start-up is already recorded when a test begins; later steps are judged by the calls
 * added after a remembered position. Deep link answers arrive while frames are stepped, and their
 * effect is read from the profile's tracker type. The logging flag and the settings are static
 * state, so the fixture resets them at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/install_attribution/LocalInstallAttribution.h"
#include "engine/log/LogCapture.h"
#include "engine/settings/Settings.h"
#include "game/core/ControllerManager.h"
#include "game/core/SceneNames.h"
#include "game/glue/SdkTenjinController.h"
#include "game/glue/TenjinAttributionDTO.h"
#include "game/glue/TenjinSettings.h"
#include "game/meta/profile/UserController.h"
#include "plugins/VeltoLogController.h"
#include "tests/harness/GameHarness.h"

namespace quendle {
namespace {

using Names = std::vector<std::string>;

// The booted game with the install-attribution stand-in the start-up installs, the studio logger on.
class TenjinControllerTest : public ::testing::Test, public testing::GameHarness {
protected:
    TenjinControllerTest() {
        velto::VeltoLogController::IsLoggingEnabled = true;
        InstallGame();
        engine.Boot("StarterScene");
        EXPECT_GT(FramesUntilScene(MenuSceneName), 0);
        // Set a second time so that logging is on for the test whatever start-up did to the flag.
        velto::VeltoLogController::IsLoggingEnabled = true;
        ControllerManager* locator = ControllerManager::Instance();
        tenjin = dynamic_cast<SdkTenjinController*>(locator->TenjinController.Get());
        user = locator->UserController.Get();
    }
    ~TenjinControllerTest() override {
        velto::VeltoLogController::IsLoggingEnabled = false;
        engine::Settings::Reset();
    }

    static device::LocalInstallAttribution& Service() {
        // A cast to a reference throws std::bad_cast if another implementation is installed, so a
        // test cannot go on with the wrong kind of service.
        return dynamic_cast<device::LocalInstallAttribution&>(*device::InstallAttribution::Current());
    }
    // Takes a call count noted earlier as the start index: with 3 calls then and 6 now it returns
    // the last 3, and with no new calls an empty list. The index must not exceed the current
    // count.
    static Names CallsFrom(std::size_t from) {
        const Names names = Service().Record().CallNames();
        return Names(names.begin() + static_cast<std::ptrdiff_t>(from), names.end());
    }

    engine::LogCapture log;
    SdkTenjinController* tenjin = nullptr;
    UserController* user = nullptr;
};

TEST_F(TenjinControllerTest, ItConnectsOnceAtTheStartAndOncePerReturnButNeverOnPause) {
    ASSERT_NE(tenjin, nullptr);
    const Names connect{"GetInstance", "OptIn", "Connect"};
    EXPECT_EQ(CallsFrom(0), connect);
    for (const auto& call : Service().Record().Calls()) {
        EXPECT_FALSE(call.contains("refused")) << call.dump();
    }
    device::InstallAttributionInstance* instance = tenjin->GetTenjinInstance();
    ASSERT_NE(instance, nullptr);
    // Two rounds show that a second return connects again just like the first, and that the
    // instance stays the same pointer although GetInstance is called anew.
    for (int cycle = 0; cycle < 2; ++cycle) {
        const std::size_t from = Service().Record().Calls().size();
        engine.SetPaused(true);
        engine.StepFrames(3);
        EXPECT_TRUE(CallsFrom(from).empty());
        engine.SetPaused(false);
        engine.StepFrames(3);
        EXPECT_EQ(CallsFrom(from), connect);
        EXPECT_EQ(tenjin->GetTenjinInstance(), instance);
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "[TenjinController] -> the attribution service is initialised"));
    const std::string& key = engine::Settings::Current<TenjinSettings>().apiKey;
    ASSERT_FALSE(key.empty());
    EXPECT_FALSE(log.Contains(key));
}

TEST_F(TenjinControllerTest, TheDeferredDeepLinkIsReadByItsKeysAndItsAdNetworkNamesTheInstallSource) {
    struct Case {
        device::DeferredDeeplinkData data;
        TenjinAttributionDTO read;
        const char* source;
    };
    // The network's name is matched exactly: "google" gives Google, while "Google" and " google"
    // with its leading space give Organic. The flags ignore case, so "TRUE" and "True" count as
    // true, but "yes" does not. Absent keys leave false or empty text.
    const std::vector<Case> cases{
        {{}, {}, "Organic"},
        {{{"ad_network", "google"}}, {false, false, "google", "", "", ""}, "Google"},
        {{{"ad_network", "Google"}}, {false, false, "Google", "", "", ""}, "Organic"},
        {{{"ad_network", "facebook"},
          {"clicked_tenjin_link", "TRUE"},
          {"is_first_session", "True"},
          {"campaign_id", "c-17"},
          {"advertising_id", "ad-4"},
          {"deferred_deeplink_url", "quendle://level/7"}},
         {true, true, "facebook", "c-17", "ad-4", "quendle://level/7"},
         "Facebook"},
        {{{"clicked_tenjin_link", "yes"}, {"is_first_session", "false"}, {"ad_network", " google"}},
         {false, false, " google", "", "", ""},
         "Organic"},
    };
    for (const Case& c : cases) {
        const TenjinAttributionDTO read = TenjinAttributionDTO::From(c.data);
        SCOPED_TRACE(c.source + (" from \"" + read.ad_network + "\""));
        EXPECT_EQ(read.clicked_tenjin_link, c.read.clicked_tenjin_link);
        EXPECT_EQ(read.is_first_session, c.read.is_first_session);
        EXPECT_EQ(read.ad_network, c.read.ad_network);
        EXPECT_EQ(read.campaign_id, c.read.campaign_id);
        EXPECT_EQ(read.advertising_id, c.read.advertising_id);
        EXPECT_EQ(read.deferred_deeplink_url, c.read.deferred_deeplink_url);

        // Back to "None" because a profile that has a source gets no further request; it also
        // makes the answer's arrival visible as a change.
        user->SetTrackerType("None");
        Service().ScriptDeferredDeeplink({0.02, 0, false}, c.data);
        tenjin->GetDeeplink();
        EXPECT_EQ(user->GetTrackerType(), "None") << "answered later, never inside the call";
        ASSERT_GT(FramesUntil([&] { return user->GetTrackerType() != "None"; }, 20), -1);
        EXPECT_EQ(user->GetTrackerType(), c.source);
    }
}

TEST_F(TenjinControllerTest, OneRequestAtATimeAndNoneOnceTheProfileHasAnInstallSource) {
    Service().ScriptDeferredDeeplink({0.05, 0, false}, {{"ad_network", "google"}});
    std::size_t from = Service().Record().Calls().size();
    tenjin->GetDeeplink();
    // No frame has been stepped since the first call, so that one is still unanswered and this one
    // must not reach the service.
    tenjin->GetDeeplink();
    EXPECT_EQ(CallsFrom(from), Names{"GetDeeplink"});
    engine.StepFrames(10);
    EXPECT_EQ(user->GetTrackerType(), "Google");

    // Set already: nothing is asked, and the request counts as out for the rest of the run.
    from = Service().Record().Calls().size();
    tenjin->GetDeeplink();
    // Without the call just before, this reset would let the next request through, as it does for
    // the cases of the test above.
    user->SetTrackerType("None");
    tenjin->GetDeeplink();
    engine.StepFrames(10);
    EXPECT_TRUE(CallsFrom(from).empty());
    EXPECT_EQ(user->GetTrackerType(), "None");
}

}  // namespace
}  // namespace quendle
