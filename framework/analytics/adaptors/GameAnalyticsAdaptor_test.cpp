#include "framework/analytics/adaptors/GameAnalyticsAdaptor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/game_analytics/LocalGameAnalytics.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/log/LogCapture.h"
#include "engine/testing/TempFolder.h"

namespace norvo {
namespace {

// The adaptor over an initialised game-analytics stand-in; each event is read back from the
// stand-in's record as "Call|field=value|..." (refused ones end in "|refused").
class GameAnalyticsAdaptorTest : public ::testing::Test {
protected:
    GameAnalyticsAdaptorTest() {
        engine::Files::SetDataFolder(folder.Path());
        service->Initialize();
    }
    ~GameAnalyticsAdaptorTest() override { engine::Files::SetDataFolder({}); }

    std::vector<std::string> Events(std::size_t from) const {
        std::vector<std::string> lines;
        const auto calls = service->Record().Calls();
        for (std::size_t i = from; i < calls.size(); ++i) {
            std::string line = calls[i]["call"].get<std::string>();
            for (const auto& [key, value] : calls[i].items()) {
                if (key != "seq" && key != "call" && key != "service" && key != "time" && key != "refused") {
                    line += "|" + key + "=" +
                            (value.is_string() ? value.get<std::string>() : engine::Json::Dump(value));
                }
            }
            lines.push_back(line + (calls[i].contains("refused") ? "|refused" : ""));
        }
        return lines;
    }

    engine::TempFolder folder{"game-analytics-adaptor"};
    std::shared_ptr<device::LocalGameAnalytics> service = std::make_shared<device::LocalGameAnalytics>();
    GameAnalyticsAdaptor adaptor{"GameAnalyticsAdaptor", nullptr, service};
    engine::LogCapture log;
};

TEST_F(GameAnalyticsAdaptorTest, EachHookSendsItsKindOfEventWithTheIdsOfTheTables) {
    adaptor.Activate();
    struct Case {
        const char* name;
        std::function<void(GameAnalyticsAdaptor&)> hook;
        std::vector<std::string> events;
        const char* line = nullptr;
    };
    using Data = AnalyticsEventData;
    const std::vector<Case> cases = {
        {"purchase request in whole cents",
         [](auto& a) {
             a.TrackIAPRequested(Data{"USD", "4.99", "gold", "quendle.gold_1", "shop"});
         },
         {"AddBusinessEvent|currency=USD|amount=499|itemType=gold|itemId=quendle.gold_1|cartType=shop"}},
        {"purchase under one",
         [](auto& a) {
             a.TrackIAPRequested(Data{"USD", "0.99", "gold", "quendle.gold_1", "shop"});
         },
         {"AddBusinessEvent|currency=USD|amount=99|itemType=gold|itemId=quendle.gold_1|cartType=shop"}},
        {"unreadable amount",
         [](auto& a) {
             a.TrackIAPRequested(Data{"USD", "4,99", "gold", "quendle.gold_1", "shop"});
         },
         {},
         "[TRACK][FAIL] amount FORMAT FAIL:4,99"},
        {"failed membership still sends",
         [](auto& a) {
             a.TrackSubscriptionResponse(Data{"r", "USD", "9.99", "sub", "weekly", "False"});
         },
         {"AddBusinessEvent|currency=USD|amount=999|itemType=StatusFalse_Product_Typesub|itemId=Product_"
          "Idweekly|"
          "cartType=Cart_Type"}},
        {"level start with the coins",
         [](auto& a) {
             a.TrackLevelStart(Data{"3", "40"});
         },
         {"AddProgressionEvent|status=Start|progression01=Level_3|score=40"}},
        {"level failure without score",
         [](auto& a) {
             a.TrackLevelFail(Data{"3", "0.5"});
         },
         {"AddProgressionEvent|status=Fail|progression01=Level_3"}},
        {"level that does not read",
         [](auto& a) {
             a.TrackLevelFail(Data{"x", "0.5"});
         },
         {},
         "[TRACK][FAIL] eventData is not constructed properly."},
        {"progress that does not read",
         [](auto& a) {
             a.TrackLevelProgress(Data{"3", "half"});
         },
         {"AddDesignEvent|eventId=Level_Progression:Level_3|value=0.0"}},
        {"rewarded impression",
         [](auto& a) { a.TrackRewardedAdImpression("skip", "Net", "place", 0.5, "unit"); },
         {"AddDesignEvent|eventId=Ad:Rewarded:Impression:skip:Net?place|value=0.5",
          "AddDesignEvent|eventId=Ad:Rewarded:AdUnit:unit"}},
        {"resource",
         [](auto& a) { a.TrackResourceAd(25); },
         {"AddResourceEvent|flowType=Source|currency=Cash|amount=25.0|itemType=Advertising|itemId="
          "RewardedAd"}},
        {"vibration",
         [](auto& a) { a.TrackSettingsVibrationClick(Data{"TRUE"}); },
         {"AddDesignEvent|eventId=Settings:Vibration:Click:On"}},
        {"consent",
         [](auto& a) {
             a.TrackConsentStatusChange(ConsentChangeReason::Auto, ConsentApplicability::Unknown, false,
                                        true);
         },
         {"AddDesignEvent|eventId=Consent:StatusChange:Auto?Unknown?False?True"}},
        {"advertising id left out",
         [](auto& a) { a.TrackIDFAResponse("adid-0815", "True", ""); },
         {"AddDesignEvent|eventId=IDFAResponse:True:False"}},
        {"timeout of no ad type", [](auto& a) { a.TrackAdRequestTimeout(static_cast<AdType>(9)); }, {}},
        {"custom event", [](auto& a) { a.TrackCustomEvent(Data{"level_passed_custom"}); }, {}},
        // The service takes design ids of at most five parts: this table row has six.
        {"rewarded status",
         [](auto& a) { a.TrackRewardedAdStatusChanged("unit", true); },
         {"AddDesignEvent|eventId=Ad:Rewarded:Status:Changed:unit:True|refused"}},
    };
    for (const Case& c : cases) {
        const std::size_t from = service->Record().Calls().size();
        log.Clear();
        c.hook(adaptor);
        EXPECT_EQ(Events(from), c.events) << c.name;
        if (c.line != nullptr) {
            EXPECT_TRUE(log.Contains(c.line)) << c.name;
        }
    }
}

TEST_F(GameAnalyticsAdaptorTest, EventsBeforeActivationAreHeldAndClearedInOrder) {
    adaptor.TrackLevelStart({"1", "0"});
    adaptor.TrackSettingsGDPRClick({});
    EXPECT_EQ(Events(1).size(), 0u);
    adaptor.Activate();
    adaptor.ClearQueue();
    adaptor.TrackATTPopupOpened();
    EXPECT_EQ(Events(1),
              (std::vector<std::string>{"AddProgressionEvent|status=Start|progression01=Level_1|score=0",
                                        "AddDesignEvent|eventId=Settings:GDPR:View:Click",
                                        "AddDesignEvent|eventId=ATT:Popup:Opened"}));
}

}  // namespace
}  // namespace norvo
