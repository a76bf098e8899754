/*
 * Drives the platform layer against a backend whose answers each test scripts, and reads back the
 * requests it received. Answers are queued before the consent, because the consent is what
 * normally starts a login. Results then need stepped frames: the client works on its own threads,
 * while saving and announcing happen on the main thread. Tests therefore step until a condition
 * holds instead of counting frames, and use fixed frame counts mainly to show that nothing more
 * happens. A new run within a test keeps the stored preferences, which is how credentials pass
 * from one login to the next.
 */
#include "framework/platform/NorvoPlatform.h"

#include <gtest/gtest.h>

#include "device/advertising_id/LocalAdvertisingIdentifier.h"
#include "device/platform_info/DeviceIdentity.h"
#include "engine/files/Files.h"
#include "engine/time/Time.h"
#include "framework/platform/PlatformFixture.h"
#include "platform_clients/testing/WaitUntil.h"

namespace norvo {
namespace {

namespace wire = HadrelClient::wire;

class NorvoPlatformTest : public testing::PlatformFixture {
protected:
    ~NorvoPlatformTest() override { engine::Time::SetTimeScale(1.0); }

    // The login flag can turn true before the record is saved, since the announcement follows the
    // save; waiting for both makes the stored credentials ready to check. The count is not reset
    // here, so after a first announcement this waits for the flag alone. A test that needs another
    // announcement compares the count itself.
    bool LoggedInAndAnnounced() {
        return StepUntil([this] { return platform->LoggedIn() && announced > 0; });
    }
    // Steps until the log holds the line; the real seconds of the frames it took.
    double SecondsUntilLine(std::string_view line) {
        // Unscaled time keeps counting at time scale 0, which the retry test relies on.
        const double start = engine::Time::UnscaledTime();
        EXPECT_TRUE(StepUntil([&] { return log.Contains(line); })) << line;
        return engine::Time::UnscaledTime() - start;
    }

