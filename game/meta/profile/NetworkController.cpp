/*
 * Sends the game's requests to the backend and hands each reply to a callback. An operation fills
 * a request record and passes it to SendApp or SendSocial, which salt, serialise and sign it, send
 * it through one shared HTTP client and check the reply's own digest. Failures come back as
 * ordinary reply records with a failure code, so callers need no separate error path. The admin
 * upload, the support message and the country lookup build unsigned requests of their own. The
 * last part delays the no-internet screen, so that short losses of connection don't show it. Init
 * must run after the locator's members are set.
 */
#include "game/meta/profile/NetworkController.h"

#include <charconv>
#include <chrono>
#include <utility>

#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/log/LogRedaction.h"
#include "engine/routine/Waits.h"
#include "engine/runtime/Engine.h"
#include "engine/time/DeviceClock.h"
#include "game/core/AudioController.h"
#include "game/core/ConfigController.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/GameBackendSettings.h"
#include "game/meta/profile/HashStringHelper.h"
#include "game/meta/profile/InternetReachability.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/UserController.h"
#include "game/records/AdminRequestBaseDTO.h"
#include "game/records/CreateGuildRequestDTO.h"
#include "game/records/FbConnectRequestDTO.h"
#include "game/records/GameConstants.h"
#include "game/records/GetAppropriateJoinableGuildsRequestDTO.h"
#include "game/records/GetFriendsRequestDTO.h"
#include "game/records/GetGuildRequestDTO.h"
#include "game/records/GetLeaderboardRequestDTO.h"
#include "game/records/GetTournamentRequestDTO.h"
#include "game/records/JoinGuildRequestDTO.h"
#include "game/records/LeaveGuildRequestDTO.h"
#include "game/records/PurchaseRequestDTO.h"
#include "game/records/ReturnCodes.h"
#include "game/records/SaveEditorLevelRequestDTO.h"
#include "game/records/SearchAppropriateGuildsRequestDTO.h"
#include "game/records/SupportDTO.h"
#include "game/records/SupportResponseDTO.h"
#include "game/records/SyncUserDataRequestDTO.h"
#include "game/records/UpdateGuildRequestDTO.h"
#include "game/records/UpdateTournamentProgressRequestDTO.h"

namespace quendle {
namespace {

// Walks objects and arrays to any depth and changes the value in place. A member with a secret
// name is replaced whole, even when it is an object or array, so nothing beneath it is left to
// visit.
void HideMembers(engine::JsonValue& value) {
    if (value.is_object()) {
        for (auto& [name, member] : value.items()) {
            if (engine::LogRedaction::IsSecretName(name)) {
                member = engine::LogRedaction::Hidden;
            } else {
                HideMembers(member);
            }
        }
    } else if (value.is_array()) {
        for (auto& element : value) {
            HideMembers(element);
        }
    }
}

// The body as the request log shows it: the hidden members' values replaced.
std::string LoggedBody(std::string_view body) {
    // A body that can't be parsed is hidden entirely, since its secret members can't be told from
    // the others.
    auto parsed = engine::Json::Parse(body);
    if (!parsed) {
        return std::string(engine::LogRedaction::Hidden);
    }
    HideMembers(*parsed);
    return engine::Json::Dump(*parsed);
}

}  // namespace

NetworkController::NetworkController() : _logger(velto::VeltoLogLevels::Log, "NetworkController") {}

NetworkController::~NetworkController() = default;

// Takes the links from the locator once; controllers put there later are not noticed until another
// Init. Without a locator the links stay as they are, and the methods below cope with empty ones.
void NetworkController::Init() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _configController = locator->ConfigController;
        _audioController = locator->AudioController;
        _sessionDataController = locator->SessionDataController;
    }
    // Creates the client now instead of at the first request.
    Http();
}

