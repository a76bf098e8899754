/*
 * Runs platform clients against a local server whose reply comes from the fuzz input, and checks
 * how each request ends. AnswerFrom sets the reply before a client calls; the client finds the
 * server through Settings, which carries its host and certificate file. Asynchronous calls are
 * then waited for with AwaitCompletion, while CheckOneOutcome expects the handler to finish inside
 * SendRequest.
 */
#include "tests/fuzz/ClientRun.h"

#include <chrono>
#include <iterator>
#include <string>
#include <thread>

#include <thrift/Thrift.h>

#include "engine/log/Log.h"
#include "platform_clients/core/BackendError.h"

namespace fuzz {
namespace {

// Mostly successes, so that replies reach the readers behind the status check.
constexpr int Statuses[] = {200, 200, 200, 500};

}  // namespace

ClientRun::ClientRun()
    : _nowhere(std::fopen("/dev/null", "w")),
      _console(std::make_unique<platform_clients::PlatformConsole>(_nowhere)) {
    engine::Log::SetStderrEnabled(false);
}

ClientRun::~ClientRun() {
    // The console was given this FILE, so it goes first; left to member destruction, it would
    // outlive the open file.
    _console.reset();
    std::fclose(_nowhere);
}

platform_clients::PlatformClientSettings ClientRun::Settings() const {
    return {.domain = _server.Host(), .caFile = _server.CaFile()};
}

void ClientRun::Answer(int status, std::string_view bytes) {
    ReplyServer::Reply reply;
    reply.status = status;
    reply.contentType = "application/x-thrift";
    reply.body = std::string(bytes);
    _server.Set(std::move(reply));
}

std::uint8_t ClientRun::AnswerFrom(FuzzInput& input) {
    const std::uint8_t call = input.Byte();
    // The call byte is read before the status byte. A status byte of 7 gives 7 % 4 = 3, so 500.
    const int status = Statuses[input.Byte() % std::size(Statuses)];
    Answer(status, input.Rest());
    return call;
}

void ClientRun::AwaitCompletion(const std::function<bool()>& done, std::string_view what) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        FUZZ_CHECK(std::chrono::steady_clock::now() < deadline, std::string(what) + " never completed");
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

// Other exception types pass through and end the run.
void IgnoringServiceErrors(const std::function<void()>& call) {
    try {
        call();
    } catch (const platform_clients::BackendError&) {
    } catch (const apache::thrift::TException&) {
    }
}

void CheckOneOutcome(platform_clients::RequestHandler& handler, std::atomic<int>& outcomes) {
    using platform_clients::RequestStatus;
    // Zeroed first, so outcomes of an earlier request are not counted.
    outcomes = 0;
    handler.SendRequest();
    FUZZ_CHECK(outcomes.load() == 1, std::to_string(outcomes.load()) + " outcomes of one request");
    const RequestStatus status = handler.Status();
    FUZZ_CHECK(status != RequestStatus::ReadyToSend && status != RequestStatus::WaitingForAnswer,
               "a request ended unanswered");
}

}  // namespace fuzz