    int announced = 0;
    // The event is static and the handler captures this fixture, so the connection is scoped to
    // end with it.
    engine::ScopedConnection announcement =
        NorvoPlatform::NorvoPlatformInitialized().Connect([this] { ++announced; });
};

TEST_F(NorvoPlatformTest,
       NoLoginBeforeConsentThenTheFirstCarriesOnlyWhatTheLayerSetsAndLaterOnesTheStoredCredentials) {
    ASSERT_TRUE(Initialize());
    engine.StepFrames(50);
    EXPECT_TRUE(Logins().empty());

    platform->UpdateUserConsent(false, true);
    ASSERT_TRUE(LoggedInAndAnnounced());
    ASSERT_EQ(Logins().size(), 1u);
    const wire::LoginRequest first = Logins()[0];
    EXPECT_EQ(first.apiKey, ApiKey);
    // The isset flags tell a field that was left out from one sent as an empty string; comparing
    // values would miss the difference.
    EXPECT_FALSE(first.__isset.authToken);
    EXPECT_FALSE(first.__isset.norvoUserID);
    EXPECT_FALSE(first.__isset.deviceToken);
    EXPECT_FALSE(first.__isset.configState);
    const wire::SessionProperties& properties = first.properties;
    EXPECT_FALSE(properties.__isset.idfa);  // no advertising-id service in this run
    EXPECT_EQ(properties.os, 1);
    EXPECT_EQ(properties.sdkVersion, "2.0.1");
    EXPECT_EQ(properties.build, 42);
    EXPECT_EQ(properties.installTime, 1'700'000'000'000);
    EXPECT_FALSE(properties.adConsent);
    EXPECT_TRUE(properties.analyticsConsent);
    EXPECT_EQ(properties.bundleID, "com.quendle.game");
    EXPECT_EQ(properties.deviceModel, "Quendle Linux");
    EXPECT_EQ(properties.osVersion.rfind("Linux ", 0), 0u);
    EXPECT_EQ(properties.idfv, device::DeviceIdentity::DeviceUniqueIdentifier());
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(platform->LoginData()._norvoUserId, "peer-user-secret");

    // A second run sends the stored credentials; a reply without them keeps them.
    NewRun();
    AnswerLogins({Credentials("", "", "")});
    ASSERT_TRUE(Initialize());
    platform->UpdateUserConsent(true, true);
    ASSERT_TRUE(LoggedInAndAnnounced());
    // The recorded requests span both runs, so index 1 is the first login of the second run.
    ASSERT_EQ(Logins().size(), 2u);
    EXPECT_EQ(Logins()[1].authToken, "peer-auth-token-secret");
    EXPECT_EQ(Logins()[1].norvoUserID, "peer-user-secret");
    EXPECT_EQ(Logins()[1].deviceToken, "peer-device-token-secret");
    EXPECT_TRUE(Logins()[1].properties.adConsent);
    NewRun();
    platform->LoadConsent();
    EXPECT_EQ(store.GetString("norvo_platform_UserLoginData"),
              R"({"_authToken":"peer-auth-token-secret","_norvoUserId":"peer-user-secret",)"
              R"("_deviceToken":"peer-device-token-secret"})");
}

TEST_F(NorvoPlatformTest, AnInvalidDataReplyWipesTheStoredCredentialsAndTheNextLoginIsANewPlayer) {
    store.SetString("norvo_platform_UserLoginData",
                    R"({"_authToken":"old-token","_norvoUserId":"old-user","_deviceToken":"old-device"})");
    // The first answer refuses the credentials seeded above and the second grants new ones. A
    // retry that still sent the old ones would show in the isset flags of the second request.
    AnswerLogins(
        {Rejected(wire::ErrorCode::InvalidCredentials), Credentials("new-token", "new-user", "new-device")});
    ASSERT_TRUE(Initialize());
    platform->UpdateUserConsent(true, true);
    ASSERT_TRUE(LoggedInAndAnnounced());
    ASSERT_EQ(Logins().size(), 2u);
    EXPECT_EQ(Logins()[0].authToken, "old-token");
    EXPECT_FALSE(Logins()[1].__isset.authToken);
    EXPECT_FALSE(Logins()[1].__isset.norvoUserID);
    EXPECT_FALSE(Logins()[1].__isset.deviceToken);
    EXPECT_TRUE(log.Contains("[LOGIN] Login data cleared."));
    EXPECT_EQ(platform->LoginData()._authToken, "new-token");
}

TEST_F(NorvoPlatformTest, RetriesWaitTheLoginDelayInRealTimeAlsoAtTimeScaleZeroAndASuccessResetsIt) {
    AnswerLogins({Rejected(wire::ErrorCode::UnknownError), Rejected(wire::ErrorCode::UnknownError),
                  Credentials("t", "u", "d")});
    ASSERT_TRUE(Initialize());
    // Stopped before the consent, so the login and both retry delays pass without any game time.
    engine::Time::SetTimeScale(0.0);
    platform->UpdateUserConsent(true, true);
    ASSERT_TRUE(StepUntil([this] { return log.Contains("Login attempt #1 failed."); }));
    // Counted from the frame that saw the failure: never early, late only by the worker's scheduling.
    const double first = SecondsUntilLine("Login attempt after delay 2 seconds.");
    // The delay is two to the power of the attempts: 2 seconds after the first failure, 4 after
    // the second. The bounds allow 0.01 seconds under and half a second over.
    EXPECT_GE(first, 1.99);
    EXPECT_LT(first, 2.5);
    ASSERT_TRUE(StepUntil([this] { return log.Contains("Login attempt #2 failed."); }));
    const double second = SecondsUntilLine("Login attempt after delay 4 seconds.");
    EXPECT_GE(second, 3.99);
    EXPECT_LT(second, 4.5);
    // Waits for the flag alone, because LoggedInAndAnnounced could not come true while game time
    // stands still.
    ASSERT_TRUE(StepUntil([this] { return platform->LoggedIn(); }));
    // With the attempts back at zero the delay is two to the power of zero, so 1 second and not 0.
    EXPECT_EQ(platform->LoginDelayTimer(), 1.0f);

    // The watcher counts game time: at scale 0 the login is not announced.
    engine.StepFrames(100);
    EXPECT_EQ(announced, 0);
    engine::Time::SetTimeScale(1.0);
    EXPECT_TRUE(StepUntil([this] { return announced == 1; }));
    EXPECT_EQ(Logins().size(), 3u);
}

TEST_F(NorvoPlatformTest, RepeatedConsentChangesDuringOnePendingLoginRegisterOneReLogin) {
    // The pending login must fail for the registered wait to matter: its failure brings the second
    // request, which carries the last of the three consents, true and true, and not the values the
    // first request was sent with.
    AnswerLogins({Rejected(wire::ErrorCode::UnknownError), Credentials("t", "u", "d")});
    // Without an answer the first login stays pending, so the three consent changes below all meet
    // it in that state.
    HoldLogins();
    ASSERT_TRUE(Initialize());
    platform->UpdateUserConsent(false, false);
    ASSERT_TRUE(StepUntil([this] { return Logins().size() == 1; }));
    platform->UpdateUserConsent(true, false);
    platform->UpdateUserConsent(false, true);
    platform->UpdateUserConsent(true, true);
    // The login's own outcome handlers and one wait.
    EXPECT_EQ(client->LoginFailedEvent.Count(), 2);
    EXPECT_EQ(client->LoginSuccessfulEvent.Count(), 2);
    ReleaseLogin();
    ASSERT_TRUE(LoggedInAndAnnounced());
    ASSERT_EQ(Logins().size(), 2u);
    EXPECT_TRUE(Logins()[1].properties.adConsent);
    EXPECT_TRUE(Logins()[1].properties.analyticsConsent);
    engine.StepFrames(300);  // the failure's own retry finds the player logged in
    EXPECT_EQ(Logins().size(), 2u);

    // Logged in, a consent change is stored and sent with the next login only.
    platform->UpdateUserConsent(false, false);
    engine.StepFrames(50);
    EXPECT_EQ(Logins().size(), 2u);
    EXPECT_FALSE(platform->ConsentData()._adConsent);
}

TEST_F(NorvoPlatformTest, AFailedBatchLeadsToANewLogin) {
    AnswerBatches(wire::ErrorCode::UnknownError);
    ASSERT_TRUE(Initialize());
    platform->UpdateUserConsent(true, true);
    ASSERT_TRUE(LoggedInAndAnnounced());
    platform->TrackAnalyticsEvent("level_start", {{"level", "3"}});
    ASSERT_TRUE(StepUntil([this] { return log.Contains("[Norvo-Platform] Failed Unknown"); }));
    // Lower bounds, since further failed batches may bring more logins before the condition is
    // tested. The second announcement shows that the new login was completed and not merely
    // requested.
    EXPECT_TRUE(StepUntil([this] { return Logins().size() >= 2 && announced >= 2; }));
}

TEST_F(NorvoPlatformTest, AnAttemptBeforeInitializeWaitsForItAndInitializeTwiceDoesNothing) {
    // This test gives no consent, so the login further down can only come from this early attempt,
    // kept until Initialize.
    platform->AttemptLogin();
    EXPECT_TRUE(log.Contains("[LOGIN] The platform layer is not initialised yet"));
    ASSERT_TRUE(Initialize());
    ASSERT_TRUE(LoggedInAndAnnounced());
    // The repeated call still returns true; the single log line and single login below show that
    // it started nothing again.
    EXPECT_TRUE(Initialize());
    EXPECT_EQ(log.Count("Session properties can not be fetched"), 1);
    EXPECT_EQ(Logins().size(), 1u);
}

TEST_F(NorvoPlatformTest, AnEmptyKeyLogsOnceAndNoLoginStarts) {
    NorvoPlatformSettings settings = Settings();
    // The line expected below asks for an Android app, so this is the key the run reads; the other
    // key is left as it was.
    settings._apiKeyAndroid = "";
    ASSERT_TRUE(Initialize(settings));
    platform->UpdateUserConsent(true, true);
    engine.StepFrames(100);
    EXPECT_EQ(log.Count("Api key for this platform is missing! Can't login to Norvo Platform. Please link an "
                        "Android app"),
              1);
    // An empty queue shows that no request was made at all, rather than one that is still waiting
    // to be sent.
    EXPECT_EQ(client->MainQueueCount(), 0u);
    EXPECT_TRUE(Logins().empty());
}

TEST_F(NorvoPlatformTest, AMissingSettingsAssetStopsTheLayerWithAClearLine) {
    // With no override, Initialize has to look for the settings asset, which this run does not
    // have.
    EXPECT_FALSE(platform->Initialize({}, {}, nullptr));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Default Norvo Platform Settings is missing from \""));
    EXPECT_FALSE(platform->IsInitialized());
    // The consent call also asks for a login, but an attempt made before a successful Initialize
    // is only remembered.
    platform->UpdateUserConsent(true, true);
    engine.StepFrames(20);
    EXPECT_TRUE(Logins().empty());
}