// Asks only for the device's reachability and sends nothing, so a true answer does not promise
// that the backend can be reached.
bool NetworkController::IsNetworkConnected() const {
    return InternetReachability::Current() != NetworkReachability::NotReachable;
}

// The client is built once and takes the CA file from the settings of that moment; settings
// replaced later do not change it. A current engine must exist at the first call, since its main
// thread is passed to the client.
engine::HttpClient& NetworkController::Http() {
    if (!_http) {
        engine::HttpClientSettings settings;
        settings.caFile = GameBackendSettings::Current().caFile;
        _http = std::make_unique<engine::HttpClient>(engine::Engine::Current()->MainThread(),
                                                     std::move(settings));
    }
    return *_http;
}

// Empty without a user controller. The digests are then taken over the bare salt, for requests and
// replies alike.
std::string NetworkController::UserId() const {
    const UserController* user = _userController.Get();
    return user != nullptr ? user->GetUserId() : std::string();
}

std::string NetworkController::Token() const {
    const UserController* user = _userController.Get();
    return user != nullptr ? user->Token() : std::string();
}

// Exactly 200 with a non-empty body counts; a 204, a redirect or a null response does not.
bool NetworkController::CheckResponseValid(const engine::HttpResponse* response) {
    return response != nullptr && response->error == engine::HttpError::None && response->status == 200 &&
           !response->body.empty();
}

// The reply a caller gets when nothing usable came back: the server error code, no salt and the
// device's present time in place of the server's. The readers start from it and replace it only
// when a body parses.
template <class Reply>
Reply NetworkController::FailureReply() {
    Reply reply{};
    reply.salt.clear();
    reply.serverReturnCode = static_cast<int>(ReturnCodes::InternalServerError);
    reply.serverTimestamp = static_cast<int>(engine::DeviceClock::Current().UtcNowSeconds().value);
    return reply;
}

// Builds the part common to signed, admin and country requests: a POST with both timeouts and the
// content type. The timeouts come from the config controller when there is one and otherwise from
// the defaults, so requests also work before or without a config.
engine::HttpRequest NetworkController::PrepareRequest(std::string_view url, std::string body) const {
    const ConfigController* config = _configController.Get();
    const int timeout = config != nullptr ? config->Timeout() : DefaultTimeoutSeconds;
    const int connectTimeout =
        config != nullptr ? config->ConnectionTimeout() : DefaultConnectionTimeoutSeconds;
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = std::string(url);
    request.connectTimeout = std::chrono::seconds(connectTimeout);
    request.totalTimeout = std::chrono::seconds(timeout);
    request.headers.emplace_back("Content-Type", std::string(AppContentType));
    request.body = std::move(body);
    return request;
}

// The body must be the exact text that is sent, because the receiver hashes the bytes it gets.
void NetworkController::AddHashToRequest(engine::HttpRequest& request, std::string_view body,
                                         std::string_view salt) const {
    request.headers.emplace_back(std::string(HashHeader), HashStringHelper::GetSha256Hash(body, salt));
}

// The record is taken by value, so the fresh salt goes into a copy that belongs to this request
// alone.
template <class Request>
engine::HttpRequest NetworkController::SignedRequest(std::string_view path, Request record) const {
    // Set before the record is serialised: the salt has to travel in the body, where the receiver
    // finds it to repeat the digest.
    record.salt = HashStringHelper::GetSalt();
    engine::HttpRequest request =
        PrepareRequest(GameBackendSettings::Current().backendBaseAddress + std::string(path),
                       engine::RecordJson::ToText(record));
    // The user id joins the salt only for the digest and is not added to the body's salt. With
    // salt "57" and user "u1", the hash covers the prefix, "57u1" and the body. Adding a header
    // leaves request.body alone, so the view of it stays valid.
    AddHashToRequest(request, request.body, record.salt + UserId());
    return request;
}

