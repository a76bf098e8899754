#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/net/HttpClient.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/records/BaseRequestDTO.h"
#include "game/records/BaseResponseDTO.h"
#include "game/records/ClaimFreeGoldResponseDTO.h"
#include "game/records/CountryCodeResponseDTO.h"
#include "game/records/DestroyBricksQuestDTO.h"
#include "game/records/FbConnectResponseDTO.h"
#include "game/records/GetAllLeaderboardsResponseDTO.h"
#include "game/records/GetFriendsResponseDTO.h"
#include "game/records/GetGuildResponseDTO.h"
#include "game/records/GetGuildsResponseDTO.h"
#include "game/records/GetLeaderboardResponseDTO.h"
#include "game/records/GetTournamentResponseDTO.h"
#include "game/records/LevelEditorSaveDTO.h"
#include "game/records/PowerUpDTO.h"
#include "game/records/ProductTypes.h"
#include "game/records/PurchaseResponseDTO.h"
#include "game/records/ReachLevelQuestDTO.h"
#include "game/records/SubscriptionClaimRewardsResponseDTO.h"
#include "game/records/SubscriptionVerifyRewardsResponseDTO.h"
#include "game/records/SyncUserDataResponseDTO.h"
#include "plugins/VeltoLogController.h"

namespace quendle {

class AudioController;
class ConfigController;
class SessionDataController;
class UserController;

// The game's only client of its own backend. Every game operation is one signed JSON POST: the
// body carries a fresh salt, the header "hash" the digest over the prefix, that salt, the
// signed-in user id and the body, and the cookie "__session" the sign-in token. A reply counts
// only with status 200, a body and a matching "hash" of its own.
//
// Each request kind keeps one completion, replaced by every new request of the kind: the newest
// caller receives every reply of that kind, exactly one per reply, with serverReturnCode -1 when
// the transport failed (or the body was not the expected record) and -10 when the digest did not
// match.
class NetworkController final : public engine::Component {
public:
    static constexpr std::string_view SessionCookie = "__session";
    static constexpr std::string_view HashHeader = "hash";
    static constexpr std::string_view AppContentType = "application/json; charset=UTF-8";
    static constexpr std::string_view SupportPath = "/base/supportTicket";
    static constexpr int DefaultTimeoutSeconds = 15;
    static constexpr int DefaultConnectionTimeoutSeconds = 10;
    static constexpr double NoInternetWatchSeconds = 60.0;

    template <class Reply>
    using Callback = std::function<void(const Reply&)>;
    using SupportCompletion = std::function<void(bool success, const std::string& text)>;
    using CountryCompletion = std::function<void(const CountryCodeResponseDTO&)>;

    // Shown while offline; placed in the scene.
    engine::ObjectRef<engine::GameObject> NoInternetOverlay;

    NetworkController();
    ~NetworkController() override;

    // Takes the peers from the locator; called once by the starter scene before the profile loads.
    void Init();

    bool IsNetworkConnected() const;
    bool IsNetworkConnectionAvailable() const { return true; }

    void SyncUserDataRequest(const std::string& nickname, const std::string& countryCode, int level,
                             int highScore, int gold, int laserRushTier, int fullLifeTimestamp,
                             int infiniteLifeTimestamp, const std::string& trackerType,
                             const std::optional<ReachLevelQuestDTO>& reachLevelQuest,
                             const std::optional<DestroyBricksQuestDTO>& destroyBricksQuest,
                             const std::vector<PowerUpDTO>& powerUps,
                             Callback<SyncUserDataResponseDTO> callback);
    void GetGlobalLeaderboardRequest(const std::string& countryCode,
                                     Callback<GetLeaderboardResponseDTO> callback);
    void GetLocalLeaderboardRequest(const std::string& countryCode,
                                    Callback<GetLeaderboardResponseDTO> callback);
    void GetAllLeaderboardsRequest(const std::string& countryCode,
                                   Callback<GetAllLeaderboardsResponseDTO> callback);
    void GetTournamentDataRequest(int brickAmountDelta, Callback<GetTournamentResponseDTO> callback);
    void UpdateTournamentProgressRequest(int brickAmountDelta, Callback<BaseResponseDTO> callback);
    void ClaimTournamentRewardRequest(Callback<BaseResponseDTO> callback);
    void GetAppropriateJoinableGuildsRequest(const std::string& countryCode,
                                             Callback<GetGuildsResponseDTO> callback);
    void SearchAppropriateGuildsRequest(const std::string& countryCode, const std::string& searchGuildPattern,
                                        Callback<GetGuildsResponseDTO> callback);
    void GetGuildRequest(const std::string& guildId, Callback<GetGuildResponseDTO> callback);
    void CreateGuildRequest(const std::string& guildName, const std::string& guildDescription,
                            const std::string& countryCode, int minLevelRequirement, int avatar, int status,
                            Callback<GetGuildResponseDTO> callback);
    void JoinGuildRequest(const std::string& guildId, Callback<GetGuildResponseDTO> callback);
    void LeaveGuildRequest(const std::string& guildId, const std::string& countryCode,
                           Callback<GetGuildsResponseDTO> callback);
    // The reply is read as a guild reply and handed on as its envelope.
    void UpdateGuildRequest(const std::string& guildId, const std::string& guildName,
                            const std::string& guildDescription, int minLevelRequirement, int avatar,
                            int status, Callback<BaseResponseDTO> callback);
    // The price goes out as a plain invariant decimal ("0.99", "100000"), the receipt as Base64 of
    // its UTF-8 bytes.
    void PurchaseRequest(ProductTypes productType, const std::string& productId,
                         const std::string& currencyCode, float paymentAmount, const std::string& receiptData,
                         Callback<PurchaseResponseDTO> callback);
    void VerifySubscriptionRewardsRequest(Callback<SubscriptionVerifyRewardsResponseDTO> callback);
    void ClaimSubscriptionRewardsRequest(Callback<SubscriptionClaimRewardsResponseDTO> callback);
    void ClaimFreeGoldRequest(Callback<ClaimFreeGoldResponseDTO> callback);
    void FbConnectRequest(const std::string& fbId, const std::string& accessToken,
                          Callback<FbConnectResponseDTO> callback);
    void GetFriendsRequest(const std::vector<std::string>& friendFbIds,
                           Callback<GetFriendsResponseDTO> callback);
    // Without an admin key in the environment nothing is sent and the caller gets the failure reply.
    void SaveEditorLevelRequest(const std::string& username, const std::vector<LevelEditorSaveDTO>& data,
                                Callback<BaseResponseDTO> callback);