TEST_F(NorvoPlatformTest, CorruptStoredRecordsReadAsAbsentWithTheirLine) {
    // One record is cut off in the middle, the other is valid JSON but an array; both must read as
    // absent.
    store.SetString("norvo_platform_UserConsentData", "{\"_adConsent\":tru");
    store.SetString("norvo_platform_UserLoginData", "[1,2]");
    ASSERT_TRUE(Initialize());
    EXPECT_TRUE(log.Contains("Json Data is corrupted or invalid: \"norvo_platform_UserConsentData\""));
    EXPECT_FALSE(platform->ConsentData()._adConsent);
    EXPECT_EQ(platform->ConsentData()._ATTStatus, -1);
    platform->UpdateUserConsent(true, false);
    ASSERT_TRUE(LoggedInAndAnnounced());
    // Looked for only after a login, unlike the consent record's line, because Initialize loads
    // the consent record while the login record is needed first by the login.
    EXPECT_TRUE(log.Contains("Json Data is corrupted or invalid: \"norvo_platform_UserLoginData\""));
    EXPECT_FALSE(Logins()[0].__isset.authToken);
}

TEST_F(NorvoPlatformTest, TheAdvertisingIdGoesOutWithTheLoginAndNoIdOrCredentialReachesTheLog) {
    device::LocalAdvertisingIdentifier advertisingId;
    device::AdvertisingIdentifier::SetCurrent(&advertisingId);
    std::optional<std::string> answered;
    engine::ScopedConnection answers = NorvoPlatform::IDFAResponseReceived().Connect(
        [&](const std::optional<std::string>& id, bool, const std::string&) { answered = id; });
    NorvoPlatformSettings settings = Settings();
    settings._debugMode = true;  // the client's console lines join the engine log
    ASSERT_TRUE(Initialize(settings));
    platform->UpdateUserConsent(true, true);
    ASSERT_TRUE(LoggedInAndAnnounced());
    // The advertising id is put into the event on purpose, so that the tracking lines are searched
    // for it as well as the login lines.
    platform->TrackAnalyticsEvent("ad_shown",
                                  {{"advertising_id", answered.value_or("")}, {"placement", "menu"}});
    // An empty lookup means the sent event has left the pending list, so the log now covers its
    // whole path from tracking to removal.
    ASSERT_TRUE(StepUntil([this] {
        return !Batches().empty() &&
               store.GetString("norvo_platform_NorvoEventLookup") == R"({"_eventLookup":""})";
    }));
    device::AdvertisingIdentifier::SetCurrent(nullptr);

    ASSERT_TRUE(answered);
    EXPECT_EQ(Logins()[0].properties.idfa, *answered);
    // These two lines prove that the console and the tracking did write to the log; on a silent
    // log the search below would pass without showing anything.
    EXPECT_TRUE(log.Contains("[CONSOLE] "));
    EXPECT_TRUE(log.Contains("Tracking \""));
    const std::string idfv = device::DeviceIdentity::DeviceUniqueIdentifier();
    for (const std::string& secret :
         {*answered, idfv, std::string(ApiKey), std::string("peer-auth-token-secret"),
          std::string("peer-user-secret"), std::string("peer-device-token-secret"),
          std::string("session-secret")}) {
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
        }
    }
}