// Gives one of three results: the failure reply for a transport error or an unreadable body, the
// parsed reply marked InvalidHash when its digest is missing or differs, or the parsed reply with
// the backend's own return code.
template <class Reply>
Reply NetworkController::ReadAppReply(const engine::HttpResponse& response) const {
    Reply reply = FailureReply<Reply>();
    if (!CheckResponseValid(&response)) {
        return reply;
    }
    auto parsed = engine::RecordJson::FromText<Reply>(response.body);
    if (!parsed) {
        // The caller is promised one reply; a body that is not the record counts as a failure.
        engine::Log::Warning("NetworkController: a reply body is not the expected record: " + parsed.Error());
        return reply;
    }
    // Replaces the whole failure reply, including its code and timestamp. The parse has to come
    // before the digest check, because the salt for that check is inside the body.
    reply = std::move(*parsed);
    const auto hash = response.Header(HashHeader);
    // The digest is computed over the body as received, not over the parsed record, with the user
    // id that is current when the reply arrives.
    if (!hash || !HashStringHelper::VerifySha256Hash(response.body, reply.salt + UserId(), *hash)) {
        // Only the code changes and the other members keep what the body said, so callers must
        // look at serverReturnCode before they use the data.
        reply.serverReturnCode = static_cast<int>(ReturnCodes::InvalidHash);
    }
    return reply;
}

// Parsed is the record read from the body and Delivered the one the callback receives; they differ
// only where the caller names both. The callback is kept in the slot of its kind, not in the
// request. If a second request of one kind starts before the first is answered, both replies go to
// the second callback. The slot is captured by reference, so it has to be a member of this
// controller, not a local.
template <class Parsed, class Delivered, class Request>
void NetworkController::SendApp(std::string_view path, Request record, Kind<Delivered>& kind,
                                Callback<Delivered> callback) {
    kind.callback = std::move(callback);
    engine::HttpRequest request = SignedRequest(path, std::move(record));
    // Added after signing: the digest covers the body only, so a cookie does not affect it.
    // Without a user controller the token is empty.
    request.cookies.emplace_back(std::string(SessionCookie), Token());
    // The body is masked only when the line is written: a shipped game logs nothing here.
    if (velto::VeltoLogController::IsLoggingEnabled) {
        _logger.Log("PrepareAppRequest -> URL: " + std::string(path) +
                    " - Data JSON: " + LoggedBody(request.body) + " ");
    }
    // An empty callback is allowed; the reply is then read and dropped.
    Http().Send(std::move(request), [this, &kind](engine::HttpResponse response) {
        const Delivered reply = ReadAppReply<Parsed>(response);
        // A copy: the callback may start a request of its own kind, which replaces the stored one.
        const Callback<Delivered> stored = kind.callback;
        if (stored) {
            stored(reply);
        }
    });
}

// The counterpart of SendApp for the social paths. It sends no session cookie and writes no log
// line for the body, and a failed digest shows in the success flag while the return code stays as
// the body gave it.
template <class Reply, class Request>
void NetworkController::SendSocial(std::string_view path, Request record, Kind<Reply>& kind,
                                   Callback<Reply> callback) {
    kind.callback = std::move(callback);
    Http().Send(SignedRequest(path, std::move(record)), [this, &kind](engine::HttpResponse response) {
        Reply reply = FailureReply<Reply>();
        // The body's emptiness needs no test of its own here: an empty text is not valid JSON, so
        // the parse fails and the failure reply stands.
        if (response.error == engine::HttpError::None && response.status == 200) {
            if (auto parsed = engine::RecordJson::FromText<Reply>(response.body)) {
                reply = std::move(*parsed);
                const auto hash = response.Header(HashHeader);
                if (!hash ||
                    !HashStringHelper::VerifySha256Hash(response.body, reply.salt + UserId(), *hash)) {
                    // The parsed members are kept, so callers of social requests must test success
                    // before they rely on them.
                    reply.success = false;
                }
            }
        }
        const Callback<Reply> stored = kind.callback;
        if (stored) {
            stored(reply);
        }
    });
}

