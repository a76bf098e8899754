#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "engine/sprite/Texture.h"
#include "game/meta/profile/ProfileStorage.h"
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

namespace quendle {

class ConfigController;
class NetworkController;
class ProfileSignIn;
class SyncController;
class TimeController;

// Owns the player profile: every other component reads and changes it through these accessors.
// A setter stores the value, raises the sync flag of the uploaded part it touches, saves the
// profile (forcing the write to disk where a loss would cost the player: gold, purchases,
// memberships, lives, tournament and guild, the social link, the privacy notice, the session
// count) and raises its event.
//
// Storing the profile is ProfileStorage's job, signing in ProfileSignIn's; this controller keeps
// the accessors every other component calls and hands those two jobs on. The password the
// backend returns with a linked account is never stored in the profile: the stored member stays "".
// Pausing and quitting wait for the saves to reach the disk.
class UserController final : public engine::Component {
public:
    static constexpr std::string_view CurrentUserKey = ProfileStorage::CurrentUserKey;
    static constexpr std::string_view CurrentUserHashKey = ProfileStorage::CurrentUserHashKey;
    static constexpr std::string_view CurrentUserFileName = ProfileStorage::CurrentUserFileName;
    static constexpr std::string_view SaveSequenceMember = ProfileStorage::SaveSequenceMember;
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
    ~UserController() override;

    // The application's version text, the first-open version of a new profile.
    static std::string ApplicationVersion();

    // Loads or creates the profile, fills its defaults and calls back before it returns.
    void InitUser(std::function<void()> onReady);
    // A paused application may be ended without notice; a destroyed controller makes no more saves.
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // Storage (ProfileStorage).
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

    // Sign-in (ProfileSignIn), once the framework's analytics module is ready; after each
    // successful sign-in, when the profile has no country, the country lookup, asked again 1 s of
    // game time after a failure.
    static constexpr double CountryRetrySeconds = 1.0;
    engine::Routine WaitNorvoToInitFirebase();
    engine::Routine InitializeFirebase();
    engine::Routine UpdateToken();
    void FindCountryCode();
    bool IsTokenRoutineRunning() const;

    // Sign-in state. The sign-in hands over the account's user id and each fresh token.
    const std::string& Token() const;
    void SetToken(std::string token);
    void SetSignedInUserId(std::string userId);
    std::string GetUserId() const;
    bool IsLoggedIn() const;
    bool IsFirebaseAvailable() const;
    void SetFirebaseAvailable(bool available);
    bool IsUserLoggedIn() const { return _isUserLoggedIn; }
    int PlayedGameInSession() const { return 0; }

    // The profile itself, for reading; change it through the accessors.
    const User& CurrentUser() const { return _currentUser; }
    // The number of the latest save, read or written.
    std::int64_t SaveSequence() const { return _storage.SaveSequence(); }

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
    const std::string& GetUserPassword() const;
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
    // The country lookup of a profile without one follows each successful sign-in.
    void OnSignedIn();
    void OnCountryAnswer(const CountryCodeResponseDTO& answer);
    // A full-life time more than the longest refill ahead of now is taken as lives full.
    void ArrangeFullLifeTimestamp();
    void Flag(SyncFlagEnum flag);
    // A new profile's defaults, and the repair of an old one's.
    void FillDefaults();
    void Save() { SaveCurrentUser(false); }
    void Forced() { SaveCurrentUser(true); }
    // Hands the backend's password to the sign-in and keeps it out of the stored profile.
    void TakePassword(User& user);
    PowerUpDTO& FindOrAddPowerUp(std::vector<PowerUpDTO>& list, PowerUpTypes type);

    User _currentUser;
    bool _isUserLoggedIn = false;
    engine::ObjectRef<SyncController> _syncController;
    engine::ObjectRef<NetworkController> _networkController;
    engine::ObjectRef<ConfigController> _configController;
    engine::ObjectRef<TimeController> _timeController;
    std::unique_ptr<ProfileSignIn> _signIn;
    // After the profile it saves.
    ProfileStorage _storage;
};

}  // namespace quendle
