#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/auth/AnonymousAuth.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/Event.h"
#include "engine/result/Result.h"
#include "engine/routine/Routine.h"
#include "engine/sprite/Texture.h"
#include "game/meta/profile/ProfileWriter.h"
#include "game/records/CountryCodeResponseDTO.h"
#include "game/records/DestroyBricksQuestDTO.h"
#include "game/records/GuildDataDTO.h"
#include "game/records/LaserRushTiers.h"
#include "game/records/PowerUpDTO.h"
#include "game/records/PowerUpTypes.h"
#include "game/records/PowerUpUsageDTO.h"
#include "game/records/ReachLevelQuestDTO.h"
#include "game/records/SubscriptionTypes.h"
#include "game/records/SyncFlagEnum.h"
#include "game/records/TournamentDataDTO.h"
#include "game/records/User.h"
#include "plugins/VeltoLogController.h"

namespace quendle {

class ConfigController;
class NetworkController;
class SyncController;
class TimeController;

// Owns the player profile: every other component reads and changes it through these accessors.
// A setter stores the value, raises the sync flag of the uploaded part it touches, saves the
// profile (forcing the write to disk where a loss would cost the player: gold, purchases,
// memberships, lives, tournament and guild, the social link, the privacy notice, the session
// count) and raises its event.
//
// Storage: preferences "current_user" (the profile's JSON) with "current_user_hash" (its digest
// with the profile salt), mirrored in the file "current_user" of the data folder (written whole,
// owner-only). The password the backend returns with a linked account is held in memory only: the
// stored member stays "".
//
// Every save is numbered: the stored text ends with the member "SaveSequence". The mirror is
// written at every save, the store's file only when it is flushed, so after a crash the two may
// differ; the load takes the copy with the higher number, the preferences' on a tie. A save
// updates the preferences at once and leaves the disk to a writer thread (ProfileWriter): saves
// made before it got to them are written as the latest one; pausing and quitting wait for it.
class UserController final : public engine::Component {
public:
    static constexpr std::string_view CurrentUserKey = "current_user";
    static constexpr std::string_view CurrentUserHashKey = "current_user_hash";
    static constexpr std::string_view CurrentUserFileName = "current_user";
    static constexpr std::string_view SaveSequenceMember = "SaveSequence";
    // The longest refill there can be: 5 lives of 30 minutes.
    static constexpr int MaxFullLifeLeadSeconds = 9000;
    static constexpr int MaxLastLevelTryCount = 5;

    engine::Event<> OnUserDataLoaded;
    engine::Event<> OnTokenReceived;
    engine::Event<int> OnGoldUpdated;
    engine::Event<> OnSelectedCarUpdated;
    engine::Event<> OnCarInventoryUpdated;

    // The player's social-network picture, once fetched; kept for the run only, cleared on a
    // social logout.
    std::shared_ptr<const engine::Texture> ProfilePicture;

    UserController();

    // The application's version text, the first-open version of a new profile.
    static std::string ApplicationVersion();

    // Loads or creates the profile, fills its defaults and calls back before it returns.
    void InitUser(std::function<void()> onReady);
    // A paused application may be ended without notice; a destroyed controller makes no more saves.
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // Storage.
    void GetUserFromLocalData();
    void SaveCurrentUser(bool forceSave);
    // Waits until every save made so far is on disk.
    void FlushSaves();
    // Applies changes that belong together (a price and what it buys, a reward and the quest it
    // closes) in one save, so that a crash keeps all of them or none; forced when any of them is.
    void InOneSave(const std::function<void()>& changes);
    std::optional<User> LoadCurrentUserFromLocal();
    // Writes the mirror file with the number of the latest save.
    void SaveCurrentUserToLocal(const User& user);
    void DeleteCurrentUserFromLocal();
    std::filesystem::path GetCurrentUserPath() const;
    bool IsCurrentUserExistInLocal() const;
    // The profile's digest: the request prefix, the profile salt and the JSON text.
    static std::string ProfileHash(std::string_view json);
    // The text a save stores: the profile's JSON followed by the save's number.
    static std::string StoredText(const User& user, std::int64_t saveSequence);
    // What the save lines name: "save=N level=L gold=G fullLifeTimestamp=F infiniteLifeTimestamp=I
    // digest=D", D the stored text's digest (the whole profile, none of its values in the clear).
    static std::string SavedProgress(const User& user, std::int64_t saveSequence, std::string_view digest);

