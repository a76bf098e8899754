// The anonymous authentication's reply reader: LocalAnonymousAuth's sign-in and token requests
// answered by a loopback HTTPS server with the input's status and body, as the HTTP client hands
// them over. The first byte picks the call (bit 0: token, bit 1: forced refresh), the second the
// status; the rest is the body. Each call gets exactly one answer, on the queue it was given:
// completed only for a 200 reply whose body is a JSON object (for a sign-in, one that holds a user
// id and a refresh token as texts), holding what the body says; otherwise failed, with a reason
// and nothing of an account or a token.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "device/auth/LocalAnonymousAuth.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/main_thread/MainThreadQueue.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/QueuePump.h"
#include "tests/fuzz/ReplyServer.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

using device::AuthOutcome;

constexpr int Statuses[] = {200, 200, 200, 200, 201, 204, 301, 400, 401, 404, 500, 503};
constexpr auto AnswerWait = std::chrono::seconds(30);

struct Run {
    fuzz::ScratchFolder folder{"auth-reply"};
    fuzz::ReplyServer server;
    engine::MainThreadQueue queue;
    std::optional<device::LocalAnonymousAuth> auth;
};

Run& TheRun() {
    static Run* run = [] {
        auto* made = new Run;
        engine::Files::SetDataFolder(made->folder.Path());
        made->auth.emplace(made->queue, "https://" + made->server.Host(), made->server.CaFile());
        return made;
    }();
    return *run;
}

std::string Text(const engine::JsonValue& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The body's object when the reply can complete a call.
std::optional<engine::JsonValue> Usable(int status, const std::string& body) {
    if (status != 200) {
        return std::nullopt;
    }
    auto parsed = engine::Json::Parse(body);
    if (!parsed || !parsed->is_object()) {
        return std::nullopt;
    }
    return std::move(*parsed);
}

void CheckSignIn(Run& run, int status, const std::string& body) {
    int answers = 0;
    AuthOutcome outcome = AuthOutcome::Cancelled;
    device::AuthAccount account;
    std::string error;
    run.auth->SignInAnonymously([&](AuthOutcome o, const device::AuthAccount& a, const std::string& e) {
        ++answers;
        outcome = o;
        account = a;
        error = e;
    });
    FUZZ_CHECK(answers == 0, "answered inside the call");
    FUZZ_CHECK(fuzz::PumpAnswers(run.queue, answers, AnswerWait) == 1,
               std::to_string(answers) + " answers for one sign-in");
    const auto object = Usable(status, body);
    const bool holdsAccount =
        object && !Text(*object, "userId").empty() && !Text(*object, "refreshToken").empty();
    if (!holdsAccount) {
        FUZZ_CHECK(outcome == AuthOutcome::Failed, "a sign-in without an account did not fail");
        FUZZ_CHECK(!error.empty(), "a failed sign-in gave no reason");
        FUZZ_CHECK(account.userId.empty() && account.refreshToken.empty() && account.displayName.empty(),
                   "a failed sign-in gave an account");
        return;
    }
    FUZZ_CHECK(outcome == AuthOutcome::Completed, "a sign-in with an account did not complete: " + error);
    FUZZ_CHECK(error.empty(), "a completed sign-in gave a reason: " + error);
    FUZZ_CHECK(account.userId == Text(*object, "userId") &&
                   account.refreshToken == Text(*object, "refreshToken") &&
                   account.displayName == Text(*object, "displayName"),
               "the account is not the reply's");
}

void CheckToken(Run& run, bool forceRefresh, int status, const std::string& body) {
    int answers = 0;
    AuthOutcome outcome = AuthOutcome::Cancelled;
    std::string token;
    std::string error;
    run.auth->GetIdToken({"user-7", "Player", "refresh-7"}, forceRefresh,
                         [&](AuthOutcome o, const std::string& t, const std::string& e) {
                             ++answers;
                             outcome = o;
                             token = t;
                             error = e;
                         });
    FUZZ_CHECK(answers == 0, "answered inside the call");
    FUZZ_CHECK(fuzz::PumpAnswers(run.queue, answers, AnswerWait) == 1,
               std::to_string(answers) + " answers for one token request");
    const auto object = Usable(status, body);
    if (!object) {
        FUZZ_CHECK(outcome == AuthOutcome::Failed, "an unusable token reply did not fail");
        FUZZ_CHECK(!error.empty() && token.empty(), "a failed token request gave a token or no reason");
        return;
    }
    FUZZ_CHECK(outcome == AuthOutcome::Completed && error.empty(),
               "a token reply did not complete: " + error);
    FUZZ_CHECK(token == Text(*object, "idToken"), "the token is not the reply's");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    TheRun();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::uint8_t call = input.Byte();
    const int status = Statuses[input.Byte() % std::size(Statuses)];
    // A 204 reply carries no body, whatever the server was given.
    const std::string body = status == 204 ? std::string() : std::string(input.Rest());
    Run& run = TheRun();
    fuzz::ReplyServer::Reply reply;
    reply.status = status;
    reply.body = std::string(input.Rest());
    run.server.Set(std::move(reply));
    if ((call & 1) != 0) {
        CheckToken(run, (call & 2) != 0, status, body);
    } else {
        CheckSignIn(run, status, body);
    }
    return 0;
}
