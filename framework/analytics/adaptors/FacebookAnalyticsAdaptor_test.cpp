/*
 * Drives the adaptor's hooks against a local social SDK and compares what the SDK recorded with
 * the expected app events. The first test makes the adaptor ready and runs a table of payloads,
 * checking both the events and whether the malformed line was logged. The second starts with an
 * adaptor that is not ready and follows one held event through a pause, a resume and the release
 * of the queue.
 */
#include "framework/analytics/adaptors/FacebookAnalyticsAdaptor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/social/LocalSocialSdk.h"
#include "engine/json/Json.h"
#include "engine/services/testing/EngineHarness.h"

namespace norvo {
namespace {

// Must stay the same text as the one ReportMalformed logs, or the check on the log finds nothing.
constexpr const char* Malformed =
    "[FacebookAnalyticsAdaptor] Received eventData is not constructed properly.";

// The adaptor over the social SDK stand-in and a stepped engine; app events are read back from
// the SDK's record as "name|sum=value|key=value|...".
class FacebookAnalyticsAdaptorTest : public ::testing::Test, public engine::EngineHarness {
protected:
    // Initialises the SDK directly with an empty callback, so the adaptor takes no part in it. The
    // answer comes with the stepped frames, not within Init.
    void InitialiseSdk() {
        sdk->Init({});
        engine.StepFrames(2);
        ASSERT_TRUE(sdk->IsInitialized());
    }
    std::vector<std::string> AppEvents() const {
        std::vector<std::string> lines;
        for (const auto& call : sdk->Record().Calls()) {
            // The record also holds calls such as Init and ActivateApp, which are no app events.
            if (call["call"] != "LogAppEvent") {
                continue;
            }
            std::string line = call["name"].get<std::string>();
            // The sum is shown only when one was sent, so an event without a sum differs from one
            // whose sum is 0.
            if (call.contains("valueToSum")) {
                line += "|sum=" + engine::Json::Dump(call["valueToSum"]);
            }
            for (const auto& [key, value] : call["parameters"].items()) {
                line += "|" + key + "=" + value.get<std::string>();
            }
            lines.push_back(line);
        }
        return lines;
    }

    // Declared before the adaptor, whose initialiser takes it.
    std::shared_ptr<device::LocalSocialSdk> sdk = std::make_shared<device::LocalSocialSdk>();
    FacebookAnalyticsAdaptor adaptor{"FacebookAnalyticsAdaptor", nullptr, sdk};
};

TEST_F(FacebookAnalyticsAdaptorTest, TheThreeHooksSendTheirAppEventsAndNothingForWhatTheyCannotRead) {
    InitialiseSdk();
    // Makes the adaptor ready, so each hook below reaches the SDK at once instead of being held.
    adaptor.Activate();
    struct Case {
        const char* name;
        std::function<void(FacebookAnalyticsAdaptor&)> hook;
        std::vector<std::string> events;
        bool malformed = false;
    };
    using Data = AnalyticsEventData;
    const std::vector<Case> cases = {
        {"purchase",
         [](auto& a) {
             // The amount is read as a float, and 4.99 as a float is 4.989999771118164 when
             // written out in full. The parameter keeps the original text 4.99.
             a.TrackIAPResponse(Data{"receipt-1", "USD", "4.99", "gold", "quendle.gold_1", "shop", "True"});
         },
         {"fb_mobile_purchase|sum=4.989999771118164|fb_currency=USD|fb_num_items=4.99|fb_content_type=gold|"
          "fb_content_id=quendle.gold_1|fb_description=shop"}},
        {"failed purchase is no revenue",
         [](auto& a) {
             // The status reads well here, so neither an event nor an error line is expected.
             a.TrackIAPResponse(Data{"No_Receipt", "USD", "4.99", "gold", "quendle.gold_1", "shop", "False"});
         },
         {}},
        {"purchase whose amount does not read",
         [](auto& a) {
             // The status is true, but an amount that does not read still rejects the purchase.
             a.TrackIAPResponse(Data{"r", "USD", "a lot", "gold", "quendle.gold_1", "shop", "True"});
         },
         {},
         true},
        {"level achieved",
         [](auto& a) {
             a.TrackLevelComplete(Data{"37", "40"});
         },
         {"fb_mobile_level_achieved|sum=37.0|fb_level=37"}},
        {"level that does not read counts one",
         [](auto& a) {
             a.TrackLevelComplete(Data{"x", "40"});
         },
         {"fb_mobile_level_achieved|sum=1.0|fb_level=x"}},
        {"custom event by name alone",
         [](auto& a) { a.TrackCustomEvent(Data{"level_passed_custom"}); },
         {"level_passed_custom"}},
        {"custom event with pairs",
         [](auto& a) {
             a.TrackCustomEvent(Data{"ev", "a", "1"});
         },
         {"ev|a=1"}},
        {"custom event naming a parameter twice",
         [](auto& a) {
             a.TrackCustomEvent(Data{"ev", "a", "1", "a", "2"});
         },
         {},
         true},
        {"custom event with a name without value",
         [](auto& a) {
             a.TrackCustomEvent(Data{"ev", "a"});
         },
         {},
         true},
        {"other hooks send nothing",
         [](auto& a) {
             // The adaptor does not override this hook, so the call ends in the base class.
             a.TrackLevelStart(Data{"1", "0"});
         },
         {}},
    };
    for (const Case& c : cases) {
        // The SDK's record grows over the whole table, so each case looks only at the events added
        // after this point. The log is cleared for the same reason: an earlier malformed line must
        // not count for this case.
        const std::size_t from = AppEvents().size();
        log.Clear();
        c.hook(adaptor);
        const auto all = AppEvents();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(from), all.end()),
                  c.events)
            << c.name;
        EXPECT_EQ(log.Contains(Malformed), c.malformed) << c.name;
    }
}

TEST_F(FacebookAnalyticsAdaptorTest, AResumeMakesItReadySoNewEventsGoAheadOfTheHeldOnes) {
    // Nothing has made the adaptor ready yet, so this event goes into the queue.
    adaptor.TrackCustomEvent({"held"});
    adaptor.OnApplicationPause(true);
    EXPECT_FALSE(adaptor.IsAdaptorReady());
    adaptor.OnApplicationPause(false);
    // The resume only starts the SDK's initialisation; its answer, which makes the adaptor ready,
    // arrives while these frames run.
    engine.StepFrames(2);
    EXPECT_TRUE(adaptor.IsAdaptorReady());
    EXPECT_EQ(sdk->Record().CallNames(), (std::vector<std::string>{"Init", "InitCompleted", "ActivateApp"}));
    adaptor.TrackCustomEvent({"new"});
    EXPECT_EQ(AppEvents(), std::vector<std::string>{"new"});
    adaptor.Activate();
    // Releases the held event, which therefore lands behind the newer one in the record.
    adaptor.ClearQueue();
    EXPECT_EQ(AppEvents(), (std::vector<std::string>{"new", "held"}));
    // The SDK is initialised by now, so this resume activates the app at once, without frames in
    // between. The last call before it was the held event, so an ActivateApp at the end can only
    // come from here.
    adaptor.OnApplicationPause(false);
    EXPECT_EQ(sdk->Record().CallNames().back(), "ActivateApp");
}

}  // namespace
}  // namespace norvo