TEST_F(NorvoPlatformTest, QuitStoresTheEventsNoFrameHasStoredYetThenClosesTheClient) {
    ASSERT_TRUE(Initialize());
    platform->UpdateUserConsent(true, true);
    ASSERT_TRUE(LoggedInAndAnnounced());
    // Held until the end of the test, so no answer can take the event off the pending list while
    // it is being checked.
    HoldBatches();
    platform->TrackAnalyticsEvent("last_of_the_run", {});
    const auto pending = platform->Events().PendingAnalyticsEvents();
    ASSERT_EQ(pending.size(), 1u);
    const std::string key = "norvo_event_" + pending[0].replay_id.Value();
    EXPECT_FALSE(store.HasKey(key));  // a frame would store it

    platform->Quit();
    EXPECT_TRUE(store.HasKey(key));
    EXPECT_EQ(store.GetString("norvo_platform_NorvoEventLookup"),
              R"({"_eventLookup":")" + pending[0].replay_id.Value() + R"(,"})");
    // The client's worker ends on its own thread, so its stop is waited for and not expected at
    // once.
    EXPECT_TRUE(platform_clients::testing::WaitUntil([this] { return !client->MainWorkerRunning(); }));
    // A second quit must leave the closed client alone, which the single line counted next
    // confirms.
    platform->Quit();
    EXPECT_EQ(log.Count("Disposed NorvoPlatformClient"), 1);
    ReleaseBatches();
}

}  // namespace
}  // namespace norvo
