/*
 * Runs the controller with its real client against a scripted Thrift peer, from Init to the stored
 * tokens, and judges it by the requests the peer received, the log lines and the saved
 * preferences. The fixture points the client at the peer, adds the dispatcher to the world and
 * captures standard output. Each test scripts the peer's answers and then calls Pump, which steps
 * frames but holds frame time still while the client works in real time, so the waits between
 * logins can be measured. Dispose in the fixture's destructor clears the controller's static state
 * for the next test.
 */
#include "web3/OvoPlatformController.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Service.h"
#include "device/advertising_id/LocalAdvertisingIdentifier.h"
#include "device/platform_info/DevicePlatform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "peers/PlatformPeers.h"
#include "platform_clients/core/PlatformClientsSettings.h"
#include "platform_clients/ostra/OstraPlatformClient.h"
#include "platform_clients/testing/ThriftPeer.h"
#include "tests/peers/ThriftEndpoint.h"
#include "web3/MainThreadDispatcher.h"
#include "web3/OvoConfigs.h"
#include "web3/OvoLogger.h"

namespace omnara {
namespace {

namespace wire = OvoClient::wire;
using namespace std::chrono_literals;

// Standard output into a file while it lives: the client's console writes there.
class StdoutCapture final {
public:
    explicit StdoutCapture(std::filesystem::path path) : _path(std::move(path)) {
        // Flushed before the switch, so text already buffered goes to the old output and not into
        // the file.
        std::fflush(stdout);
        // Keeps a second descriptor to the old output, which Restore puts back.
        _saved = ::dup(STDOUT_FILENO);
        const int file = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(file, STDOUT_FILENO);
        ::close(file);
    }
    ~StdoutCapture() { Restore(); }
    // Can be called while the capture runs: the flush moves buffered text into the file, and a
    // separate stream reads it from the start.
    std::string Text() {
        std::fflush(stdout);
        std::ifstream in(_path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Restore() {
        if (_saved >= 0) {
            // Flushed while the descriptor still points at the file, or the last lines would end
            // up on the restored output.
            std::fflush(stdout);
            ::dup2(_saved, STDOUT_FILENO);
            ::close(_saved);
            // Makes a second call do nothing, as when the destructor follows an explicit Restore.
            _saved = -1;
        }
    }

private:
    std::filesystem::path _path;
    int _saved = -1;
};

wire::LoginRequest LoginOf(const peers::ThriftCall& call) {
    return call.ReadArgs<wire::Service_login_args>().req;
}

wire::Service_login_result Refused(int code) {
    wire::Service_login_result result;
    result.error.__set_code(code);
    result.error.__set_msg("refused");
    // The setters above mark the fields inside error; the result's own flag has to be set by hand,
    // or the error would not be written to the wire.
    result.__isset.error = true;
    return result;
}

class OvoPlatformControllerTest : public ::testing::Test, public engine::EngineHarness {
protected:
    OvoPlatformControllerTest() : engine::EngineHarness(50ms), stdoutCapture(DataFolder() / "stdout.txt") {
        // The logger's switch outlives a test, and these tests read its lines, so it is set here
        // whatever an earlier test or the configuration left.
        OvoLogger::EnableVerboseLogging();
        peers::ScriptWeb3Service(peer.Endpoint());
        // Sends the client to the local peer and has it accept the peer's certificate authority.
        const auto client = peer.ClientSettings();
        platform_clients::PlatformClientsSettings clients;
        clients.lanterixDomain = client.domain;
        clients.caFile = client.caFile;
        engine::Settings::SetCurrent(clients);
        OvoBaseConfig base;
        base.BuildNumber = "1.0.7";
        engine::Settings::SetCurrent(base);
        UseKey("api-key-secret");
        // Logins are queued on the dispatcher, so without this component in the world none would
        // run.
        engine.GetWorld().CreateObject("Omnara").AddComponent<MainThreadDispatcher>();
        // The event is static and the listener captures this, so the destructor has to remove it.
        loggedInListener = OvoPlatformController::OstraPlatformLoggedIn.Add([this] { ++loggedInEvents; });
        device::AdvertisingIdentifier::SetCurrent(&advertisingId);
    }
    ~OvoPlatformControllerTest() override {
        // The failures were written to the captured output too.
        if (HasFailure()) {
            std::cerr << stdoutCapture.Text();
        }
        OvoPlatformController::OstraPlatformLoggedIn.Remove(loggedInListener);
        // Runs in the destructor's body, before the members go, so the client closes while the
        // peer and the output capture still exist.
        OvoPlatformController::Dispose();
        // The service is a member of this fixture, and the static pointer to it would otherwise
        // dangle.
        device::AdvertisingIdentifier::SetCurrent(nullptr);
        // Undoes the platform that a test may have chosen.
        device::DevicePlatform::SetCurrent({});
    }

    // Fills both platform configurations, so the key is found whichever one is current. The two
    // ids differ, so the log shows which was used.
    static void UseKey(const std::string& key) {
        OvoAndroidAppConfig android;
        android.Name = "Quendle";
        android.OvoApiKey = key;
        android.AndroidId = "android-app";
        engine::Settings::SetCurrent(android);
        OvoIosAppConfig ios;
        ios.Name = "Quendle";
        ios.OvoApiKey = key;
        ios.IosId = "ios-app";
        engine::Settings::SetCurrent(ios);
    }

    // Holds the refused logins as well as the accepted ones, over all runs within one test.
    std::vector<wire::LoginRequest> Logins() {
        std::vector<wire::LoginRequest> logins;
        for (const auto& call : peer.Endpoint().Calls()) {
            if (call.name == "login") {
                logins.push_back(LoginOf(call));
            }
        }
        return logins;
    }

    // Whether the client has a request of its main queue out, or works its request queue.
    static bool Busy() {
        const ostra::OstraPlatformClient* client = OvoPlatformController::Client();
        // Queued requests count only once the client is logged in. Before that they may be waiting
        // for a login that the dispatcher sends in a later frame, and Pump steps no frame while
        // this is true.
        return client != nullptr &&
               (client->MainQueueCount() > 0 || (client->LoggedIn() && client->RequestQueueCount() > 0));
    }

    // Steps frames until done holds. Between frames it waits in real time while the client is
    // busy, so frame time passes only in the SDK's own waits; it
    // notes the frame time of every login the SDK sends.
    bool Pump(const std::function<bool()>& done, int frameLimit = 4000) {
        // A limit in real time for a client that stays busy; frameLimit bounds the frames when
        // done never holds.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        for (int frame = 0; frame < frameLimit; ++frame) {
            engine.Step();
            while (Busy()) {
                if (std::chrono::steady_clock::now() > deadline) {
                    return false;
                }
                std::this_thread::sleep_for(1ms);
            }
            // The login line is written on the main thread during a step, so a line that is new
            // after this step belongs to this frame's time.
            const int sent = log.Count("[OmnaraSDK] Trying To Login");
            while (static_cast<int>(loginTimes.size()) < sent) {
                loginTimes.push_back(engine::Time::UnscaledTime());
            }
            // Asked after the client has come to rest, so done sees the effects of answers that
            // arrived during this frame.
            if (done()) {
                return true;
            }
        }
        return false;
    }

    // Looks in the engine log and in the captured output, since the client's console writes to the
    // latter. Searching for peer-auth-token also finds peer-auth-token-2, which begins with it.
    void ExpectNoCredentialWritten() {
        const std::string out = stdoutCapture.Text();
        for (const std::string& secret :
             {std::string("api-key-secret"), std::string("peer-auth-token"), std::string("peer-device-token"),
              std::string("peer-player"), std::string("peer-session"), AdvertisingId()}) {
            EXPECT_FALSE(log.Contains(secret)) << secret;
            EXPECT_EQ(out.find(secret), std::string::npos) << secret;
        }
    }
    std::string AdvertisingId() {
        for (const auto& login : Logins()) {
            if (login.properties.__isset.idfa) {
                return login.properties.idfa;
            }
        }
        // Not an empty string, because a search for one succeeds in any text and the check would
        // fail.
        return "no advertising id was sent";
    }

    platform_clients::testing::ThriftPeer peer;
    StdoutCapture stdoutCapture;
    device::LocalAdvertisingIdentifier advertisingId;
    engine::EventToken loggedInListener;
    std::atomic<int> loggedInEvents{0};
    // One entry per login sent, in seconds of unscaled frame time.
    std::vector<double> loginTimes;
};

TEST_F(OvoPlatformControllerTest, AFreshInstallLogsInStoresTheTokensAndTheNextRunSendsThem) {
    device::DevicePlatform ios;
    // Runs as iOS, which selects the iOS configuration and lets the check on os below show that
    // the value stays 1 there too.
    ios.platform = std::string(device::DevicePlatform::IOS);
    device::DevicePlatform::SetCurrent(ios);

    OvoPlatformController::Init();
    ASSERT_TRUE(Pump([&] { return loggedInEvents == 1; }));
    EXPECT_TRUE(OvoPlatformController::LoggedIn());
    ASSERT_EQ(Logins().size(), 1u);
    const wire::LoginRequest first = Logins()[0];
    EXPECT_EQ(first.apiKey, "api-key-secret");
    // Nothing is stored on a fresh install, so the three optional fields must be absent, not sent
    // empty.
    EXPECT_FALSE(first.__isset.authToken);
    EXPECT_FALSE(first.__isset.deviceToken);
    EXPECT_FALSE(first.__isset.ovoUserID);
    EXPECT_EQ(first.properties.sdkVersion, "0.1.2");
    // The configured 1.0.7 without its dots.
    EXPECT_EQ(first.properties.build, 107);
    EXPECT_EQ(first.properties.installTime, StartUtcMs);
    EXPECT_EQ(first.properties.os, 1);
    EXPECT_EQ(first.properties.bundleID, device::DevicePlatform::Current().applicationIdentifier);
    EXPECT_FALSE(first.properties.deviceModel.empty());
    EXPECT_FALSE(first.properties.osVersion.empty());
    // The first login waits one second after the transport opened.
    EXPECT_TRUE(log.Contains("[OmnaraSDK] Transport status:True"));
    ASSERT_EQ(loginTimes.size(), 1u);
    // No attempt has failed yet, so the wait is 2 to the power 0, one second; the tolerance leaves
    // room for whole frames.
    EXPECT_NEAR(loginTimes[0], 1.0, 0.2);
    EXPECT_TRUE(log.Contains("[OmnaraSDK]|[OmnaraSelfQA] app name:Quendle"));
    EXPECT_TRUE(log.Contains("Logging in the app ios-app named Quendle"));
    EXPECT_EQ(preferences.GetString("save-key-auth-token"), "peer-auth-token");
    EXPECT_EQ(preferences.GetString("save-key-device-token"), "peer-device-token");
    EXPECT_EQ(preferences.GetString("save-key-ovo-user-id"), "peer-player");
    EXPECT_EQ(preferences.GetString("ovo_install_time"), std::to_string(StartUtcMs));

    // The next run: the stored tokens and the same install time, while the clock moved on.
    OvoPlatformController::Dispose();
    // Moves the clock, so an install time taken afresh in the second run would differ from the
    // stored one.
    clock.Advance(std::chrono::hours(30));
    // Covers both ways a token can be missing: the device token is present but empty, and the user
    // id is not set at all.
    wire::LoginResponse noDeviceToken;
    noDeviceToken.__set_sessionID("peer-session");
    noDeviceToken.__set_authToken("peer-auth-token-2");
    noDeviceToken.__set_deviceToken("");
    peer.Endpoint().On<wire::Service_login_args, wire::Service_login_result>(
        "login", [noDeviceToken](const auto&) {
            wire::Service_login_result result;
            result.success = noDeviceToken;
            result.__isset.success = true;
            return result;
        });
    OvoPlatformController::Init();
    ASSERT_TRUE(Pump([&] { return loggedInEvents == 2; }));
    // The peer's record spans both runs, so index 1 is the second run's login.
    const wire::LoginRequest second = Logins().at(1);
    EXPECT_EQ(second.authToken, "peer-auth-token");
    EXPECT_EQ(second.deviceToken, "peer-device-token");
    EXPECT_EQ(second.ovoUserID, "peer-player");
    EXPECT_EQ(second.properties.installTime, StartUtcMs);
    // Dispose dropped the advertising id, so the second run had to ask for it again.
    EXPECT_TRUE(second.properties.__isset.idfa);
    // An empty token never replaces the stored one.
    EXPECT_EQ(preferences.GetString("save-key-auth-token"), "peer-auth-token-2");
    EXPECT_EQ(preferences.GetString("save-key-device-token"), "peer-device-token");
    // The answer had no user id, which leaves the stored one in place as well.
    EXPECT_EQ(preferences.GetString("save-key-ovo-user-id"), "peer-player");
    ExpectNoCredentialWritten();
}

TEST_F(OvoPlatformControllerTest, RefusedLoginsWaitTwoToSixtyFourSecondsThenStartOverUntilOneSucceeds) {
    // The first three failures come from the HTTP layer and the next five from an error in a valid
    // answer; both must move the count in the same way.
    peer.Endpoint().OnHttp("login", {.status = 500, .contentType = "text/plain", .body = "down"});
    OvoPlatformController::Init();
    ASSERT_TRUE(Pump([&] { return log.Count("[OmnaraSDK] Login Failed") == 3; }));
    EXPECT_FALSE(OvoPlatformController::LoggedIn());
    peer.Endpoint().On<wire::Service_login_args, wire::Service_login_result>(
        "login", [](const auto&) { return Refused(1); });
    // The sixth failure leads to the longest wait, 64 s of frame time, so this stretch needs many
    // frames.
    ASSERT_TRUE(Pump([&] { return log.Count("[OmnaraSDK] Login Failed") == 8; }, 4000));
    // Six failures bring the count to 6, the seventh wraps it to 0 and the eighth makes it 1.
    EXPECT_EQ(OvoPlatformController::LoginAttempts(), 1);
    // Scripts the normal answers again, so the ninth login is accepted.
    peers::ScriptWeb3Service(peer.Endpoint());
    ASSERT_TRUE(Pump([&] { return loggedInEvents == 1; }));

    ASSERT_EQ(loginTimes.size(), 9u);
    // Seconds between one login and the next. After the failures the count stands at 1, 2, 3, 4,
    // 5, 6, 0 and 1, and each wait is 2 to that power.
    const std::vector<double> waits{2, 4, 8, 16, 32, 64, 1, 2};
    for (std::size_t i = 0; i < waits.size(); ++i) {
        EXPECT_NEAR(loginTimes[i + 1] - loginTimes[i], waits[i], 0.2) << "before login " << i + 2;
    }
    // A success leaves the count where it stands.
    EXPECT_EQ(OvoPlatformController::LoginAttempts(), 1);
    EXPECT_TRUE(OvoPlatformController::LoggedIn());
    EXPECT_EQ(preferences.GetString("save-key-auth-token"), "peer-auth-token");
    ExpectNoCredentialWritten();
}

TEST_F(OvoPlatformControllerTest, AnExpiredSessionOpensTheTransportAndLogsInAgain) {
    // Counts the balance requests that reach the peer; the handler and the test's thread both use
    // it.
    std::atomic<int> balances{0};
    peer.Endpoint().On<wire::Service_getTokenBalance_args, wire::Service_getTokenBalance_result>(
        "getTokenBalance", [&](const wire::Service_getTokenBalance_args& args) {
            wire::Service_getTokenBalance_result result;
            // fetch_add returns the value before the addition, so the first request alone gets the
            // error, which the client reports as an expired session.
            if (balances.fetch_add(1) == 0) {
                result.error.__set_code(2);
                result.__isset.error = true;
                return result;
            }
            result.success.__set_nftID(args.nftID);
            result.success.__set_tokens("3");
            result.__isset.success = true;
            return result;
        });
    OvoPlatformController::Init();
    ASSERT_TRUE(Pump([&] { return loggedInEvents == 1; }));

    // Asked for once. The second request the peer sees is the client's own repeat after the new
    // login.
    OvoPlatformController::Client()->GetTokenBalances("0xwallet", "7");
    // Waits for the repeat as well as the login, since the second login alone would not show that
    // the request survived.
    ASSERT_TRUE(Pump([&] { return loggedInEvents == 2 && balances == 2; }));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error,
                     "[OmnaraSDK] Request:Ostra.Platform.RequestHandlers.TokenBalanceRequestHandler:status:"
                     "FailedSessionExpired\nTrying To Re-Login"));
    EXPECT_EQ(Logins().size(), 2u);
    // The second login carries the token stored after the first.
    EXPECT_EQ(Logins()[1].authToken, "peer-auth-token");
    EXPECT_TRUE(OvoPlatformController::LoggedIn());
    ExpectNoCredentialWritten();
}

TEST_F(OvoPlatformControllerTest, BadInputLosesNothingStored) {
    // Values from an earlier run, which neither the broken answer nor the unreadable settings may
    // overwrite.
    preferences.SetString("save-key-auth-token", "old-auth");
    preferences.SetString("save-key-device-token", "old-device");
    preferences.SetString("save-key-ovo-user-id", "old-user");
    // Not a number: the login must send -1 for it and leave the stored text as it is.
    preferences.SetString("ovo_install_time", "abc");
    OvoBaseConfig base;
    // Cannot be read as a number once the dots are gone, so the build is sent as 0.
    base.BuildNumber = "v1.0";
    engine::Settings::SetCurrent(base);
    // The HTTP status reports success while the body is no Thrift message; this has to count as a
    // failed login.
    peer.Endpoint().OnHttp("login",
                           {.status = 200, .contentType = "application/x-thrift", .body = "not thrift"});

    OvoPlatformController::Init();
    ASSERT_TRUE(Pump([&] { return log.Count("[OmnaraSDK] Login Failed") == 1; }));
    ASSERT_EQ(Logins().size(), 1u);
    EXPECT_EQ(Logins()[0].properties.installTime, -1);
    EXPECT_EQ(Logins()[0].properties.build, 0);
    EXPECT_EQ(Logins()[0].authToken, "old-auth");
    EXPECT_EQ(log.Count("[OmnaraSDK] Could not parse build number"), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "\"ovo_install_time\" can not be parsed. Current string: abc. Exception: "));
    EXPECT_EQ(preferences.GetString("save-key-auth-token"), "old-auth");
    EXPECT_EQ(preferences.GetString("save-key-device-token"), "old-device");
    EXPECT_EQ(preferences.GetString("ovo_install_time"), "abc");