    // Sign-in, once the framework's analytics module is ready: anonymous sign-in, a new attempt
    // every 60 s of game time until one succeeds; then the ID token, asked for at once and again
    // (forced) once 30 minutes have passed, checked every 10 s; and, when the profile has no
    // country, the country lookup, asked again 1 s of game time after a failure. Neither tokens
    // nor user ids are written to the log.
    static constexpr double SignInRetrySeconds = 60.0;
    static constexpr double TokenCheckSeconds = 10.0;
    static constexpr std::int64_t TokenRefreshMilliseconds = 30 * 60 * 1000;
    static constexpr double CountryRetrySeconds = 1.0;
    engine::Routine WaitNorvoToInitFirebase();
    engine::Routine InitializeFirebase();
    engine::Routine UpdateToken();
    void FindCountryCode();
    bool IsTokenRoutineRunning() const { return _tokenRoutineStarted; }

    // Sign-in state. The sign-in hands over the account's user id and each fresh token.
    const std::string& Token() const { return _token; }
    void SetToken(std::string token);
    void SetSignedInUserId(std::string userId);
    std::string GetUserId() const;
    bool IsLoggedIn() const { return _signedInUserId.has_value(); }
    bool IsFirebaseAvailable() const { return _isFirebaseAvailable; }
    void SetFirebaseAvailable(bool available) { _isFirebaseAvailable = available; }
    bool IsUserLoggedIn() const { return _isUserLoggedIn; }
    int PlayedGameInSession() const { return 0; }

    // The profile itself, for reading; change it through the accessors.
    const User& CurrentUser() const { return _currentUser; }
    // The number of the latest save, read or written.
    std::int64_t SaveSequence() const { return _saveSequence; }

    int GetUserLevel() const { return _currentUser.Level; }
    void SetUserLevel(int level);
    int GetUserHighScore() const { return _currentUser.HighScore; }
    void SetUserHighScore(int score);
    bool IsUserCompleteAllLevels() const;
    int GetUserTotalScore() const { return _currentUser.Level * 10000 + _currentUser.HighScore; }
    int GetMaxPlayedLevel() const { return _currentUser.MaxPlayedLevel; }
    void SetMaxPlayedLevel(int level);
    int GetLastLevelTryCount() const { return _currentUser.LastLevelTryCount; }
    void SetLastLevelTryCount(int count);
    int GetLastLevelLostCount() const { return _currentUser.LastLevelLostCount; }
    void SetLastLevelLostCount(int count);
    int GetUserDifficultyTier() const { return _currentUser.UserDifficultyTier; }
    void SetUserDifficultyTier(int tier);
    int GetUserTrophy() const { return _currentUser.Trophy; }
    void SetUserTrophy(int trophy);
    int GetUserMaxReachedTrophy() const { return _currentUser.MaxReachedTrophy; }
    void SetUserMaxReachedTrophy(int trophy);
    int GetUserWinSequenceCount() const { return _currentUser.WinSequence; }
    void IncreaseUserWinSequence() { ++_currentUser.WinSequence; }
    void ResetUserWinSequence() { _currentUser.WinSequence = 0; }

    int GetGold() const { return _currentUser.Gold; }
    void SetGold(int gold);
    void AddGold(int amount) { SetGold(_currentUser.Gold + amount); }
    void ConsumeGold(int amount) { SetGold(_currentUser.Gold - amount); }

    const std::vector<PowerUpDTO>& GetPowerUpList() const { return _currentUser.PowerUpList; }
    void SetPowerUpList(std::vector<PowerUpDTO> list);
    void SetPowerUpAmount(PowerUpTypes type, int amount);
    void IncreasePowerUpAmount(PowerUpTypes type, int amount);
    void DecreasePowerUpAmount(PowerUpTypes type, int amount);
    const std::vector<PowerUpUsageDTO>& GetPowerUpUsageList() const { return _currentUser.PowerUpUsageList; }
    void SetPowerUpUsageList(std::vector<PowerUpUsageDTO> list);
    void IncreasePowerUpUsageAmount(PowerUpTypes type, int amount);

    const std::optional<ReachLevelQuestDTO>& GetReachLevelQuest() const {
        return _currentUser.ReachLevelQuest;
    }
    void SetReachLevelQuest(ReachLevelQuestDTO quest);
    const std::optional<DestroyBricksQuestDTO>& GetDestroyBricksQuest() const {
        return _currentUser.DestroyBricksQuest;
    }
    void SetDestroyBricksQuest(DestroyBricksQuestDTO quest);

