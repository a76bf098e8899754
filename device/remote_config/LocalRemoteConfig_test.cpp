/*
 * Drives the service against a scripted HTTPS peer on a data folder of the test's own, then checks
 * the value readings and the document format without a network. Outcome turns the worker-thread
 * callback into a blocking result, and Call wraps one request around it, so the steps run strictly
 * one after another. Tests that create several services in one folder treat them as successive
 * runs of the app, linked by the stored file alone.
 */
#include "device/remote_config/LocalRemoteConfig.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "device/remote_config/RemoteConfigDocument.h"
#include "engine/files/Files.h"
#include "engine/log/LogCapture.h"
#include "tests/peers/HttpsServer.h"
#include "tests/peers/TestCertificates.h"

namespace device {
namespace {

// Waits for one answer of the service, which comes on its worker thread.
class Outcome final {
public:
    RemoteConfig::Done Callback() {
        return [this](bool succeeded) {
            std::lock_guard lock(_mutex);
            _succeeded = succeeded;
            _arrived.notify_all();
        };
    }
    bool Wait() {
        std::unique_lock lock(_mutex);
        // The predicate covers an answer that came before the wait began. After 30 seconds without
        // one the test fails here, so a missing answer cannot pass as an expected false.
        EXPECT_TRUE(
            _arrived.wait_for(lock, std::chrono::seconds(30), [this] { return _succeeded.has_value(); }));
        return _succeeded.value_or(false);
    }

private:
    std::mutex _mutex;
    std::condition_variable _arrived;
    std::optional<bool> _succeeded;
};

class LocalRemoteConfigTest : public ::testing::Test {
protected:
    LocalRemoteConfigTest() {
        _folder = std::filesystem::temp_directory_path() /
                  ("quendle-remote-config-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The folder is named after the test; clearing it first keeps an activated file left by an
        // aborted run from being loaded.
        std::filesystem::remove_all(_folder);
        engine::Files::SetDataFolder(_folder);
    }
    ~LocalRemoteConfigTest() override {
        engine::Files::SetDataFolder({});
        // The error_code overload reports instead of throwing, as an exception leaving a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    RemoteConfigSettings PointedAtPeer(double timeoutSeconds = 10.0) const {
        RemoteConfigSettings settings;
        settings.address = _peer.Url("/remoteConfig");
        settings.caFile = peers::TestCertificates::Get().CaFile().string();
        settings.fetchTimeoutSeconds = timeoutSeconds;
        // Low enough for the 4096-character body of the oversized case to exceed it, while the
        // ordinary bodies fit.
        settings.maxDocumentBytes = 1024;
        return settings;
    }
    static bool Call(const std::function<void(RemoteConfig::Done)>& call) {
        Outcome outcome;
        call(outcome.Callback());
        return outcome.Wait();
    }
    static bool FetchAndActivate(RemoteConfig& service) {
        const bool fetched =
            Call([&](auto done) { service.FetchAsync(std::chrono::seconds(0), std::move(done)); });
        const bool activated = Call([&](auto done) { service.ActivateAsync(std::move(done)); });
        return fetched && activated;
    }

    std::filesystem::path _folder;
    peers::HttpsServer _peer;
};

TEST_F(LocalRemoteConfigTest, FetchedValuesAnswerOnceActivatedAndInTheNextRunBeforeItsFetch) {
    _peer.Script("/remoteConfig", {.body = R"({"interstitialAdFrequency": 5, "useMLConfigs": true,
                                              "set": {"a": 1}, "big": 9007199254740993})"});
    {
        LocalRemoteConfig service(PointedAtPeer());
        EXPECT_TRUE(Call([&](auto done) {
            service.SetDefaultsAsync({{"interstitialAdFrequency", "2"}, {"skipAfterRewarded", "true"}}, done);
        }));
        EXPECT_TRUE(Call([&](auto done) { service.FetchAsync(std::chrono::seconds(0), done); }));
        // Fetched values are not visible before activation: the default 2 still answers although
        // the document says 5.
        EXPECT_EQ(service.GetValue("interstitialAdFrequency").StringValue(), "2");
        EXPECT_EQ(service.GetValue("interstitialAdFrequency").Source(), ValueSource::Default);
        EXPECT_TRUE(Call([&](auto done) { service.ActivateAsync(done); }));
        EXPECT_FALSE(Call([&](auto done) { service.ActivateAsync(done); })) << "nothing new was fetched";

        EXPECT_EQ(service.GetValue("interstitialAdFrequency").LongValue(), 5);
        EXPECT_EQ(service.GetValue("interstitialAdFrequency").Source(), ValueSource::Remote);
        EXPECT_TRUE(service.GetValue("useMLConfigs").BooleanValue());
        EXPECT_EQ(service.GetValue("set").StringValue(), R"({"a":1})");
        // This is 2^53 + 1, which a double cannot hold: a detour through floating point would
        // change the last digit.
        EXPECT_EQ(service.GetValue("big").LongValue(), 9007199254740993);
        EXPECT_EQ(service.GetValue("skipAfterRewarded").Source(), ValueSource::Default);
        EXPECT_EQ(service.GetValue("missing").Source(), ValueSource::Static);
        EXPECT_EQ(service.GetValue("missing").StringValue(), "");
        // Fetched keys in document order, then the one default the document lacks;
        // interstitialAdFrequency has both and appears once.
        EXPECT_EQ(service.Keys(), (std::vector<std::string>{"interstitialAdFrequency", "useMLConfigs", "set",
                                                            "big", "skipAfterRewarded"}));
        EXPECT_EQ(_peer.Requests().size(), 1u);
        EXPECT_TRUE(Call([&](auto done) { service.FetchAsync(std::chrono::hours(1), done); }));
        EXPECT_EQ(_peer.Requests().size(), 1u) << "a fetch younger than the cache age is not repeated";
    }
    // The first service is gone and this one never fetches, so its values can come only from the
    // stored file.
    LocalRemoteConfig nextRun(PointedAtPeer());
    EXPECT_EQ(nextRun.GetValue("interstitialAdFrequency").LongValue(), 5);
    EXPECT_EQ(nextRun.GetValue("big").Source(), ValueSource::Remote);
}

TEST_F(LocalRemoteConfigTest, AFailedFetchKeepsTheValuesActivatedEarlier) {
    _peer.Script("/remoteConfig", {.body = R"({"level": 7})"});
    {
        LocalRemoteConfig earlier(PointedAtPeer());
        ASSERT_TRUE(FetchAndActivate(earlier));
    }
    struct Case {
        const char* name;
        peers::ScriptedReply reply;
        const char* logged;
        double timeoutSeconds = 10.0;
    };
    // The rows cover the three failures TakeFetched tells apart: transport, status and parsing.
    // The oversized body is stopped by the client's byte limit as TooLarge, before Parse could
    // measure it; the slow one is delayed 60 seconds against a limit of 1.
    const Case cases[] = {
        {"garbage", {.body = "<html>not json"}, "the document is unusable: invalid JSON"},
        {"not an object", {.body = "[1, 2]"}, "expected an object, found array"},
        {"oversized",
         {.body = "{\"k\": \"" + std::string(4096, 'x') + "\"}"},
         "cannot be reached (TooLarge)"},
        {"server error", {.status = 500, .body = "{}"}, "the service answered 500"},
        {"slow", {.body = "{}", .delay = std::chrono::seconds(60)}, "cannot be reached (Timeout)", 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _peer.Script("/remoteConfig", c.reply);
        engine::LogCapture log;
        LocalRemoteConfig service(PointedAtPeer(c.timeoutSeconds));
        EXPECT_FALSE(FetchAndActivate(service));
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, c.logged));
        // The service loaded 7 from the stored file at its start; reading it now shows that the
        // failed fetch and the empty activation left it in place.
        EXPECT_EQ(service.GetValue("level").LongValue(), 7);
    }
    engine::LogCapture log;
    // Default settings have no address, so the fetch fails without a request, yet the stored value
    // is loaded.
    LocalRemoteConfig offline{RemoteConfigSettings{}};
    EXPECT_FALSE(FetchAndActivate(offline));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no remote-configuration address is set"));
    EXPECT_EQ(offline.GetValue("level").LongValue(), 7);
}

TEST_F(LocalRemoteConfigTest, AStoredFileThatCannotBeReadStartsTheRunWithoutIt) {
    // Cut off after the colon, as an interrupted write could leave it.
    ASSERT_TRUE(engine::Files::WriteAllText(_folder / LocalRemoteConfig::ActivatedFile, "{\"level\": "));
    engine::LogCapture log;
    LocalRemoteConfig service(PointedAtPeer());
    EXPECT_EQ(service.GetValue("level").Source(), ValueSource::Static);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "activated earlier cannot be read"));
}