    // An empty key: the next attempt stops at its line, sends nothing and is not tried again.
    UseKey("");
    // The failure has queued a login 2 s ahead, and Login reads the key when it runs, so that
    // attempt meets the empty one.
    ASSERT_TRUE(Pump([&] { return log.Contains("Ovo Api Key is null or empty"); }));
    // Frames enough for a further attempt to show itself, if one had been queued.
    engine.StepFrames(200);
    EXPECT_EQ(
        log.Count("[OmnaraSDK]|[OmnaraSelfQA] Ovo Api Key is null or empty. Please login and fetch your "
                  "configs and try again"),
        1);
    // Still the one login from before the key was emptied.
    EXPECT_EQ(Logins().size(), 1u);
    EXPECT_EQ(loggedInEvents, 0);
    EXPECT_FALSE(OvoPlatformController::LoggedIn());
    EXPECT_EQ(preferences.GetString("save-key-ovo-user-id"), "old-user");
}

TEST_F(OvoPlatformControllerTest, AnUnreadableConfigurationStartsFromItsDefaultsAndStaysLoggedOut) {
    preferences.SetString("save-key-auth-token", "old-auth");
    preferences.SetString("ovo_install_time", "1700000000000");
    std::filesystem::create_directories(DataFolder() / "assets" / "config");
    // The JSON breaks off after the key's name. The temporary stream closes at the end of this
    // statement, so the file is complete on disk before it is read.
    std::ofstream(DataFolder() / "assets" / "config" / "OvoAndroidAppConfig.json") << "{\"OvoApiKey\": ";
    engine::Resources::SetRoot(DataFolder() / "assets");
    // Drops the settings the fixture put in place, so the configurations are loaded from the new
    // root.
    engine::Settings::Reset();
    // The reset dropped the client's settings too; they are set again so the transport still
    // reaches the peer.
    const auto client = peer.ClientSettings();
    platform_clients::PlatformClientsSettings clients;
    clients.lanterixDomain = client.domain;
    clients.caFile = client.caFile;
    engine::Settings::SetCurrent(clients);

    OvoPlatformController::Init();
    // A failed load leaves the key at its default, empty, so the chain runs through the transport
    // and stops in Login.
    ASSERT_TRUE(Pump([&] { return log.Contains("Ovo Api Key is null or empty"); }));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "OvoAndroidAppConfig.json"));
    EXPECT_EQ(log.Count("Ovo Api Key is null or empty"), 1);
    // The transport opened, but no login may reach the peer without a key.
    EXPECT_TRUE(Logins().empty());
    EXPECT_FALSE(OvoPlatformController::LoggedIn());
    // The start must leave the stored token and the install time as they were.
    EXPECT_EQ(preferences.GetString("save-key-auth-token"), "old-auth");
    EXPECT_EQ(preferences.GetString("ovo_install_time"), "1700000000000");
}

}  // namespace
}  // namespace omnara
