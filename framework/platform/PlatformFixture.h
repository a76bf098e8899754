#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Hadrel.h"
#include "engine/prefs/Preferences.h"
#include "framework/platform/NorvoPlatform.h"
#include "framework/platform/PlatformHostFixture.h"
#include "platform_clients/norvo/NorvoPlatformClient.h"
#include "platform_clients/testing/ConsoleCapture.h"
#include "platform_clients/testing/ScaledWaits.h"
#include "platform_clients/testing/ThriftPeer.h"
#include "tests/peers/ThriftEndpoint.h"

namespace norvo::testing {

namespace wire = HadrelClient::wire;

// The platform layer of one run against the publisher service on a loopback Thrift peer over
// TLS, with a preferences store of the test's own that outlives the run, so a second run
// (NewRun) reads what the first left. The peer records every login request and event batch; its
// answers can be changed, and a login or the batches held at the peer until released.
class PlatformFixture : public PlatformHostFixture {
protected:
    static constexpr const char* ApiKey = "api-key-secret";

    PlatformFixture() {
        engine::Preferences::SetCurrent(&store);
        PlatformHost();
        ServeLogin();
        ServeTrackEvents();
        NewRun();
    }
    ~PlatformFixture() override {
        ReleaseLogin();
        ReleaseBatches();
        EndRun();
        engine::Preferences::SetCurrent(nullptr);
    }

    // The client's workers end before the layer they call.
    void EndRun() {
        client.reset();
        platform.reset();
    }
    void NewRun() {
        EndRun();
        client = std::make_unique<NorvoPlatformClient>(peer.ClientSettings(), console.Console(), waits);
        platform = std::make_shared<NorvoPlatform>(*client, console.Console());
    }

    NorvoPlatformSettings Settings() const {
        NorvoPlatformSettings settings;
        settings._apiKeyAndroid = ApiKey;
        settings._apiKeyIOS = "ios-api-key-secret";
        settings._environment = platform_clients::EnvironmentMode::Live;
        return settings;
    }
    bool Initialize(const NorvoPlatformSettings& settings, SessionPropertyDelegate sessions = {}) {
        AppProperties properties;
        properties.NorvoSDKVersion = "2.0.1";
        properties.BuildNumber = 42;
        properties.InstallTime = 1'700'000'000'000;
        return platform->Initialize(properties, std::move(sessions), &settings);
    }
    bool Initialize() { return Initialize(Settings()); }

    // Login replies: the response to give, or an error code to throw.
    struct LoginAnswer {
        wire::LoginResponse response;
        std::optional<wire::ErrorCode::type> error;
    };
    static LoginAnswer Credentials(std::string authToken, std::string userId, std::string deviceToken) {
        LoginAnswer answer;
        answer.response.__set_sessionID("session-secret");
        answer.response.__set_authToken(std::move(authToken));
        answer.response.__set_norvoUserID(std::move(userId));
        answer.response.__set_deviceToken(std::move(deviceToken));
        answer.response.__set_batchSize(10);
        return answer;
    }
    static LoginAnswer Rejected(wire::ErrorCode::type code) {
        LoginAnswer answer;
        answer.error = code;
        return answer;
    }
    // Answers each later login with the next of these; the last one repeats.
    void AnswerLogins(std::vector<LoginAnswer> answers) {
        std::lock_guard lock(mutex);
        loginAnswers = std::move(answers);
    }
    // Batches are answered with the error, or accepted without one.
    void AnswerBatches(std::optional<wire::ErrorCode::type> error) {
        std::lock_guard lock(mutex);
        batchError = error;
    }
    void HoldLogins() {
        std::lock_guard lock(mutex);
        holding = true;
    }
    void ReleaseLogin() {
        {
            std::lock_guard lock(mutex);
            holding = false;
        }
        released.notify_all();
    }

    // Batches wait at the peer, recorded, until released.
    void HoldBatches() {
        std::lock_guard lock(mutex);
        holdingBatches = true;
    }
    void ReleaseBatches() {
        {
            std::lock_guard lock(mutex);
            holdingBatches = false;
        }
        released.notify_all();
    }

    std::vector<wire::LoginRequest> Logins() {
        std::lock_guard lock(mutex);
        return logins;
    }
    std::vector<std::vector<wire::AnalyticsEvent>> Batches() {
        std::lock_guard lock(mutex);
        return batches;
    }

    engine::Preferences store;
    platform_clients::testing::ThriftPeer peer;
    platform_clients::testing::ConsoleCapture console;
    platform_clients::testing::ScaledWaits waits{100};
    std::unique_ptr<NorvoPlatformClient> client;
    std::shared_ptr<NorvoPlatform> platform;

private:
    void ServeLogin() {
        peer.Endpoint().On<wire::Hadrel_login_args, wire::Hadrel_login_result>(
            "login", [this](const wire::Hadrel_login_args& args) {
                std::unique_lock lock(mutex);
                logins.push_back(args.req);
                released.wait(lock, [this] { return !holding; });
                LoginAnswer answer =
                    Credentials("peer-auth-token-secret", "peer-user-secret", "peer-device-token-secret");
                if (!loginAnswers.empty()) {
                    answer = loginAnswers.front();
                    if (loginAnswers.size() > 1) {
                        loginAnswers.erase(loginAnswers.begin());
                    }
                }
                wire::Hadrel_login_result result;
                if (answer.error) {
                    result.error.__set_code(*answer.error);
                    result.error.__set_msg("rejected");
                    result.__isset.error = true;
                } else {
                    result.success = answer.response;
                    result.__isset.success = true;
                }
                return result;
            });
    }
    void ServeTrackEvents() {
        peer.Endpoint().On<wire::Hadrel_trackEvents_args, wire::Hadrel_trackEvents_result>(
            "trackEvents", [this](const wire::Hadrel_trackEvents_args& args) {
                std::unique_lock lock(mutex);
                batches.push_back(args.events);
                released.wait(lock, [this] { return !holdingBatches; });
                wire::Hadrel_trackEvents_result result;
                if (batchError) {
                    result.error.__set_code(*batchError);
                    result.__isset.error = true;
                } else {
                    result.success = true;
                    result.__isset.success = true;
                }
                return result;
            });
    }

    std::mutex mutex;
    std::condition_variable released;
    bool holding = false;
    bool holdingBatches = false;
    std::vector<LoginAnswer> loginAnswers;
    std::optional<wire::ErrorCode::type> batchError;
    std::vector<wire::LoginRequest> logins;
    std::vector<std::vector<wire::AnalyticsEvent>> batches;
};

}  // namespace norvo::testing