    int GetFullLifeTimestamp() const { return _currentUser.FullLifeTimestamp; }
    void SetFullLifeTimestamp(int stamp);
    int GetInfiniteLifeTimestamp() const { return _currentUser.InfiniteLifeTimestamp; }
    void SetInfiniteLifeTimestamp(int stamp);

    const std::string& GetNickname() const { return _currentUser.NickName; }
    void SetNickname(std::string nickname);
    bool IsNicknameChanged() const;
    std::string GetCountryCode() const;
    void SetCountryCode(std::string country);
    bool IsUserSetCountry() const;
    const std::string& GetTrackerType() const { return _currentUser.TrackerType; }
    void SetTrackerType(std::string trackerType);
    LaserRushTiers GetLaserRushTier() const { return _currentUser.LaserRushTier; }
    void SetLaserRushTier(LaserRushTiers tier);

    bool IsAdsRemoved() const { return _currentUser.IsAdsRemoved; }
    void SetAdsRemoved(bool removed);
    bool IsAdsRemovedSubscription() const { return _currentUser.IsAdsRemovedSubscription; }
    void SetAdsRemovedSubscription(bool removed);
    bool IsBeginnerBundlePurchased() const { return _currentUser.IsBeginnerBundlePurchased; }
    void SetBeginnerBundlePurchased(bool purchased);
    int GetLastPurchaseTimestamp() const { return _currentUser.LastPurchaseTimestamp; }
    void SetLastPurchaseTimestamp(int stamp);
    SubscriptionTypes GetSubscriptionType() const { return _currentUser.SubscriptionType; }
    void SetSubscriptionType(SubscriptionTypes type);
    int GetSubscriptionEndTimestamp() const { return _currentUser.SubscriptionEndTimestamp; }
    void SetSubscriptionEndTimestamp(int stamp);
    int GetSubscriptionRewardsClaimTimestamp() const {
        return _currentUser.SubscriptionRewardsClaimTimestamp;
    }
    void SetSubscriptionRewardsClaimTimestamp(int stamp);
    int GetFreeGoldNextClaimTimestamp() const { return _currentUser.FreeGoldNextClaimTimestamp; }
    void SetFreeGoldNextClaimTimestamp(int stamp);
    int GetRewardedVideoRemainingLimit() const { return _currentUser.RewardedVideoRemainingLimit; }
    void SetRewardedVideoRemainingLimit(int limit);
    void DecreaseRewardedVideoRemainingLimit(int amount);
    int GetRewardedVideoRemainingLimitCheckDay() const {
        return _currentUser.RewardedVideoRemainingLimitCheckDay;
    }
    void SetRewardedVideoRemainingLimitCheckDay(int day);
    int GetRewardedReviveLastWatch() const { return _currentUser.RewardedReviveLastWatchData; }
    void SetRewardedReviveLastWatch(int day);

    const std::optional<TournamentDataDTO>& GetTournamentData() const { return _currentUser.TournamentData; }
    void SetTournamentData(TournamentDataDTO data);
    void SetDefaultTournamentData() { SetTournamentData(TournamentDataDTO{}); }
    int GetBrickAmountDelta() const { return _currentUser.BrickAmountDelta; }
    void SetBrickAmountDelta(int amount);
    void AddBrickAmountDelta(int amount) { SetBrickAmountDelta(_currentUser.BrickAmountDelta + amount); }
    int GetTournamentBrickAmount() const { return _currentUser.TournamentBrickAmount; }
    void SetTournamentBrickAmount(int amount);
    void AddTournamentBrickAmount(int amount) {
        SetTournamentBrickAmount(_currentUser.TournamentBrickAmount + amount);
    }
    int GetTournamentAboveUserBrickAmount() const { return _currentUser.TournamentAboveUserBrickAmount; }
    void SetTournamentAboveUserBrickAmount(int amount);
    const std::optional<GuildDataDTO>& GetGuildData() const { return _currentUser.GuildData; }
    void SetGuildData(GuildDataDTO data);
    void SetDefaultGuildData() { SetGuildData(GuildDataDTO{}); }
    int GetLeaderboardPreviousTotalScore() const { return _currentUser.LeaderboardPreviousTotalScore; }
    void SetLeaderboardPreviousTotalScore(int score);

