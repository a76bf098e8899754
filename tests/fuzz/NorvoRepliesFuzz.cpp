// The publisher platform client's replies, over HTTPS from a loopback server that answers every
// call with the input. The first byte picks the call (login through the client's main queue, the
// consent question, a data download or removal, or a batch of events), the second the HTTP
// status; the rest is the reply message. Every call ends with exactly one outcome, a reply that
// fails changes nothing the client keeps (its login reply, batch size and server clock), and
// only Thrift's or the service's errors come out of a call.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform_clients/core/ServiceCall.h"
#include "platform_clients/norvo/ConsentApplicabilityRequestHandler.h"
#include "platform_clients/norvo/DataAccessRequestHandler.h"
#include "platform_clients/norvo/HadrelService.h"
#include "platform_clients/norvo/NorvoPlatformClient.h"
#include "tests/fuzz/ClientRun.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

using platform_clients::RequestStatus;

struct Run {
    fuzz::ClientRun run;
    norvo::NorvoPlatformClient client{run.Settings(), run.Console(), run.Waits()};
    fuzz::LoginOutcomes logins;
    std::atomic<int> outcomes{0};
    RequestStatus consentStatus = RequestStatus::ReadyToSend;
    bool answer = false;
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
        made->client.ConsentApplicabilityReceivedEvent.Add([made](RequestStatus status, bool needed) {
            made->consentStatus = status;
            made->answer = needed;
            ++made->outcomes;
        });
        const auto done = [made](bool success) {
            made->answer = success;
            ++made->outcomes;
        };
        made->client.DataDownloadRequestCompleted.Add(done);
        made->client.DataRemovalRequestCompleted.Add(done);
        made->client.Initialize(platform_clients::EnvironmentMode::Live, false);
        return made;
    }();
    return *run;
}

void LogIn(Run& run) {
    const std::size_t batch = run.client.Config().MaxAnalyticsEventBatchCount();
    HadrelClient::LoginRequest request;
    request.apiKey = "api-key";
    request.norvoUserID = "user";
    if (fuzz::CheckOneLogin(run.run, run.client, request, run.logins)) {
        FUZZ_CHECK(run.client.Config().MaxAnalyticsEventBatchCount() >= 1,
                   "a login left batches of no event");
    } else {
        FUZZ_CHECK(run.client.Config().MaxAnalyticsEventBatchCount() == batch,
                   "a failed login changed the batch size");
    }
}

void AskConsent(Run& run) {
    norvo::ConsentApplicabilityRequestHandler handler(run.client);
    fuzz::CheckOneOutcome(handler, run.outcomes);
    FUZZ_CHECK(run.consentStatus == handler.Status(), "the consent outcome names another status");
    FUZZ_CHECK(handler.Status() == RequestStatus::SuccessCompleted || !run.answer,
               "consent is asked for without an answer");
}

void RequestData(Run& run, norvo::DataAccessRequestHandler::Kind kind) {
    HadrelClient::DataAccessInput input;
    input.email = std::string("player@example.com");
    norvo::DataAccessRequestHandler handler(run.client, kind, std::string("session-1"), input);
    fuzz::CheckOneOutcome(handler, run.outcomes);
    FUZZ_CHECK(run.answer == (handler.Status() == RequestStatus::SuccessCompleted),
               "the data request's outcome is not its status");
}

void TrackEvents(Run& run) {
    platform_clients::AnalyticsEvent event;
    event.name = std::string("Level_Completed");
    event.timestamp = std::int64_t{12};
    fuzz::IgnoringServiceErrors([&] {
        HadrelClient::HadrelService(*run.client.ServiceClient())
            .trackEvents(platform_clients::SessionIdOf(run.client.LoginResponse()), {event}, {});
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
    switch (call % 5) {
        case 0:
            LogIn(run);
            break;
        case 1:
            AskConsent(run);
            break;
        case 2:
            RequestData(run, norvo::DataAccessRequestHandler::Kind::Download);
            break;
        case 3:
            RequestData(run, norvo::DataAccessRequestHandler::Kind::Removal);
            break;
        default:
            TrackEvents(run);
            break;
    }
    return 0;
}
