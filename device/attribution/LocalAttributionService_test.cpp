/*
 * Drives the service through its public calls and compares the record, the callbacks and the file
 * on disk with what each case should give. Answers arrive only as the engine steps, so the timing
 * tests count frames, while the refusal tests need none because those entries are written at once.
 * Config() supplies a configuration that Start accepts, and tests that need a bad one change a
 * single field of it.
 */
#include "device/attribution/LocalAttributionService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/runtime/Engine.h"
#include "engine/testing/TempFolder.h"

namespace device {
namespace {

// Twelve letters and digits, the exact form Start requires.
constexpr const char* AppToken = "quendledev01";
// Kept as text so that the same digits can be parsed into the configuration and then searched for
// in the file.
constexpr const char* AppSecretText = "918273645";

// Short, fixed frames let a delay be read as a number of steps: 0.05 seconds is five frames.
engine::EngineOptions TenMillisecondFrames() {
    engine::EngineOptions options;
    options.frameTime = std::chrono::milliseconds(10);
    return options;
}

// A data folder of the test's own and an engine stepped by hand.
class LocalAttributionServiceTest : public ::testing::Test {
protected:
    LocalAttributionServiceTest() { engine::Files::SetDataFolder(_folder.Path()); }
    ~LocalAttributionServiceTest() override { engine::Files::SetDataFolder({}); }

    // The callbacks write into the fixture's members through this, so a service using them must
    // not outlive the fixture; the tests keep theirs as locals.
    AttributionConfig Config() {
        AttributionConfig config;
        config.appToken = AppToken;
        config.appSecret = AttributionAppSecret{1, {std::stoll(AppSecretText), 2, 3, 4}};
        config.urlStrategy = "india";
        config.callbacks.attributionChanged = [this](const AttributionRecord& record) {
            adids.push_back(record.adid);
        };
        config.callbacks.conversionValueUpdated = [this](int value) { conversionValues.push_back(value); };
        config.callbacks.sessionFailure = [this] { ++sessionFailures; };
        return config;
    }
    std::string RecordText() const {
        const auto text = engine::Files::ReadAllText(_folder / "device" / "attribution.jsonl");
        // A file that cannot be read gives an empty string, in which any search finds nothing.
        return text ? *text : std::string();
    }

    engine::TempFolder _folder{"attribution"};
    engine::Engine _engine{TenMillisecondFrames()};
    std::vector<std::string> adids;
    std::vector<int> conversionValues;
    int sessionFailures = 0;
};

TEST_F(LocalAttributionServiceTest, EveryEventBeforeTheStartIsRefusedAndRecordedAsRefused) {
    LocalAttributionService service;
    service.TrackEvent({"abc123", std::nullopt, "", {}});
    service.TrackAdRevenue({"applovin_max_sdk", 0.01, "USD", "net", "unit", "place"});
    // The parsed calls also show the stamps, the service name and the time, that the record adds
    // to the details passed in.
    const auto calls = service.Record().Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]["refused"], "not started");
    EXPECT_EQ(calls[1]["refused"], "not started");
    EXPECT_EQ(calls[0]["service"], "attribution");
    EXPECT_TRUE(calls[0].contains("time"));
}

TEST_F(LocalAttributionServiceTest, WhatTheServiceDoesNotTakeIsRefused) {
    struct Case {
        const char* name;
        AttributionEvent event;
        const char* refusal;
    };
    // The two malformed tokens fail differently: "abc12" has five characters, while "abc-12" has
    // the right six but one is a dash.
    const std::vector<Case> cases = {
        {"empty token", {"", std::nullopt, "", {}}, "empty token"},
        {"short token", {"abc12", std::nullopt, "", {}}, "malformed token"},
        {"token with a dash", {"abc-12", std::nullopt, "", {}}, "malformed token"},
        {"revenue without currency", {"abc123", 4.99, "", {}}, "revenue without currency"},
    };
    LocalAttributionService service;
    service.Start(Config());
    for (const Case& c : cases) {
        service.TrackEvent(c.event);
        EXPECT_EQ(service.Record().Calls().back()["refused"], c.refusal) << c.name;
    }
    service.TrackAdRevenue({"", 0.01, "USD", "net", "unit", "place"});
    EXPECT_EQ(service.Record().Calls().back()["refused"], "malformed");
    // The same token and revenue as the last refused case, now with a currency, which shows that
    // the currency alone made the difference.
    service.TrackEvent({"abc123", 4.99, "USD", {{"group", "b"}}});
    EXPECT_FALSE(service.Record().Calls().back().contains("refused"));
    EXPECT_EQ(service.Record().Calls().back()["callbackParameters"]["group"], "b");
}