// Copies the profile's values into one record without checking or limiting them. A quest that is
// absent stays an empty optional. The salt is left alone here and in the operations below, because
// SignedRequest sets it.
void NetworkController::SyncUserDataRequest(const std::string& nickname, const std::string& countryCode,
                                            int level, int highScore, int gold, int laserRushTier,
                                            int fullLifeTimestamp, int infiniteLifeTimestamp,
                                            const std::string& trackerType,
                                            const std::optional<ReachLevelQuestDTO>& reachLevelQuest,
                                            const std::optional<DestroyBricksQuestDTO>& destroyBricksQuest,
                                            const std::vector<PowerUpDTO>& powerUps,
                                            Callback<SyncUserDataResponseDTO> callback) {
    SyncUserDataRequestDTO record;
    record.nickname = nickname;
    record.countryCode = countryCode;
    record.level = level;
    record.highScore = highScore;
    record.gold = gold;
    record.laserRushTier = laserRushTier;
    record.fullLifeTimestamp = fullLifeTimestamp;
    record.infiniteLifeTimestamp = infiniteLifeTimestamp;
    record.trackerType = trackerType;
    record.reachLevelQuest = reachLevelQuest;
    record.destroyBricksQuest = destroyBricksQuest;
    record.powerUps = powerUps;
    SendApp<SyncUserDataResponseDTO>("/app/syncUserData", std::move(record), _syncUserData,
                                     std::move(callback));
}

// Uses the same records as the local leaderboard but a slot of its own, so both can be under way
// at once and each reply still finds its callback.
void NetworkController::GetGlobalLeaderboardRequest(const std::string& countryCode,
                                                    Callback<GetLeaderboardResponseDTO> callback) {
    GetLeaderboardRequestDTO record;
    record.countryCode = countryCode;
    SendApp<GetLeaderboardResponseDTO>("/app/getGlobalLeaderboard", std::move(record), _globalLeaderboard,
                                       std::move(callback));
}

void NetworkController::GetLocalLeaderboardRequest(const std::string& countryCode,
                                                   Callback<GetLeaderboardResponseDTO> callback) {
    GetLeaderboardRequestDTO record;
    record.countryCode = countryCode;
    SendApp<GetLeaderboardResponseDTO>("/app/getLocalLeaderboard", std::move(record), _localLeaderboard,
                                       std::move(callback));
}

// A third slot, with a reply type of its own; the request record is the one the single
// leaderboards use.
void NetworkController::GetAllLeaderboardsRequest(const std::string& countryCode,
                                                  Callback<GetAllLeaderboardsResponseDTO> callback) {
    GetLeaderboardRequestDTO record;
    record.countryCode = countryCode;
    SendApp<GetAllLeaderboardsResponseDTO>("/app/getAllLeaderboards", std::move(record), _allLeaderboards,
                                           std::move(callback));
}

void NetworkController::GetTournamentDataRequest(int brickAmountDelta,
                                                 Callback<GetTournamentResponseDTO> callback) {
    GetTournamentRequestDTO record;
    // Set for every query sent from here; callers have no way to change it.
    record.tournamentActive = true;
    record.brickAmountDelta = brickAmountDelta;
    SendApp<GetTournamentResponseDTO>("/app/getTournamentData", std::move(record), _tournamentData,
                                      std::move(callback));
}

void NetworkController::UpdateTournamentProgressRequest(int brickAmountDelta,
                                                        Callback<BaseResponseDTO> callback) {
    UpdateTournamentProgressRequestDTO record;
    record.brickAmountDelta = brickAmountDelta;
    SendApp<BaseResponseDTO>("/app/updateTournamentProgress", std::move(record), _updateTournamentProgress,
                             std::move(callback));
}