TEST(RemoteConfigValue, ReadingsTakeTheWholeTextOrFail) {
    EXPECT_EQ(RemoteConfigValue("-9223372036854775808", ValueSource::Remote).LongValue(), INT64_MIN);
    EXPECT_DOUBLE_EQ(RemoteConfigValue("2.5e1", ValueSource::Remote).DoubleValue(), 25.0);
    // Each text breaks the reading in its own way: no digits, nothing at all, characters left over
    // after 12 or after 1, and one more than the largest 64-bit integer.
    for (const char* text : {"abc", "", "12abc", "1.5", "9223372036854775808"}) {
        EXPECT_THROW((void)RemoteConfigValue(text, ValueSource::Remote).LongValue(), RemoteConfigReadError)
            << text;
    }
    // Parsing stops at the comma, and the 1 before it is not accepted alone.
    EXPECT_THROW((void)RemoteConfigValue("1,5", ValueSource::Remote).DoubleValue(), RemoteConfigReadError);
    for (const char* text : {"1", "TRUE", "t", "Yes", "y", "On"}) {
        EXPECT_TRUE(RemoteConfigValue(text, ValueSource::Remote).BooleanValue()) << text;
    }
    for (const char* text : {"0", "False", "F", "no", "N", "OFF", ""}) {
        EXPECT_FALSE(RemoteConfigValue(text, ValueSource::Remote).BooleanValue()) << text;
    }
    EXPECT_THROW((void)RemoteConfigValue("maybe", ValueSource::Remote).BooleanValue(), RemoteConfigReadError);
}

TEST(RemoteConfigDocument, StoredValuesReadBackAsTheyWere) {
    // The second value is itself JSON text: it must come back as the same string, not as an
    // object.
    const RemoteConfigValues values{{"a", "1"}, {"b", "{\"x\":true}"}, {"c", ""}};
    const auto read = RemoteConfigDocument::Parse(RemoteConfigDocument::Write(values), 1024);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(*read, values);
    const auto typed = RemoteConfigDocument::Parse(R"({"t": true, "n": null, "f": 1.5, "s": "x"})", 1024);
    ASSERT_TRUE(typed);
    EXPECT_EQ(*typed, (RemoteConfigValues{{"t", "true"}, {"n", ""}, {"f", "1.5"}, {"s", "x"}}));
    // Two bytes against a limit of one: refused for its size though it is valid JSON.
    EXPECT_FALSE(RemoteConfigDocument::Parse("{}", 1));
}

}  // namespace
}  // namespace device
