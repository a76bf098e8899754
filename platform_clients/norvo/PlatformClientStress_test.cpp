#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include "Hadrel.h"
#include "Service.h"
#include "platform_clients/norvo/NorvoPlatformClient.h"
#include "platform_clients/ostra/OstraPlatformClient.h"
#include "platform_clients/testing/ConsoleCapture.h"
#include "platform_clients/testing/ScaledWaits.h"
#include "platform_clients/testing/ThriftPeer.h"
#include "tests/peers/ThriftEndpoint.h"

namespace norvo {
namespace {

using namespace std::chrono_literals;
namespace wire = HadrelClient::wire;
namespace ovo = OvoClient::wire;

constexpr int producers = 4;
constexpr int eventsEach = 60;

// Both workers of a client against a slow peer that fails now and then: calls must never overlap
// on the one service client, and every event must arrive despite the failures.
class PlatformClientStressTest : public ::testing::Test {
protected:
    // Marks one call in flight at the peer; a second one at the same time is an overlap. Each call
    // takes a few milliseconds, so the workers' calls would meet if nothing kept them apart.
    struct SlowCall {
        explicit SlowCall(PlatformClientStressTest& test) : _test(test) {
            if (++_test.inFlight > 1) {
                ++_test.overlaps;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1 + ++_test.calls % 4));
        }
        ~SlowCall() { --_test.inFlight; }
        PlatformClientStressTest& _test;
    };

    // A trackEvents answer of either service: every fifth call fails, every tenth with an
    // expired session; the others record their events.
    template <class Result, class Args>
    Result AnswerTrack(const Args& args) {
        SlowCall call(*this);
        Result result;
        const int track = ++trackCalls;
        if (track % 5 == 0) {
            // Both services number UnknownError 1 and InvalidSession 2.
            result.error.__set_code(static_cast<decltype(result.error.code)>(track % 10 == 0 ? 2 : 1));
            result.__isset.error = true;
            return result;
        }
        {
            std::lock_guard lock(receivedMutex);
            for (const auto& event : args.events) {
                received.insert(event.replay_id);
            }
        }
        result.success = true;
        result.__isset.success = true;
        return result;
    }

    // Analytics from several threads at once, three events a call.
    static void ProduceEvents(
        const std::function<void(std::vector<platform_clients::AnalyticsEvent>&)>& track) {
        std::vector<std::jthread> threads;
        for (int p = 0; p < producers; ++p) {
            threads.emplace_back([&track, p] {
                for (int i = 0; i < eventsEach; i += 3) {
                    std::vector<platform_clients::AnalyticsEvent> events(3);
                    for (int k = 0; k < 3; ++k) {
                        events[static_cast<std::size_t>(k)].name = "stress";
                        events[static_cast<std::size_t>(k)].replay_id =
                            std::to_string(p) + "-" + std::to_string(i + k);
                    }
                    track(events);
                    std::this_thread::sleep_for(1ms);
                }
            });
        }
    }

    // Runs the main-queue traffic until every event has arrived and also() holds, or 50 s passed.
    bool RunUntilAllArrived(const std::function<void()>& mainTraffic, const std::function<bool()>& also) {
        std::atomic<bool> done{false};
        std::jthread traffic([&mainTraffic, &done] {
            while (!done) {
                mainTraffic();
                std::this_thread::sleep_for(2ms);
            }
        });
        const auto allArrived = [&] {
            std::lock_guard lock(receivedMutex);
            return received.size() == static_cast<std::size_t>(producers * eventsEach) && also();
        };
        const auto deadline = std::chrono::steady_clock::now() + 50s;
        while (!allArrived() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(5ms);
        }
        done = true;
        return allArrived();
    }