// There is nothing to send but the base record, which is still needed: it carries the salt that
// the signature is built on.
void NetworkController::ClaimTournamentRewardRequest(Callback<BaseResponseDTO> callback) {
    SendApp<BaseResponseDTO>("/app/claimTournamentReward", BaseRequestDTO{}, _claimTournamentReward,
                             std::move(callback));
}

void NetworkController::GetAppropriateJoinableGuildsRequest(const std::string& countryCode,
                                                            Callback<GetGuildsResponseDTO> callback) {
    GetAppropriateJoinableGuildsRequestDTO record;
    record.countryCode = countryCode;
    SendApp<GetGuildsResponseDTO>("/app/getAppropriateJoinableGuilds", std::move(record), _joinableGuilds,
                                  std::move(callback));
}

// The search has its own slot, so it does not take over the callback of a joinable-guilds query
// still under way. Two overlapping searches do share it: after searching "a" and then "ab", the
// replies to both reach the callback given with "ab".
void NetworkController::SearchAppropriateGuildsRequest(const std::string& countryCode,
                                                       const std::string& searchGuildPattern,
                                                       Callback<GetGuildsResponseDTO> callback) {
    SearchAppropriateGuildsRequestDTO record;
    record.countryCode = countryCode;
    record.searchGuildPattern = searchGuildPattern;
    SendApp<GetGuildsResponseDTO>("/app/searchAppropriateGuilds", std::move(record), _searchGuilds,
                                  std::move(callback));
}

void NetworkController::GetGuildRequest(const std::string& guildId, Callback<GetGuildResponseDTO> callback) {
    GetGuildRequestDTO record;
    record.guildId = guildId;
    SendApp<GetGuildResponseDTO>("/app/getGuild", std::move(record), _getGuild, std::move(callback));
}

// The level requirement, avatar and status go out as given; no range is checked on this side. The
// reply has the same type as GetGuildRequest's, as it does for joining.
void NetworkController::CreateGuildRequest(const std::string& guildName, const std::string& guildDescription,
                                           const std::string& countryCode, int minLevelRequirement,
                                           int avatar, int status, Callback<GetGuildResponseDTO> callback) {
    CreateGuildRequestDTO record;
    record.guildName = guildName;
    record.guildDescription = guildDescription;
    record.countryCode = countryCode;
    record.minLevelRequirement = minLevelRequirement;
    record.avatar = avatar;
    record.status = status;
    SendApp<GetGuildResponseDTO>("/app/createGuild", std::move(record), _createGuild, std::move(callback));
}

void NetworkController::JoinGuildRequest(const std::string& guildId, Callback<GetGuildResponseDTO> callback) {
    JoinGuildRequestDTO record;
    record.guildId = guildId;
    SendApp<GetGuildResponseDTO>("/app/joinGuild", std::move(record), _joinGuild, std::move(callback));
}

// The reply is of the same type as those of the joinable-guilds query and the search, so a caller
// can handle all three alike.
void NetworkController::LeaveGuildRequest(const std::string& guildId, const std::string& countryCode,
                                          Callback<GetGuildsResponseDTO> callback) {
    LeaveGuildRequestDTO record;
    record.guildId = guildId;
    record.countryCode = countryCode;
    SendApp<GetGuildsResponseDTO>("/app/leaveGuild", std::move(record), _leaveGuild, std::move(callback));
}

void NetworkController::UpdateGuildRequest(const std::string& guildId, const std::string& guildName,
                                           const std::string& guildDescription, int minLevelRequirement,
                                           int avatar, int status, Callback<BaseResponseDTO> callback) {
    UpdateGuildRequestDTO record;
    record.guildId = guildId;
    record.guildName = guildName;
    record.guildDescription = guildDescription;
    record.minLevelRequirement = minLevelRequirement;
    record.avatar = avatar;
    record.status = status;
    // The body is read, and its digest checked, as a guild reply, but the callback takes the base
    // record, so just the common members such as the return code reach it. A body that doesn't
    // read as a guild reply counts as a failure.
    SendApp<GetGuildResponseDTO, BaseResponseDTO>("/app/updateGuild", std::move(record), _updateGuild,
                                                  std::move(callback));
}

