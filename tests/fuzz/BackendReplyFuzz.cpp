// The backend client's reply reader: NetworkController's requests answered by a loopback HTTPS
// server with the input's status, body and "hash" header, as the HTTP client hands them over.
// The first byte picks the request (the country lookup among them), the second the status, the
// third whether the hash header is the body's true digest (bit 0) or the input's text; then the
// body and that text, cut at a NUL byte. Each request gets exactly one completion, and it holds
// what the client's contract says: the record with its own return code for a signed 200 reply,
// -10 for a wrong digest, -1 for anything else (for the social replies, success false instead of
// -10; for the country lookup, the empty record, and the first country found from then on).
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/json/Json.h"
#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Engine.h"
#include "engine/time/DeviceClock.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/GameBackendSettings.h"
#include "game/meta/profile/HashStringHelper.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/UserController.h"
#include "game/records/CountryCodeResponseDTO.h"
#include "game/records/ReturnCodes.h"
#include "game/records/SupportResponseDTO.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/ReplyServer.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

using namespace quendle;

constexpr const char* UserId = "user-7";
constexpr int Statuses[] = {200, 200, 200, 200, 201, 204, 301, 400, 401, 404, 500, 503};
constexpr auto CompletionWait = std::chrono::seconds(30);

struct Run {
    engine::ManualDeviceClock clock{engine::UnixMilliseconds{1798327800000}};
    engine::ScopedDeviceClock scopedClock{clock};
    fuzz::ScratchFolder folder{"backend-reply"};
    engine::Preferences store;
    fuzz::ReplyServer server;
    engine::Engine engine;
    NetworkController* network = nullptr;
    // The country the run's lookups found, once one did.
    std::optional<CountryCodeResponseDTO> country;
};

Run& TheRun() {
    static Run* run = [] {
        auto* made = new Run;
        engine::Preferences::SetCurrent(&made->store);
        GameBackendSettings settings;
        settings.backendBaseAddress = "https://" + made->server.Host();
        settings.countryLookupAddress = "https://" + made->server.Host() + "/country";
        settings.caFile = made->server.CaFile();
        settings.requestHashPrefix = "tstPrefixQ";
        settings.profileHashSalt = "tstprofil";
        GameBackendSettings::SetCurrent(settings);
        engine::GameObject& object = made->engine.GetWorld().CreateObject("Controllers");
        auto& locator = object.AddComponent<ControllerManager>();
        locator.UserController = &object.AddComponent<UserController>();
        made->network = &object.AddComponent<NetworkController>();
        locator.NetworkController = made->network;
        made->network->Init();
        locator.UserController->SetSignedInUserId(UserId);
        return made;
    }();
    return *run;
}