    std::atomic<int> inFlight{0};
    std::atomic<int> overlaps{0};
    std::atomic<int> calls{0};
    std::atomic<int> trackCalls{0};
    std::atomic<int> logins{0};
    std::mutex receivedMutex;
    std::set<std::string> received;
    platform_clients::testing::ThriftPeer peer;
    peers::ThriftEndpoint& endpoint = peer.Endpoint();
    platform_clients::testing::ConsoleCapture console;
    platform_clients::testing::ScaledWaits waits{100};
    const platform_clients::PlatformClientSettings settings = peer.ClientSettings();
};

TEST_F(PlatformClientStressTest, BothWorkersNeverOverlapAndEveryEventArrives) {
    endpoint.On<wire::Hadrel_login_args, wire::Hadrel_login_result>(
        "login", [this](const wire::Hadrel_login_args&) {
            SlowCall call(*this);
            wire::Hadrel_login_result result;
            result.success.__set_sessionID("session");
            result.success.__set_serverTime(1'800'000'000'000);
            result.success.__set_batchSize(7);
            result.__isset.success = true;
            return result;
        });
    endpoint.On<wire::Hadrel_trackEvents_args, wire::Hadrel_trackEvents_result>(
        "trackEvents",
        [this](const auto& args) { return AnswerTrack<wire::Hadrel_trackEvents_result>(args); });
    endpoint.On<wire::Hadrel_isConsentNeeded_args, wire::Hadrel_isConsentNeeded_result>(
        "isConsentNeeded", [this](const wire::Hadrel_isConsentNeeded_args&) {
            SlowCall call(*this);
            wire::Hadrel_isConsentNeeded_result result;
            result.success = calls % 2 == 0;
            result.__isset.success = true;
            return result;
        });
    endpoint.On<wire::Hadrel_dataRemovalRequest_args, wire::Hadrel_dataRemovalRequest_result>(
        "dataRemovalRequest", [this](const wire::Hadrel_dataRemovalRequest_args&) {
            SlowCall call(*this);
            wire::Hadrel_dataRemovalRequest_result result;
            result.success.__set_ok(true);
            result.__isset.success = true;
            return result;
        });

    // Declared before the client: its workers use them until it is destroyed.
    HadrelClient::LoginRequest login;
    login.apiKey = "key";
    std::atomic<int> mainAnswers{0};
    NorvoPlatformClient client(settings, console.Console(), waits);
    // As the platform layer does: an expired session logs in again.
    client.RequestFailedEvent.Add([&](RequestHandler& handler) {
        if (handler.Status() == RequestStatus::FailedSessionExpired) {
            client.Login(login);
        }
    });
    client.ConsentApplicabilityReceivedEvent.Add([&](RequestStatus, bool) { ++mainAnswers; });
    client.DataRemovalRequestCompleted.Add([&](bool) { ++mainAnswers; });
    client.Initialize(EnvironmentMode::Live, false);
    client.OpenTransport();
    client.Login(login);

    ProduceEvents([&client](auto& events) { client.TrackAnalyticsEvent(events); });
    // Main-queue calls for the whole run, so they keep meeting the batches' calls.
    EXPECT_TRUE(RunUntilAllArrived(
        [&client] {
            if (client.MainQueueCount() < 2) {
                client.RequestConsentApplicability();
                client.RequestDataRemoval("someone@example.com", "1");
            }
        },
        [] { return true; }));
    EXPECT_GT(mainAnswers.load(), 20);
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_GT(trackCalls.load(), 5);
}

TEST_F(PlatformClientStressTest, TheWeb3ClientsWorkersNeverOverlapEither) {
    endpoint.On<ovo::Service_login_args, ovo::Service_login_result>(
        "login", [this](const ovo::Service_login_args&) {
            SlowCall call(*this);
            ++logins;
            ovo::Service_login_result result;
            result.success.__set_sessionID("session");
            result.__isset.success = true;
            return result;
        });
    endpoint.On<ovo::Service_trackEvents_args, ovo::Service_trackEvents_result>(
        "trackEvents",
        [this](const auto& args) { return AnswerTrack<ovo::Service_trackEvents_result>(args); });
    endpoint.On<ovo::Service_getTokenBalance_args, ovo::Service_getTokenBalance_result>(
        "getTokenBalance", [this](const ovo::Service_getTokenBalance_args& args) {
            SlowCall call(*this);
            ovo::Service_getTokenBalance_result result;
            result.success.__set_nftID(args.nftID);
            result.success.__set_tokens("1");
            result.__isset.success = true;
            return result;
        });

    // Declared before the client: its workers use them until it is destroyed.
    constexpr int balanceRequests = 40;
    OvoClient::LoginRequest login;
    login.apiKey = "key";
    std::atomic<int> balances{0};
    ostra::OstraPlatformClient client(settings, console.Console(), waits);
    client.RequestFailedEvent.Add([&](RequestHandler& handler) {
        if (handler.Status() == RequestStatus::FailedSessionExpired) {
            client.Login(login);
        }
    });
    client.TokenBalanceRequestResulted.Add([&](const std::string&, const std::string&, RequestStatus status) {
        if (status == RequestStatus::SuccessCompleted) {
            ++balances;
        }
    });
    client.Initialize(EnvironmentMode::Live, false);
    client.OpenTransport();
    client.Login(login);

    ProduceEvents([&client](auto& events) { client.TrackAnalyticsEvent(events); });
    // Logins on the main worker for the whole run, so they keep meeting the request worker's calls.
    int queued = 0;
    EXPECT_TRUE(RunUntilAllArrived(
        [&] {
            if (queued < balanceRequests) {
                client.GetTokenBalances("0xwallet", std::to_string(queued++));
            }
            client.Login(login);
        },
        [&] { return balances.load() == balanceRequests; }));
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_GT(logins.load(), 5);
}

}  // namespace
}  // namespace norvo