std::string NetworkController::InvariantFloatText(float value) {
    // Fixed notation with the shortest digits that read back as the same float: a backend that
    // parses a plain decimal gets "100000", never "1e+05".
    char buffer[64];
    // The float nearest 4.99 gives "4.99", not a long tail of digits, and the device's locale has
    // no say in the decimal point. The function writes no terminating zero, so the returned end
    // sets the length; on an error the text is empty.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, error == std::errc() ? end : buffer);
}

// The amount is sent as text, not as a JSON number, so its form is fixed here and not by the JSON
// writer.
void NetworkController::PurchaseRequest(ProductTypes productType, const std::string& productId,
                                        const std::string& currencyCode, float paymentAmount,
                                        const std::string& receiptData,
                                        Callback<PurchaseResponseDTO> callback) {
    PurchaseRequestDTO record;
    record.gameId = std::string(GameConstants::TOKEN_GAME_ID);
    record.productType = std::string(ToString(productType));
    record.productId = productId;
    record.currencyCode = currencyCode;
    record.paymentAmount = InvariantFloatText(paymentAmount);
    // Base64 carries the receipt's bytes through JSON unchanged, whatever quotes, line breaks or
    // other characters it holds.
    record.receiptData = engine::Base64::Encode(engine::AsBytes(receiptData));
    // Without a session controller the member keeps its default, and a session without an id gives
    // an empty text; the purchase is sent in both cases.
    if (const SessionDataController* session = _sessionDataController.Get()) {
        record.userAdId = session->AdId().value_or("");
    }
    record.isTestPurchase = false;
    SendApp<PurchaseResponseDTO>("/app/purchaseProduct", std::move(record), _purchase, std::move(callback));
}

// Like the claim below it, this sends just the salted base record; the user is told by the session
// cookie and the digest, not by a member of the body.
void NetworkController::VerifySubscriptionRewardsRequest(
    Callback<SubscriptionVerifyRewardsResponseDTO> callback) {
    SendApp<SubscriptionVerifyRewardsResponseDTO>("/app/verifySubscriptionRewards", BaseRequestDTO{},
                                                  _verifySubscriptionRewards, std::move(callback));
}

void NetworkController::ClaimSubscriptionRewardsRequest(
    Callback<SubscriptionClaimRewardsResponseDTO> callback) {
    SendApp<SubscriptionClaimRewardsResponseDTO>("/app/claimSubscriptionRewards", BaseRequestDTO{},
                                                 _claimSubscriptionRewards, std::move(callback));
}

void NetworkController::ClaimFreeGoldRequest(Callback<ClaimFreeGoldResponseDTO> callback) {
    SendApp<ClaimFreeGoldResponseDTO>("/app/claimFreeGold", BaseRequestDTO{}, _claimFreeGold,
                                      std::move(callback));
}

// Goes through SendSocial, so the outcome is read from the reply's success flag. The log line
// names only the operation, because the record holds an access token.
void NetworkController::FbConnectRequest(const std::string& fbId, const std::string& accessToken,
                                         Callback<FbConnectResponseDTO> callback) {
    engine::Log::Info("FbConnect");
    FbConnectRequestDTO record;
    record.fbId = fbId;
    record.accessToken = accessToken;
    SendSocial<FbConnectResponseDTO>("/fbConnect", std::move(record), _fbConnect, std::move(callback));
}

// The ids are passed on as they are: an empty list is still sent, and duplicates are not removed.
void NetworkController::GetFriendsRequest(const std::vector<std::string>& friendFbIds,
                                          Callback<GetFriendsResponseDTO> callback) {
    engine::Log::Info("GetFriends");
    GetFriendsRequestDTO record;
    record.friendFbIds = friendFbIds;
    SendSocial<GetFriendsResponseDTO>("/getFriends", std::move(record), _getFriends, std::move(callback));
}