    bool GetIsFbLoggedIn() const { return _currentUser.IsFbLoggedIn; }
    void SetIsFbLoggedIn(bool loggedIn);
    bool GetIsGdprAccepted() const { return _currentUser.IsGdprAccepted; }
    // Only ever sets it to true.
    void SetIsGdprAccepted();
    int GetSessionCount() const { return _currentUser.SessionCount; }
    void IncreaseSessionCount();
    // Resets the endless-mode best score when the level count changed since the last start.
    void CheckMaxLevelChanged();
    int GetRegisterDay() const { return _currentUser.RegisterDay; }
    const std::string& GetFirstOpenVersion() const { return _currentUser.FirstOpenVersion; }
    int GetLastRetentionSendDay() const { return _currentUser.LastRetentionSendDay; }
    void SetLastRetentionSendDay(int day);
    int GetSubscriptionPopupABStatus() const { return _currentUser.SubscriptionPopupABStatus; }
    int GetBrickPopupABStatus() const { return _currentUser.BrickPopupABStatus; }
    void SetBrickPopupABStatus(int status);
    bool IsUserInGame() const { return _currentUser.InGame; }
    void SetUserInGame(bool inGame);
    int GetSelectedCarId() const { return _currentUser.SelectedCarId; }
    void SetSelectedCarId(int id);
    bool GetIsSignupEventSent() const { return _currentUser.IsSignupEventSent; }
    void SetIsSignupEventSent();
    const std::string& GetUserPassword() const { return _userPassword; }
    bool GetIsPasswordNew() const { return _currentUser.IsPasswordNew; }
    bool IsUserRegistered() const { return !_currentUser.UserId.empty(); }
    const std::vector<SyncFlagEnum>& GetSyncFlagEnumList() const { return _currentUser.SyncFlagEnumList; }
    void SetSyncFlagEnumList(std::vector<SyncFlagEnum> list) {
        _currentUser.SyncFlagEnumList = std::move(list);
    }

    // The player confirmed that a social login belongs to another account: a new profile for it,
    // keeping only the ad removal, session count, first-open version, win streak and privacy notice.
    void ResetUserForFacebookLogin(const std::string& userId, const std::string& password);

private:
    void SignInAnonymously();
    void OnSignInAnswer(device::AuthOutcome outcome, const device::AuthAccount& account,
                        const std::string& error);
    void OnTokenAnswer(device::AuthOutcome outcome, const std::string& token, const std::string& error);
    void OnCountryAnswer(const CountryCodeResponseDTO& answer);
    // A full-life time more than the longest refill ahead of now is taken as lives full.
    void ArrangeFullLifeTimestamp();
    void Flag(SyncFlagEnum flag);
    // A new profile's defaults, and the repair of an old one's.
    void FillDefaults();
    void Save() { SaveCurrentUser(false); }
    void Forced() { SaveCurrentUser(true); }
    // A stored profile and the number of the save that wrote it (0 before saves were numbered).
    struct StoredCopy {
        User user;
        std::int64_t saveSequence = 0;
    };

    static engine::Result<StoredCopy> ParseStoredText(std::string_view text);
    std::optional<StoredCopy> ReadStoredText(std::string_view text, std::string_view source);
    std::optional<StoredCopy> ReadMirror();
    // False (after logging why) when the file could not be written.
    bool WriteMirror(std::string_view text);
    bool WriteMirror(const std::filesystem::path& path, std::string_view text) const;
    // A save's disk work, on the writer's thread: the store's file when forced, then the mirror.
    void WriteSave(const ProfileWriter::Save& save) const;
    // Keeps the backend's password in memory and out of the stored profile.
    void TakePassword(User& user);
    PowerUpDTO& FindOrAddPowerUp(std::vector<PowerUpDTO>& list, PowerUpTypes type);

    User _currentUser;
    // The number of the latest save, read or written.
    std::int64_t _saveSequence = 0;
    std::string _userPassword;
    std::string _token;
    std::optional<std::string> _signedInUserId;
    bool _isFirebaseAvailable = false;
    std::optional<device::AuthAccount> _account;
    // Device UTC milliseconds of the last token; none before the first.
    std::optional<std::int64_t> _lastTokenTime;
    bool _tokenRequestInFlight = false;
    bool _tokenRoutineStarted = false;
    bool _isUserLoggedIn = false;
    // While set, saves are gathered into one; the held value says whether it must be forced.
    bool _holdSaves = false;
    std::optional<bool> _heldSave;
    engine::ObjectRef<SyncController> _syncController;
    engine::ObjectRef<NetworkController> _networkController;
    engine::ObjectRef<ConfigController> _configController;
    engine::ObjectRef<TimeController> _timeController;
    velto::VeltoLogController _logger;
    // Last, so that it has written every save and stopped before the members it reads go.
    std::unique_ptr<ProfileWriter> _writer;
};

}  // namespace quendle
