#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/time/DeviceClock.h"
#include "platform_clients/core/PlatformClient.h"
#include "platform_clients/core/PlatformClientSettings.h"
#include "platform_clients/core/PlatformConsole.h"
#include "platform_clients/core/RequestHandler.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/PromptWaits.h"
#include "tests/fuzz/ReplyServer.h"

namespace fuzz {

// What a platform client needs to run against fuzz replies: a fixed device clock, a console that
// goes nowhere, prompt waits and the loopback server whose one reply every call gets.
class ClientRun final {
public:
    static constexpr std::int64_t DeviceNowMs = 1'800'000'000'000;

    ClientRun();
    ~ClientRun();
    ClientRun(const ClientRun&) = delete;
    ClientRun& operator=(const ClientRun&) = delete;

    platform_clients::PlatformClientSettings Settings() const;
    platform_clients::PlatformConsole& Console() { return *_console; }
    PromptWaits& Waits() { return _waits; }

    // Every later call is answered with these bytes (and this HTTP status).
    void Answer(int status, std::string_view bytes);
    // Reads the input's call byte and status byte, answers every later call with the rest of
    // the input, and returns the call byte.
    std::uint8_t AnswerFrom(FuzzInput& input);
    // Waits until done holds; a reply that never completes is a broken invariant.
    static void AwaitCompletion(const std::function<bool()>& done, std::string_view what);

private:
    engine::ManualDeviceClock _clock{engine::UnixMilliseconds{DeviceNowMs}};
    engine::ScopedDeviceClock _scopedClock{_clock};
    std::FILE* _nowhere;
    std::unique_ptr<platform_clients::PlatformConsole> _console;
    PromptWaits _waits;
    ReplyServer _server;
};

// What a client's login events report: how many outcomes came, and whether the last succeeded.
struct LoginOutcomes {
    std::atomic<int> count{0};
    std::atomic<bool> succeeded{false};
};

// Sends one login through the client's main queue and checks what every client keeps to: exactly
// one outcome; a failed login leaves the login reply and the server clock as they were, a
// successful one replaces the reply. Returns whether the login succeeded.
template <class Client, class Request>
bool CheckOneLogin(ClientRun& run, Client& client, const Request& request, LoginOutcomes& outcomes) {
    const auto before = client.LoginResponse();
    const auto serverTime = client.ServerTime();
    outcomes.count = 0;
    client.Login(request);
    run.Waits().Wake();
    ClientRun::AwaitCompletion([&] { return outcomes.count.load() > 0 && client.MainQueueCount() == 0; },
                               "a login");
    FUZZ_CHECK(outcomes.count.load() == 1, std::to_string(outcomes.count.load()) + " outcomes of one login");
    if (!outcomes.succeeded) {
        FUZZ_CHECK(client.LoginResponse() == before, "a failed login replaced the login reply");
        FUZZ_CHECK(client.ServerTime().value == serverTime.value, "a failed login moved the server clock");
        return false;
    }
    FUZZ_CHECK(client.LoginResponse() != before, "a login kept the previous reply");
    return true;
}

// Runs a direct service call; the service refusing a reply is an outcome, not a fault.
void IgnoringServiceErrors(const std::function<void()>& call);

// Sends the request and checks that it ended answered, with exactly one outcome event.
void CheckOneOutcome(platform_clients::RequestHandler& handler, std::atomic<int>& outcomes);

}  // namespace fuzz