// Carries the admin key in its body in place of a salt, digest and session cookie, so it uses
// neither SendApp nor SignedRequest. The key is read from the settings at each call.
void NetworkController::SaveEditorLevelRequest(const std::string& username,
                                               const std::vector<LevelEditorSaveDTO>& data,
                                               Callback<BaseResponseDTO> callback) {
    // Stored before the key is checked, because the posted failure below also takes its callback
    // from the slot.
    _saveEditorLevel.callback = std::move(callback);
    constexpr std::string_view path = "/adminPanel/saveEditorLevels";
    const std::string& key = GameBackendSettings::Current().adminKey;
    if (key.empty()) {
        engine::Log::Error(std::string("NetworkController: no admin key in ") +
                           GameBackendSettings::AdminKeyVariable + "; the level upload is not sent");
        // Answered on a later frame, as every operation is, never inside the call.
        engine::Engine::Current()->MainThread().Post([self = engine::ObjectRef<NetworkController>(this)] {
            NetworkController* controller = self.Get();
            // Read when the task runs, not when it is posted: a second upload started in between
            // replaces the callback that gets this answer. It is copied out first, as the callback
            // may itself start another upload.
            const Callback<BaseResponseDTO> stored =
                controller != nullptr ? controller->_saveEditorLevel.callback : nullptr;
            if (stored) {
                stored(FailureReply<BaseResponseDTO>());
            }
        });
        return;
    }
    SaveEditorLevelRequestDTO record;
    record.key = key;
    record.username = username;
    record.data = data;
    // Prepared but not signed: the record's key is what identifies the sender.
    engine::HttpRequest request =
        PrepareRequest(GameBackendSettings::Current().backendBaseAddress + std::string(path),
                       engine::RecordJson::ToText(record));
    // The body holds the admin key, so only the path is logged.
    _logger.Log("PrepareAdminRequest -> URL: " + std::string(path));
    Http().Send(std::move(request), [this](engine::HttpResponse response) {
        BaseResponseDTO reply = FailureReply<BaseResponseDTO>();
        // Status and body decide the outcome here; a body that fails to parse leaves the failure
        // reply in place.
        if (CheckResponseValid(&response)) {
            if (auto parsed = engine::RecordJson::FromText<BaseResponseDTO>(response.body)) {
                reply = std::move(*parsed);
            }
        }
        const Callback<BaseResponseDTO> stored = _saveEditorLevel.callback;
        if (stored) {
            stored(reply);
        }
    });
}

// Builds its request by hand, so the timeouts are the request type's own defaults and not the
// config's, and the content type is plain JSON. The completion travels inside the handler, not in
// a slot, so overlapping messages each get their own answer.
void NetworkController::SendSupport(const std::string& email, const std::string& content,
                                    SupportCompletion completion) {
    _logger.Log("Sending Support Request");
    SupportDTO record;
    record.email = email;
    record.content = content;
    record.gameID = GameBackendSettings::Current().supportGameId;
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = GameBackendSettings::Current().backendBaseAddress + std::string(SupportPath);
    request.headers.emplace_back("Content-Type", "application/json");
    request.body = engine::RecordJson::ToText(record);
    // One exit for all three outcomes, so each is logged and then reported in the same way; an
    // empty completion is allowed.
    auto report = [this, completion = std::move(completion)](bool success, const std::string& text) {
        _logger.Log((success ? "Success Support Request: " : "Error Support Request: ") + text);
        if (completion) {
            completion(success, text);
        }
    };
    Http().Send(std::move(request), [report = std::move(report)](engine::HttpResponse response) {
        // Only a transport error ends here. The HTTP status is not consulted: a reply with an
        // error status but a readable body is reported with that body's own success flag and text.
        if (response.error != engine::HttpError::None) {
            report(false, response.errorMessage);
            return;
        }
        auto parsed = engine::RecordJson::FromText<SupportResponseDTO>(response.body);
        if (!parsed) {
            report(false, parsed.Error());
            return;
        }
        report(parsed->success, parsed->data);
    });
}