    void SendSupport(const std::string& email, const std::string& content, SupportCompletion completion = {});
    // Answers from the first lookup that came back with status 200, whatever its status text.
    void FindCountryCode(CountryCompletion completion);

    // True when a reply exists with status 200 and a body.
    static bool CheckResponseValid(const engine::HttpResponse* response);
    // The price text of a purchase: shortest round-trip digits, '.' as the decimal point, no
    // exponent.
    static std::string InvariantFloatText(float value);

    void ArrangeAppropriateNetworkConnectionUI(bool isConnected);
    void OnNetworkConnectivityChangedEvent(bool isConnected);
    bool CurrentConnectionState() const { return _currentConnectionState; }

private:
    template <class Reply>
    struct Kind {
        Callback<Reply> callback;
    };

    template <class Parsed, class Delivered = Parsed, class Request>
    void SendApp(std::string_view path, Request record, Kind<Delivered>& kind, Callback<Delivered> callback);
    template <class Reply, class Request>
    void SendSocial(std::string_view path, Request record, Kind<Reply>& kind, Callback<Reply> callback);

    engine::HttpRequest PrepareRequest(std::string_view url, std::string body) const;
    // A backend POST whose body carries a fresh salt and whose "hash" header signs it.
    template <class Request>
    engine::HttpRequest SignedRequest(std::string_view path, Request record) const;
    void AddHashToRequest(engine::HttpRequest& request, std::string_view body, std::string_view salt) const;
    template <class Reply>
    Reply ReadAppReply(const engine::HttpResponse& response) const;
    template <class Reply>
    static Reply FailureReply();
    engine::HttpClient& Http();
    engine::Routine NoInternetWatch();
    std::string UserId() const;
    std::string Token() const;

    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<ConfigController> _configController;
    engine::ObjectRef<AudioController> _audioController;
    engine::ObjectRef<SessionDataController> _sessionDataController;
    std::unique_ptr<engine::HttpClient> _http;
    velto::VeltoLogController _logger;

    Kind<SyncUserDataResponseDTO> _syncUserData;
    Kind<GetLeaderboardResponseDTO> _globalLeaderboard;
    Kind<GetLeaderboardResponseDTO> _localLeaderboard;
    Kind<GetAllLeaderboardsResponseDTO> _allLeaderboards;
    Kind<GetTournamentResponseDTO> _tournamentData;
    Kind<BaseResponseDTO> _updateTournamentProgress;
    Kind<BaseResponseDTO> _claimTournamentReward;
    Kind<GetGuildsResponseDTO> _joinableGuilds;
    Kind<GetGuildsResponseDTO> _searchGuilds;
    Kind<GetGuildResponseDTO> _getGuild;
    Kind<GetGuildResponseDTO> _createGuild;
    Kind<GetGuildResponseDTO> _joinGuild;
    Kind<GetGuildsResponseDTO> _leaveGuild;
    Kind<BaseResponseDTO> _updateGuild;
    Kind<PurchaseResponseDTO> _purchase;
    Kind<SubscriptionVerifyRewardsResponseDTO> _verifySubscriptionRewards;
    Kind<SubscriptionClaimRewardsResponseDTO> _claimSubscriptionRewards;
    Kind<ClaimFreeGoldResponseDTO> _claimFreeGold;
    Kind<FbConnectResponseDTO> _fbConnect;
    Kind<GetFriendsResponseDTO> _getFriends;
    Kind<BaseResponseDTO> _saveEditorLevel;
    CountryCompletion _countryCompletion;
    std::optional<CountryCodeResponseDTO> _cachedCountry;

    bool _currentConnectionState = true;
    engine::RoutineHandle _noInternetWatch;
};

}  // namespace quendle