TEST_F(LocalAttributionServiceTest, AStartNeedsAWellFormedAppTokenAndHappensOnce) {
    LocalAttributionService service;
    AttributionConfig placeholder = Config();
    // An unfilled template value: the braces are not letters or digits, and they bring the length
    // to 14.
    placeholder.appToken = "{YourAppToken}";
    service.Start(placeholder);
    EXPECT_FALSE(service.IsStarted());
    EXPECT_EQ(service.Record().Calls().back()["refused"], "malformed app token");
    // The earlier refusal must not use up the one start the service allows.
    service.Start(Config());
    EXPECT_TRUE(service.IsStarted());
    service.Start(Config());
    EXPECT_EQ(service.Record().Calls().back()["refused"], "already started");
}

TEST_F(LocalAttributionServiceTest,
       TheAttributionAndTheScriptedConversionValuesComeAfterTheStartOnLaterFrames) {
    AttributionServiceSettings settings;
    // The session's answer is due after five frames of 10 ms.
    settings.attribution.delaySeconds = 0.05;
    settings.adid = "feedfacefeedfacefeedfacefeedface";
    // Listed with the longer delay first, so that list order and arrival order differ.
    settings.conversionValues = {{0.02, 5}, {0.0, 7}};
    LocalAttributionService service(settings);
    service.Start(Config());
    // Three frames make 30 ms, short of the 50 ms delay, so nothing may have arrived.
    _engine.StepFrames(3);
    EXPECT_TRUE(adids.empty());
    // Eight frames in all pass the 50 ms and leave room for the attribution, which is scheduled
    // only once the session has answered.
    _engine.StepFrames(5);
    EXPECT_EQ(adids, std::vector<std::string>{"feedfacefeedfacefeedfacefeedface"});
    _engine.StepFrames(5);
    // 7 has no delay of its own and 5 waits another 20 ms, so 7 comes first although it is listed
    // second.
    EXPECT_EQ(conversionValues, (std::vector<int>{7, 5}));
    EXPECT_EQ(RecordText().find("feedface"), std::string::npos);
}

TEST_F(LocalAttributionServiceTest, AStartScriptedToFailGetsASessionFailureAndNoAttribution) {
    AttributionServiceSettings settings;
    // Makes the first scripted call, here the only start, fail.
    settings.attribution.failFirst = 1;
    LocalAttributionService service(settings);
    service.Start(Config());
    _engine.StepFrames(3);
    // Exactly one failure is expected, and the attribution must stay away because only a
    // successful session schedules it.
    EXPECT_EQ(sessionFailures, 1);
    EXPECT_TRUE(adids.empty());
}

TEST_F(LocalAttributionServiceTest, TheRecordKeepsNoTokenNorSecretAndIsTheOwnersAlone) {
    LocalAttributionService service;
    service.Start(Config());
    service.TrackEvent({"abc123", std::nullopt, "", {}});
    const std::string text = RecordText();
    EXPECT_EQ(text.find(AppToken), std::string::npos);
    EXPECT_EQ(text.find(AppSecretText), std::string::npos);
    EXPECT_EQ(text.find("abc123"), std::string::npos);
    // Also proves that the file was written and read: on an empty text the three searches above
    // would pass without testing anything.
    EXPECT_NE(text.find("\"appSecretSet\":true"), std::string::npos);
    // The mask keeps the permission bits alone, which must be read and write for the owner and
    // nothing for group or others, 0600 in octal.
    EXPECT_EQ(std::filesystem::status(_folder / "device" / "attribution.jsonl").permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
}  // namespace device