// Looks the country up once per run and serves later calls from the cache. A failed lookup is not
// cached, so the next call asks again.
void NetworkController::FindCountryCode(CountryCompletion completion) {
    _logger.Log("Sending FindCountryCode Request");
    // With a cached country the completion runs inside this call, before it returns, so a caller
    // must have its own state ready beforehand.
    if (_cachedCountry) {
        if (completion) {
            completion(*_cachedCountry);
        }
        return;
    }
    // There is one slot for all lookups: a call made while another is under way replaces the
    // completion, and both replies then go to the newer one.
    _countryCompletion = std::move(completion);
    // Used here for the method and the timeouts; the body is empty and the headers are dropped
    // again below.
    engine::HttpRequest request = PrepareRequest(GameBackendSettings::Current().countryLookupAddress, {});
    // A bare POST: none of the client's own form and accept headers either.
    request.headers.clear();
    request.omittedHeaders = {"Content-Type", "Accept"};
    Http().Send(std::move(request), [this](engine::HttpResponse response) {
        // Stays a default record when the lookup fails; the completion is still called with it, so
        // callers must expect an answer without a country.
        CountryCodeResponseDTO answer;
        if (response.error == engine::HttpError::None && response.status == 200) {
            if (auto parsed = engine::RecordJson::FromText<CountryCodeResponseDTO>(response.body)) {
                answer = std::move(*parsed);
                // Overlapping lookups: the first answer stays the run's country.
                if (!_cachedCountry) {
                    _cachedCountry = answer;
                }
            }
        }
        // Gets this reply's own answer, which after overlapping lookups may differ from the cached
        // one. The copy lets the completion start a new lookup.
        const CountryCompletion stored = _countryCompletion;
        if (stored) {
            stored(answer);
        }
    });
}

// Applies one connection state to sound and overlay together: offline mutes and shows, online does
// the opposite. The state is recorded first, and either target may be missing without holding back
// the other.
void NetworkController::ArrangeAppropriateNetworkConnectionUI(bool isConnected) {
    _currentConnectionState = isConnected;
    if (AudioController* audio = _audioController.Get()) {
        audio->MuteAudio(!isConnected);
    }
    if (engine::GameObject* overlay = NoInternetOverlay.Get()) {
        overlay->SetActive(!isConnected);
    }
}

// Treats the two directions differently: a return of the connection is applied at once, a loss
// only after the watch has run its time. A loss that ends sooner therefore never mutes the sound
// or shows the overlay.
void NetworkController::OnNetworkConnectivityChangedEvent(bool isConnected) {
    // A pending watch is stopped on both kinds of event. After a return it would otherwise show
    // the overlay while online; after a repeated loss two watches would run. Losses reported at 0
    // and 2 seconds thus count the wait from second 2.
    if (_noInternetWatch.IsValid()) {
        StopRoutine(_noInternetWatch);
        _noInternetWatch = {};
    }
    if (isConnected) {
        ArrangeAppropriateNetworkConnectionUI(true);
        return;
    }
    _noInternetWatch = StartRoutine(NoInternetWatch());
}

// Reached the end only if no connectivity event stopped it during the wait, so the device has not
// been reported online since the loss.
engine::Routine NetworkController::NoInternetWatch() {
    co_await engine::WaitForSecondsRealtime(NoInternetWatchSeconds);
    // Cleared before the screen changes, because this routine is about to end: the next event must
    // not find a handle to it and try to stop it.
    _noInternetWatch = {};
    ArrangeAppropriateNetworkConnectionUI(false);
}

}  // namespace quendle