// Plays the frame loop's main-thread queue until the completion came, then once more so that a
// second completion of the same reply would show.
int PumpCompletions(Run& run, const int& completions) {
    const auto deadline = std::chrono::steady_clock::now() + CompletionWait;
    while (completions == 0 && std::chrono::steady_clock::now() < deadline) {
        if (run.engine.MainThread().RunPending() == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }
    run.engine.MainThread().RunPending();
    return completions;
}

struct Answer {
    int status;
    bool signedRight;
    std::string body;
};

template <class Parsed>
std::optional<Parsed> ReadRecord(const std::string& body) {
    auto parsed = engine::RecordJson::FromText<Parsed>(body);
    return parsed ? std::optional<Parsed>(std::move(*parsed)) : std::nullopt;
}

// A signed game request: its one reply is the record, -10, or -1.
template <class Parsed, class Delivered = Parsed>
void CheckApp(const Answer& answer,
              const std::type_identity_t<std::function<void(NetworkController::Callback<Delivered>)>>& send) {
    Run& run = TheRun();
    int completions = 0;
    Delivered delivered{};
    send([&](const Delivered& reply) {
        ++completions;
        delivered = reply;
    });
    FUZZ_CHECK(PumpCompletions(run, completions) == 1,
               std::to_string(completions) + " completions for one reply");
    const std::optional<Parsed> parsed =
        answer.status == 200 && !answer.body.empty() ? ReadRecord<Parsed>(answer.body) : std::nullopt;
    if (!parsed) {
        FUZZ_CHECK(delivered.serverReturnCode == static_cast<int>(ReturnCodes::InternalServerError),
                   "an unusable reply did not fail: " + engine::RecordJson::ToText(delivered));
        return;
    }
    Delivered expected = *parsed;
    if (!answer.signedRight) {
        expected.serverReturnCode = static_cast<int>(ReturnCodes::InvalidHash);
    }
    FUZZ_CHECK(engine::RecordJson::ToText(delivered) == engine::RecordJson::ToText(expected),
               "delivered " + engine::RecordJson::ToText(delivered) + " for " +
                   engine::RecordJson::ToText(expected));
}

// A social request: its one reply is the record (success false when unsigned), or a failure.
template <class Reply>
void CheckSocial(const Answer& answer,
                 const std::type_identity_t<std::function<void(NetworkController::Callback<Reply>)>>& send) {
    Run& run = TheRun();
    int completions = 0;
    Reply delivered{};
    send([&](const Reply& reply) {
        ++completions;
        delivered = reply;
    });
    FUZZ_CHECK(PumpCompletions(run, completions) == 1,
               std::to_string(completions) + " completions for one reply");
    std::optional<Reply> expected = answer.status == 200 ? ReadRecord<Reply>(answer.body) : std::nullopt;
    if (!expected) {
        FUZZ_CHECK(!delivered.success &&
                       delivered.serverReturnCode == static_cast<int>(ReturnCodes::InternalServerError),
                   "an unusable social reply did not fail");
        return;
    }
    expected->success = expected->success && answer.signedRight;
    FUZZ_CHECK(engine::RecordJson::ToText(delivered) == engine::RecordJson::ToText(*expected),
               "delivered " + engine::RecordJson::ToText(delivered));
}

void CheckSupport(const Answer& answer) {
    Run& run = TheRun();
    int completions = 0;
    bool success = false;
    std::string text;
    run.network->SendSupport("player@example.com", "help", [&](bool ok, const std::string& data) {
        ++completions;
        success = ok;
        text = data;
    });
    FUZZ_CHECK(PumpCompletions(run, completions) == 1,
               std::to_string(completions) + " completions for one reply");
    const auto parsed = ReadRecord<SupportResponseDTO>(answer.body);
    FUZZ_CHECK(success == (parsed && parsed->success), "the support reply's success was not taken");
    FUZZ_CHECK(!parsed || text == parsed->data, "the support reply's text was not taken");
}

// The country lookup: until a country is found its one answer is the reply's record when a 200
// reply reads, else the empty record; the first country found is the run's, and every later
// lookup answers it at once, unasked.
void CheckCountry(const Answer& answer) {
    Run& run = TheRun();
    int completions = 0;
    CountryCodeResponseDTO delivered;
    run.network->FindCountryCode([&](const CountryCodeResponseDTO& reply) {
        ++completions;
        delivered = reply;
    });
    if (run.country) {
        FUZZ_CHECK(completions == 1 && delivered == *run.country,
                   "the found country was not kept for the run");
        return;
    }
    FUZZ_CHECK(PumpCompletions(run, completions) == 1,
               std::to_string(completions) + " completions for one country lookup");
    const std::optional<CountryCodeResponseDTO> parsed =
        answer.status == 200 ? ReadRecord<CountryCodeResponseDTO>(answer.body) : std::nullopt;
    FUZZ_CHECK(delivered == parsed.value_or(CountryCodeResponseDTO{}),
               "delivered " + engine::RecordJson::ToText(delivered) + " for the reply " + answer.body);
    run.country = parsed;
}

void Send(std::uint8_t kind, const Answer& answer) {
    NetworkController& n = *TheRun().network;
    using Guilds = GetGuildsResponseDTO;
    switch (kind % 17) {
        case 0:
            return CheckApp<SyncUserDataResponseDTO>(answer, [&](auto done) {
                n.SyncUserDataRequest("Player12345", "de", 12, 3400, 250, 1, 1798327000, 0, "None",
                                      std::nullopt, std::nullopt, {}, done);
            });
        case 1:
            return CheckApp<GetLeaderboardResponseDTO>(
                answer, [&](auto done) { n.GetGlobalLeaderboardRequest("de", done); });
        case 2:
            return CheckApp<GetLeaderboardResponseDTO>(
                answer, [&](auto done) { n.GetLocalLeaderboardRequest("de", done); });
        case 3:
            return CheckApp<GetAllLeaderboardsResponseDTO>(
                answer, [&](auto done) { n.GetAllLeaderboardsRequest("de", done); });
        case 4:
            return CheckApp<GetTournamentResponseDTO>(
                answer, [&](auto done) { n.GetTournamentDataRequest(5, done); });
        case 5:
            return CheckApp<BaseResponseDTO>(answer,
                                             [&](auto done) { n.UpdateTournamentProgressRequest(5, done); });
        case 6:
            return CheckApp<Guilds>(
                answer, [&](auto done) { n.SearchAppropriateGuildsRequest("de", "brick", done); });
        case 7:
            return CheckApp<GetGuildResponseDTO>(answer, [&](auto done) { n.GetGuildRequest("g-1", done); });
        case 8:
            return CheckApp<GetGuildResponseDTO, BaseResponseDTO>(
                answer, [&](auto done) { n.UpdateGuildRequest("g-1", "Bricks", "We break", 3, 1, 0, done); });
        case 9:
            return CheckApp<PurchaseResponseDTO>(answer, [&](auto done) {
                n.PurchaseRequest(ProductTypes::Gold1, "gold_1", "EUR", 0.99f, "receipt", done);
            });
        case 10:
            return CheckApp<SubscriptionVerifyRewardsResponseDTO>(
                answer, [&](auto done) { n.VerifySubscriptionRewardsRequest(done); });
        case 11:
            return CheckApp<SubscriptionClaimRewardsResponseDTO>(
                answer, [&](auto done) { n.ClaimSubscriptionRewardsRequest(done); });
        case 12:
            return CheckApp<ClaimFreeGoldResponseDTO>(answer,
                                                      [&](auto done) { n.ClaimFreeGoldRequest(done); });
        case 13:
            return CheckSocial<FbConnectResponseDTO>(
                answer, [&](auto done) { n.FbConnectRequest("fb-1", "access", done); });
        case 14:
            return CheckSocial<GetFriendsResponseDTO>(answer, [&](auto done) {
                n.GetFriendsRequest({"fb-2", "fb-3"}, done);
            });
        case 15:
            return CheckSupport(answer);
        default:
            return CheckCountry(answer);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    TheRun();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::uint8_t kind = input.Byte();
    const int status = Statuses[input.Byte() % std::size(Statuses)];
    const std::uint8_t signing = input.Byte();
    const auto texts = input.Texts(2);
    // A 204 reply carries no body, whatever the server was given.
    Answer answer{status, false, status == 204 ? std::string() : std::string(texts[0])};
    // Header values go out as visible characters only; the digest's own letters are enough.
    std::string hash;
    for (const char c : texts[1]) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            hash += c;
        }
    }
    [&] {
        const auto parsed = engine::Json::Parse(answer.body);
        const std::string salt = parsed ? engine::Json::Get<std::string>(*parsed, "salt", "") : std::string();
        if ((signing & 1) != 0) {
            hash = HashStringHelper::GetSha256Hash(answer.body, salt + UserId);
            if ((signing & 2) != 0) {
                std::transform(hash.begin(), hash.end(), hash.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            }
        }
        answer.signedRight = HashStringHelper::VerifySha256Hash(answer.body, salt + UserId, hash);

        fuzz::ReplyServer::Reply reply;
        reply.status = status;
        reply.body = std::string(texts[0]);
        reply.headers.emplace_back(std::string(NetworkController::HashHeader), hash);
        TheRun().server.Set(std::move(reply));
        Send(kind, answer);
    }();
    return 0;
}
