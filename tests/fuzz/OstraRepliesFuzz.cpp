// The web3 platform client's replies, over HTTPS from a loopback server that answers every call
// with the input. The first byte picks the call (login through the client's main queue, or a
// token balance, a rewarding window or a batch of events), the second the HTTP status; the rest
// is the reply message. Every call ends with exactly one outcome, a reply that fails changes
// nothing the client keeps, and only Thrift's or the service's errors come out of a call.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform_clients/ostra/OstraPlatformClient.h"
#include "platform_clients/ostra/OvoService.h"
#include "platform_clients/ostra/RewardingWindowRequestHandler.h"
#include "platform_clients/ostra/TokenBalanceRequestHandler.h"
#include "tests/fuzz/ClientRun.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

using platform_clients::RequestStatus;

struct Run {
    fuzz::ClientRun run;
    ostra::OstraPlatformClient client{run.Settings(), run.Console(), run.Waits()};
    fuzz::LoginOutcomes logins;
    std::atomic<int> balances{0};
    std::atomic<int> windows{0};
    RequestStatus lastStatus = RequestStatus::ReadyToSend;
};

Run& TheRun() {
    static Run* run = [] {
        auto* made = new Run;
        made->client.LoginSuccessfulEvent.Add([made] {
            made->logins.succeeded = true;
            ++made->logins.count;
        });
        made->client.LoginFailedEvent.Add([made](RequestStatus) {
            made->logins.succeeded = false;
            ++made->logins.count;
        });
        made->client.TokenBalanceRequestResulted.Add(
            [made](const std::string&, const std::string&, RequestStatus status) {
                made->lastStatus = status;
                ++made->balances;
            });
        made->client.RewardingWindowRequestResulted.Add(
            [made](const std::string&, std::int64_t, RequestStatus status) {
                made->lastStatus = status;
                ++made->windows;
            });
        made->client.Initialize(platform_clients::EnvironmentMode::Live, false);
        return made;
    }();
    return *run;
}

void LogIn(Run& run) {
    OvoClient::LoginRequest request;
    request.apiKey = "api-key";
    request.ovoUserID = "user";
    fuzz::CheckOneLogin(run.run, run.client, request, run.logins);
}

template <class Handler, class... Args>
void SendOne(Run& run, std::atomic<int>& outcomes, Args&&... args) {
    auto handler = std::make_shared<Handler>(run.client, std::forward<Args>(args)...);
    fuzz::CheckOneOutcome(*handler, outcomes);
    FUZZ_CHECK(run.lastStatus == handler->Status(), "the outcome names another status than the request's");
}

void TrackEvents(Run& run) {
    platform_clients::AnalyticsEvent event;
    event.name = std::string("Level_Completed");
    event.timestamp = std::int64_t{12};
    fuzz::IgnoringServiceErrors([&] {
        OvoClient::OvoService(*run.client.ServiceClient()).trackEvents(run.client.SessionId(), {event}, {});
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheRun();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    Run& run = TheRun();
    const std::uint8_t call = run.run.AnswerFrom(input);
    switch (call % 4) {
        case 0:
            LogIn(run);
            break;
        case 1:
            SendOne<ostra::TokenBalanceRequestHandler>(run, run.balances, std::string("0xwallet"),
                                                       std::string("7"));
            break;
        case 2:
            SendOne<ostra::RewardingWindowRequestHandler>(run, run.windows, std::string("7"));
            break;
        default:
            TrackEvents(run);
            break;
    }
    return 0;
}
